#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Bake {

/// Which bone of a chicken's part a vertex follows.
enum class Joint : uint8_t { Own, LeftLeg, RightLeg };

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 color;     ///< sRGB.
    float openness = 1;  ///< Ambient occlusion: 0 in a crease, 1 in the open.
    float gloss = 0;
    float glow = 0;
    bool outline = true;
    Joint joint = Joint::Own;
};

/// Counter-clockwise from outside.
using Triangle = std::array<Vertex, 3>;

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Shares the vertices that are the same.
    static Mesh Weld(const std::vector<Triangle>& triangles);

    size_t TriangleCount() const { return indices.size() / 3; }
    void Append(const Mesh& other);

    /// `matrix` may move, turn and mirror.
    Mesh Transformed(const glm::mat4& matrix) const;
};

}  // namespace Bake
