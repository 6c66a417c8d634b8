/*
 * Reads numbers of differing storage types out of a glTF buffer as doubles, vectors, matrices or
 * indices. The constructor checks once that the last element ends inside the buffer; after that
 * Component checks only the element and component numbers, and the other readers go through it.
 * Bad data ends in an exception.
 */
#include "engine/render/gltf/Accessor.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace Engine::Gltf {
namespace {

// Copies the bytes because the buffer promises no alignment for T. Normalised integers are divided
// by the type's maximum: a signed byte of 127 gives 1, while -128 gives -1.008 and is raised to
// -1.
template <class T>
double ReadNumber(const unsigned char* element, int component, bool normalized) {
    T value;
    std::memcpy(&value, element + component * sizeof(T), sizeof(T));
    return normalized ? std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0) : value;
}

}  // namespace

Accessor::Accessor(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    if (accessor.sparse.isSparse || accessor.bufferView < 0) {
        throw std::runtime_error(fmt::format("accessor {} is sparse; expected plain data", index));
    }

    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::span<const unsigned char> buffer = file.buffers.at(view.buffer).data;
    count_ = accessor.count;
    components_ = tinygltf::GetNumComponentsInType(accessor.type);
    componentType_ = accessor.componentType;
    normalized_ = accessor.normalized;

    const int stride = accessor.ByteStride(view);
    const std::size_t elementSize =
        static_cast<std::size_t>(components_) * tinygltf::GetComponentSizeInBytes(componentType_);
    // The offsets and the count are bounded before they are added up, and a count of 0 is refused
    // before 1 is taken from it. The last element needs no padding after it: 3 elements of 12
    // bytes at a stride of 32 need 2 * 32 + 12 = 76 bytes.
    const bool fits = stride > 0 && view.byteOffset <= buffer.size() && accessor.byteOffset <= buffer.size() &&
                      count_ > 0 && count_ <= buffer.size() &&
                      view.byteOffset + accessor.byteOffset + (count_ - 1) * stride + elementSize <= buffer.size();
    if (!fits) {
        throw std::runtime_error(fmt::format("accessor {} does not fit its buffer", index));
    }
    stride_ = stride;
    // This is a view into the model's buffer, so the model must outlive the accessor.
    bytes_ = buffer.subspan(view.byteOffset + accessor.byteOffset);
}

double Accessor::Component(std::size_t element, int component) const {
    if (element >= count_ || component >= components_) {
        throw std::runtime_error("an accessor holds fewer values than are needed");
    }

    const unsigned char* start = bytes_.data() + element * stride_;
    switch (componentType_) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return ReadNumber<std::int8_t>(start, component, normalized_);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadNumber<std::uint8_t>(start, component, normalized_);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return ReadNumber<std::int16_t>(start, component, normalized_);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadNumber<std::uint16_t>(start, component, normalized_);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            // A double holds every 32-bit integer exactly, so large indices lose nothing here.
            return ReadNumber<std::uint32_t>(start, component, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadNumber<float>(start, component, false);
        default:
            throw std::runtime_error(fmt::format("unknown number type {}", componentType_));
    }
}

Vec4 Accessor::Vector(std::size_t element, Vec4 fallback) const {
    // Components that the data lacks keep the fallback's value: a three-part colour read with a
    // fallback alpha of 1 stays opaque. Those beyond the fourth are ignored.
    for (int i = 0; i < std::min(components_, Vec4::length()); ++i) {
        fallback[i] = static_cast<float>(Component(element, i));
    }
    return fallback;
}

Mat4 Accessor::Matrix(std::size_t element) const {
    Mat4 matrix(1);
    for (int i = 0; i < 16; ++i) {
        // Both glTF and glm store matrices column by column, so numbers 12 to 14 land in column 3,
        // the translation. An accessor with fewer than 16 components throws.
        matrix[i / 4][i % 4] = static_cast<float>(Component(element, i));
    }
    return matrix;
}

std::uint32_t Accessor::Index(std::size_t element) const {
    // Going through Component lets indices of 8, 16 or 32 bits be read alike.
    return static_cast<std::uint32_t>(ToInt(Component(element, 0)));
}

}  // namespace Engine::Gltf
