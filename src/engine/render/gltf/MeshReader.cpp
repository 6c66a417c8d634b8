/*
 * Gathers vertices, indices and bind poses from a glTF file into engine meshes. Each primitive is
 * decoded attribute by attribute, mirrored where the value is a place or a direction, and appended
 * to one shared list. Meshes that the extras name are built the same way and handed to the main
 * mesh when it is made.
 */
#include "engine/render/gltf/MeshReader.h"

#include <stdexcept>

#include <tiny_gltf.h>

namespace Engine::Gltf {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

Bytes ToBytes(Vec4 value, float scale) {
    Bytes bytes{};
    for (int i = 0; i < Vec4::length(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(std::clamp(RoundToInt(value[i] * scale), 0, 255));
    }
    return bytes;
}

/// Calls `store(vertex, value)` for each vertex, if the primitive has the attribute.
template <class Store>
void ReadAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const char* name,
                   std::span<Mesh::Vertex> vertices, Store store) {
    const auto found = primitive.attributes.find(name);
    // A vertex keeps the value it was made with when the attribute is absent.
    if (found == primitive.attributes.end()) {
        return;
    }
    const Accessor values(file, found->second);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The last component falls back to 1, so a colour stored as red, green and blue alone
        // comes out opaque.
        store(vertices[i], values.Vector(i, {0, 0, 0, 1}));
    }
}

std::vector<Mesh::Vertex> ReadVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) {
        throw std::runtime_error("expected a primitive of triangles with POSITION");
    }

    // POSITION decides how many vertices there are, and the reads of all attributes loop over that
    // number.
    std::vector<Mesh::Vertex> vertices(Accessor(file, primitive.attributes.at("POSITION")).Count());
    const auto read = [&](const char* name, auto store) { ReadAttribute(file, primitive, name, vertices, store); };
    read("POSITION", [](Mesh::Vertex& vertex, Vec4 value) { vertex.position = MirrorVector(value); });
    read("NORMAL", [](Mesh::Vertex& vertex, Vec4 value) { vertex.normal = MirrorVector(value); });
    read("COLOR_0", [](Mesh::Vertex& vertex, Vec4 value) { vertex.color = ToBytes(value, 255); });
    read("_SURFACE", [](Mesh::Vertex& vertex, Vec4 value) { vertex.surface = ToBytes(value, 255); });
    // Joints are indices and not fractions, hence the scale of 1, which keeps joint 7 as 7.
    read("JOINTS_0", [](Mesh::Vertex& vertex, Vec4 value) { vertex.joints = ToBytes(value, 1); });
    read("WEIGHTS_0", [](Mesh::Vertex& vertex, Vec4 value) { vertex.weights = ToBytes(value, 255); });
    return vertices;
}

std::vector<Mat4> ReadBindPoses(const tinygltf::Model& file, const tinygltf::Skin& skin) {
    // A skin may leave its matrices out, which stands for identity; mirroring an identity would
    // not change it. Pose i belongs to joint i of the skin.
    std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
    if (skin.inverseBindMatrices >= 0) {
        const Accessor matrices(file, skin.inverseBindMatrices);
        for (std::size_t i = 0; i < poses.size(); ++i) {
            poses[i] = MirrorMatrix(matrices.Matrix(i));
        }
    }
    return poses;
}

Ref<Mesh> Build(const tinygltf::Model& file, const tinygltf::Mesh& mesh, int skin, Ref<Mesh> fine = nullptr,
                Ref<Mesh> hull = nullptr) {
    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        // A primitive's indices count from its own first vertex. After a primitive with 24
        // vertices, index 5 of the next one becomes 29.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const std::vector<Mesh::Vertex> added = ReadVertices(file, primitive);
        vertices.insert(vertices.end(), added.begin(), added.end());

        // Without indices the vertices are taken in their stored order, as if the list were 0, 1,
        // 2 and so on.
        const auto order = primitive.indices >= 0 ? std::optional(Accessor(file, primitive.indices)) : std::nullopt;
        for (std::uint32_t i = 0; i < (order ? order->Count() : added.size()); ++i) {
            indices.push_back(first + (order ? order->Index(i) : i));
        }
    }

    std::vector<Mat4> bindPoses = skin >= 0 ? ReadBindPoses(file, file.skins.at(skin)) : std::vector<Mat4>();
    return MakeRef<Mesh>(std::move(vertices), std::move(indices), std::move(bindPoses), std::move(fine),
                         std::move(hull));
}

}  // namespace

Ref<Mesh> ReadMesh(const tinygltf::Model& file, int mesh, int skin) {
    const tinygltf::Mesh& coarse = file.meshes.at(mesh);
    // Twins go through Build and not ReadMesh, so the extras of a twin are not followed, and
    // meshes that name each other cannot recurse. They get the same skin as the main mesh.
    const auto twin = [&](const char* name) {
        const bool named = coarse.extras.Has(name);
        return named ? Build(file, file.meshes.at(coarse.extras.Get(name).GetNumberAsInt()), skin) : nullptr;
    };
    return Build(file, coarse, skin, twin("fine"), twin("hull"));
}

}  // namespace Engine::Gltf
