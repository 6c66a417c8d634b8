#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a mesh at its object's pose, once with each of its materials.
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials{Material::Plain()};
    bool castShadows = true;
    bool receiveShadows = true;

    /// The first material; empty when there is none.
    Ref<Material> GetMaterial() const;
    /// Replaces the first material and keeps the others. An empty one stands for the plain look.
    void SetMaterial(Ref<Material> material);

    /// Where the vertices are now.
    std::vector<Vec3> WorldVertices();

    std::optional<Bounds> MeasureWorldBounds(const View& view) final;
    void Draw(DrawPass pass, const View& view) final;
    void Describe(Fields& fields) override;

protected:
    /// One matrix for a static mesh, else one for each bone, from the mesh into the world.
    virtual void Place(std::vector<Mat4>& toWorld) const;

private:
    Transient<std::vector<Mat4>> toWorld_;
};

/// A mesh that follows bones.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    SkinnedMeshRenderer() { receiveShadows = false; }

    /// In the order of the mesh's joints. What follows a missing bone stays at rest on this object.
    std::vector<Handle<GameObject>> bones;

    void Describe(Fields& fields) override;

private:
    void Place(std::vector<Mat4>& toWorld) const override;
};

/// Reads the key "mesh": the path of a model, which stands for its first mesh.
void DescribeMesh(Fields& fields, Ref<Mesh>& mesh);

}  // namespace Engine
