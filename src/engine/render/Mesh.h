#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/gpu/Geometry.h"

namespace Engine {

/// Triangles with coloured vertices, shared by every renderer that shows them. Immutable once made.
class Mesh final : public RefCounted {
public:
    static constexpr std::size_t kMaxBones = 24;

    /// The byte members run from 0 to 255 for 0 to 1, except `joints`.
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0, 1, 0};
        std::array<std::uint8_t, 4> color{255, 255, 255, 255};
        std::array<std::uint8_t, 4> surface{255, 64, 0, 255};  ///< Ambient occlusion, gloss, glow, outline.
        std::array<std::uint8_t, 4> joints{};
        std::array<std::uint8_t, 4> weights{255, 0, 0, 0};
    };

    /// `Rigid` meshes follow one bone with every vertex, and are placed by its matrix alone.
    enum class Skinning { None, Rigid, OneBone, Blended };

    /// `bindPoses` take the vertices into the space of each bone; a static mesh has none. Throws when an index or a
    /// joint is out of range.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Mat4> bindPoses = {},
         Ref<Mesh> fine = nullptr, Ref<Mesh> hull = nullptr);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }
    const std::vector<Mat4>& BindPoses() const { return bindPoses_; }
    Skinning GetSkinning() const { return skinning_; }
    /// The bone that a `Rigid` mesh follows.
    std::size_t RigidBone() const { return rigidBone_; }

    const Bounds& GetBounds() const { return bounds_; }

    /// The finer twin that close-ups show, else this mesh.
    Mesh& ForCloseUp() { return fine_ ? *fine_ : *this; }

    /// The coarser twin that the world's outlines may be drawn from, else this mesh. It follows the same bones.
    Mesh& ForOutline() { return hull_ ? *hull_ : *this; }

    bool HasOutline() const { return outlinedIndices_ > 0; }

    /// These draw with the shader in use.
    void Draw();
    void DrawOutlined();

private:
    void Validate() const;
    void FindSkinning();
    void MeasureBounds();
    void PutOutlinedTrianglesFirst();
    Gpu::Geometry& Uploaded();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Mat4> bindPoses_;
    Ref<Mesh> fine_;
    Ref<Mesh> hull_;
    Skinning skinning_ = Skinning::None;
    std::size_t rigidBone_ = 0;
    std::size_t outlinedIndices_ = 0;
    Bounds bounds_;
    Gpu::Geometry geometry_;
};

}  // namespace Engine
