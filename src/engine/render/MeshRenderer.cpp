/*
 * Places a mesh in the world and hands it to the mesh passes with its materials. Place fills
 * toWorld_, which measuring the bounds and reading the vertices both refresh; Draw uses what is
 * there, so the bounds must be measured before drawing or the pose is missing or stale. A skinned
 * renderer differs only in Place and in describing its bones.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Quality.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

/// Room for the outline, in the mesh's own units.
constexpr float kOutlineMargin = 0.05f;

}  // namespace

Ref<Material> MeshRenderer::GetMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetMaterial(Ref<Material> material) {
    // Makes sure that there is a first slot to replace, and never shortens the list.
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    materials.front() = std::move(material);
}

void MeshRenderer::Place(std::vector<Mat4>& toWorld) const {
    // Gives each bone the object's own matrix as its resting place, and a static mesh a single
    // one. The mesh must be set.
    toWorld.assign(std::max<std::size_t>(mesh->BindPoses().size(), 1), Owner().WorldMatrix());
}

std::vector<Vec3> MeshRenderer::WorldVertices() {
    std::vector<Vec3> points;
    if (!mesh) {
        return points;
    }

    Place(*toWorld_);
    const bool skinned = mesh->GetSkinning() != Mesh::Skinning::None;
    for (const Mesh::Vertex& vertex : mesh->Vertices()) {
        Vec4 sum(0);
        for (std::size_t i = 0; i < vertex.joints.size(); ++i) {
            const Mat4& matrix = toWorld_->at(skinned ? vertex.joints[i] : 0);
            // The weights are bytes, so the sum comes out too large by their total. With weights
            // of 128 and 127 its w is 255, and the division below brings the point back to scale.
            sum += matrix * Vec4(vertex.position, 1) * static_cast<float>(vertex.weights[i]);
        }
        points.push_back(Vec3(sum) / sum.w);
    }
    return points;
}

std::optional<Bounds> MeshRenderer::MeasureWorldBounds(const View& /*view*/) {
    if (!mesh) {
        return std::nullopt;
    }

    Place(*toWorld_);
    const Bounds local{mesh->GetBounds().min - kOutlineMargin, mesh->GetBounds().max + kOutlineMargin};
    Bounds bounds = local.Transformed(toWorld_->front());
    // A blended vertex lies between the places its bones would give it, so a box around the mesh
    // as moved by every bone holds it too. This is loose but needs no walk over the vertices.
    for (const Mat4& matrix : std::span(*toWorld_).subspan(1)) {
        bounds = bounds.Union(local.Transformed(matrix));
    }
    return bounds;
}

void MeshRenderer::Draw(DrawPass pass, const View& view) {
    const PlacedMesh placed{view.fineMeshes ? mesh->ForCloseUp() : *mesh, *toWorld_, receiveShadows};
    // Close-ups show their outlines too large for a hull's chords, even where they draw the world's mesh.
    const bool fromHull = !view.closeUp && !Quality::Current().fullOutlines;
    const PlacedMesh outlined{fromHull ? mesh->ForOutline() : placed.mesh, *toWorld_};
    const Ref<Material> plain = Material::Plain();
    // An empty list or an empty first slot falls back to the plain look. The Ref above keeps that
    // material alive while it is in use.
    const Material& first = GetMaterial() ? *materials.front() : *plain;

    if (pass == DrawPass::Shadow) {
        // The first material alone decides about shadows and about depth for translucent meshes,
        // since depth is drawn once for the whole mesh.
        if (castShadows && first.IsOpaque()) {
            MeshPass::DrawDepth(placed, view, Gpu::Cull::None);
        }
    } else if (pass == DrawPass::TranslucentDepth) {
        if (first.shader == Material::Shader::Toon && !first.IsOpaque()) {
            MeshPass::DrawDepth(placed, view, Gpu::Cull::Back);
        }
    } else {
        for (std::size_t i = 0; i < std::max<std::size_t>(materials.size(), 1); ++i) {
            // An empty later slot borrows the first material.
            const Material& material = i == 0 || !materials[i] ? first : *materials[i];
            if (pass == DrawPass::Outlines && material.IsOpaque()) {
                MeshPass::DrawOutline(outlined, material, view);
            } else if (pass == DrawPass::Opaque && material.IsOpaque()) {
                MeshPass::Draw(placed, material, view, false);
            } else if (pass == DrawPass::Translucent && !material.IsOpaque()) {
                MeshPass::Draw(placed, material, view, false);
                // The Outlines pass takes opaque materials only, so a translucent one brings its
                // outline along here.
                MeshPass::DrawOutline(outlined, material, view);
            }
        }
    }
}

void MeshRenderer::Describe(Fields& fields) {
    DescribeMesh(fields, mesh);
    fields("materials", materials);
    fields("castShadows", castShadows);
    fields("receiveShadows", receiveShadows);
}

void SkinnedMeshRenderer::Place(std::vector<Mat4>& toWorld) const {
    // Fills every matrix first, so that a missing bone, or a list shorter than the bind poses,
    // leaves a usable one.
    MeshRenderer::Place(toWorld);
    const std::vector<Mat4>& bindPoses = mesh->BindPoses();
    for (std::size_t i = 0; i < std::min(bones.size(), bindPoses.size()); ++i) {
        if (bones[i]) {
            // Read from right to left: from the mesh into the bone's space, then from there into
            // the world.
            toWorld[i] = bones[i]->WorldMatrix() * bindPoses[i];
        }
    }
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("bones", bones);
}

void DescribeMesh(Fields& fields, Ref<Mesh>& mesh) {
    Ref<Template> model;
    fields("mesh", model);
    // Without a model the mesh stays as it was.
    if (!model) {
        return;
    }

    const Handle<MeshRenderer> renderer = model->Root().GetComponentInChildren<MeshRenderer>();
    if (!renderer) {
        fields.Fail("\"" + model->Path() + "\" holds no mesh");
    }
    mesh = renderer->mesh;
}

}  // namespace Engine
