#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace tinygltf {
class Model;
}

namespace Engine::Gltf {

/// A checked view of one glTF accessor, whatever its number type. It refers into the file.
class Accessor {
public:
    /// Throws when the accessor is missing, sparse or reaches outside its buffer.
    Accessor(const tinygltf::Model& file, int index);

    std::size_t Count() const { return count_; }

    /// The first four components, normalised if the file says so; those that it lacks come from `fallback`.
    Vec4 Vector(std::size_t element, Vec4 fallback = Vec4(0)) const;
    Mat4 Matrix(std::size_t element) const;
    std::uint32_t Index(std::size_t element) const;

private:
    double Component(std::size_t element, int component) const;

    std::span<const unsigned char> bytes_;
    std::size_t count_ = 0;
    std::size_t stride_ = 0;
    int components_ = 0;
    int componentType_ = 0;
    bool normalized_ = false;
};

// glTF is right-handed and the game is left-handed. Everything that is read goes through one of these mirrors in x.

inline Vec3 MirrorVector(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

/// From glTF's x, y, z, w.
inline Quat MirrorRotation(Vec4 rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

inline Mat4 MirrorMatrix(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

}  // namespace Engine::Gltf
