/*
 * Checks, sorts and measures a mesh once, in its constructor, and draws it from a buffer that is
 * filled at the first draw. Construction settles how the bones are followed, the bounds, and an
 * order of triangles in which those with an outline come first. Both draws then use the same
 * buffer: one takes all the indices and the other only the leading part.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::size_t kOutlineChannel = 3;

std::vector<Gpu::Attribute> VertexLayout() {
    using enum Gpu::Attribute::Type;
    // Each offset must match Vertex. The joints are plain bytes because they are indices, while
    // the other bytes stand for fractions.
    return {
        {Float, 3, offsetof(Mesh::Vertex, position)}, {Float, 3, offsetof(Mesh::Vertex, normal)},
        {UnitByte, 4, offsetof(Mesh::Vertex, color)}, {UnitByte, 4, offsetof(Mesh::Vertex, surface)},
        {Byte, 4, offsetof(Mesh::Vertex, joints)},    {UnitByte, 4, offsetof(Mesh::Vertex, weights)},
    };
}

bool FollowsOneBone(const Mesh::Vertex& vertex) {
    // 255 is the full weight of 1, so the other three joints have no say.
    return vertex.weights[0] == 255;
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Mat4> bindPoses,
           Ref<Mesh> fine, Ref<Mesh> hull)
    : vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      bindPoses_(std::move(bindPoses)),
      fine_(std::move(fine)),
      hull_(std::move(hull)),
      geometry_(sizeof(Vertex), VertexLayout(), Gpu::Geometry::Usage::Static) {
    // This must come first: the later steps look up vertices by index and walk the indices in
    // threes without checking again.
    Validate();
    if (!bindPoses_.empty()) {
        FindSkinning();
    }
    MeasureBounds();
    PutOutlinedTrianglesFirst();
}

void Mesh::Validate() const {
    if (indices_.size() % 3 != 0 || std::ranges::any_of(indices_, [&](auto i) { return i >= vertices_.size(); })) {
        throw std::invalid_argument("the indices are not triangles of the mesh's vertices");
    }
    if (bindPoses_.size() > kMaxBones) {
        throw std::invalid_argument(fmt::format("{} bones; a mesh may have {}", bindPoses_.size(), kMaxBones));
    }
    const auto hasUnknownJoint = [&](const Vertex& vertex) {
        // Looks at all four joints, even those with no weight, because WorldVertices looks up a
        // matrix for each of them.
        return std::ranges::max(vertex.joints) >= bindPoses_.size();
    };
    if (!bindPoses_.empty() && std::ranges::any_of(vertices_, hasUnknownJoint)) {
        throw std::invalid_argument("a vertex follows a joint that the skin lacks");
    }
}

/// A mesh that follows one bone throughout, as most chicken parts do, is drawn like a static one by that bone's matrix,
/// so that the shader looks up no matrix for each vertex and a draw sends one matrix in place of all of them.
void Mesh::FindSkinning() {
    if (!std::ranges::all_of(vertices_, FollowsOneBone)) {
        skinning_ = Skinning::Blended;
        return;
    }
    const auto followsFirst = [&](const Vertex& vertex) { return vertex.joints[0] == vertices_.front().joints[0]; };
    // With no vertices there is no front() to read. Such a mesh with bones counts as OneBone, and
    // its rigidBone_ stays 0.
    skinning_ =
        !vertices_.empty() && std::ranges::all_of(vertices_, followsFirst) ? Skinning::Rigid : Skinning::OneBone;
    rigidBone_ = skinning_ == Skinning::Rigid ? vertices_.front().joints[0] : 0;
}

void Mesh::MeasureBounds() {
    if (vertices_.empty()) {
        return;
    }
    // Starts from a real vertex, so that the box does not take in the origin by accident.
    bounds_ = {vertices_.front().position, vertices_.front().position};
    for (const Vertex& vertex : vertices_) {
        bounds_ = bounds_.Union({vertex.position, vertex.position});
    }
}

/// So that the outline pass need not touch decals and lawns.
void Mesh::PutOutlinedTrianglesFirst() {
    std::vector<std::uint32_t> outlined;
    std::vector<std::uint32_t> plain;
    const auto hasOutline = [&](std::uint32_t index) { return vertices_[index].surface[kOutlineChannel] > 0; };
    for (auto triangle = indices_.begin(); triangle != indices_.end(); triangle += 3) {
        // One outlined corner is enough to outline the triangle. Each list keeps its order: plain
        // A, outlined B, plain C, outlined D become B, D, A, C, with outlinedIndices_ at 6.
        auto& list = std::any_of(triangle, triangle + 3, hasOutline) ? outlined : plain;
        list.insert(list.end(), triangle, triangle + 3);
    }

    outlinedIndices_ = outlined.size();
    indices_ = std::move(outlined);
    indices_.insert(indices_.end(), plain.begin(), plain.end());
}

Gpu::Geometry& Mesh::Uploaded() {
    // Building a mesh uploads nothing; that waits for the first draw of either kind.
    if (!geometry_.IsUploaded()) {
        geometry_.Upload(vertices_, indices_);
    }
    return geometry_;
}

void Mesh::Draw() {
    Uploaded().Draw(0, indices_.size());
}

void Mesh::DrawOutlined() {
    Uploaded().Draw(0, outlinedIndices_);
}

}  // namespace Engine
