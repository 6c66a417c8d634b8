/*
 * Builds and edits indexed triangle meshes: merging equal vertices, joining meshes and applying a
 * matrix.
 */
#include "bake/models/recipes/Mesh.h"

#include <map>

namespace Bake {
namespace {

using Likeness = std::array<int, 9>;

// Rounding lets tiny float differences pass as equal: positions to 0.0001, normals to 0.01,
// colours to 8 bits. The other fields are not compared, so the first vertex found supplies them
// for all its likes.
Likeness LikenessOf(const Vertex& vertex) {
    const glm::ivec3 position(glm::round(vertex.position * 1e4f));
    const glm::ivec3 normal(glm::round(vertex.normal * 100.0f));
    const glm::ivec3 color(glm::round(vertex.color * 255.0f));
    return {position.x, position.y, position.z, normal.x, normal.y, normal.z, color.r, color.g, color.b};
}

}  // namespace

Mesh Mesh::Weld(const std::vector<Triangle>& triangles) {
    Mesh mesh;
    std::map<Likeness, uint32_t> known;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle) {
            // The candidate index is the place the vertex will take if it is new; otherwise the
            // map keeps the earlier one.
            const auto [entry, isNew] = known.try_emplace(LikenessOf(vertex), mesh.vertices.size());
            if (isNew) {
                mesh.vertices.push_back(vertex);
            }
            mesh.indices.push_back(entry->second);
        }
    }
    return mesh;
}

void Mesh::Append(const Mesh& other) {
    // Indices must be shifted before the vertices are added, while the count is still the old one.
    for (const uint32_t index : other.indices) {
        indices.push_back(index + vertices.size());
    }
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

Mesh Mesh::Transformed(const glm::mat4& matrix) const {
    Mesh moved = *this;
    for (Vertex& vertex : moved.vertices) {
        // The 1 lets the matrix move positions; normals use only its 3x3 part and so are not
        // moved.
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = glm::mat3(matrix) * vertex.normal;
    }
    // A mirror image reverses the winding, and swapping two corners makes it counter-clockwise
    // again.
    if (glm::determinant(matrix) < 0) {
        for (size_t first = 0; first < indices.size(); first += 3) {
            std::swap(moved.indices[first], moved.indices[first + 1]);
        }
    }
    return moved;
}

}  // namespace Bake
