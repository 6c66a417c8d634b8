/*
 * Draws one placed mesh with the pass that its material asks for. UseShader picks the shader by
 * pass and skinning and must run before the other uniforms are set, as they go to the program in
 * use. Blending, depth and culling are set afresh for each draw and left that way.
 */
#include "engine/render/passes/MeshPass.h"

#include <algorithm>

#include "engine/render/Quality.h"
#include "engine/render/passes/MeshShaders.h"

namespace Engine::MeshPass {
namespace {

using MeshShaders::Pass;

// Multiplied by the material's `_Outline` and, in the shader, by the object's scale and
// aSurface.w: at scale 2 with the other two at 1, the push along the normal is 0.04.
constexpr float kOutlineWidth = 0.02F;
constexpr float kCloseUpOutlineWidth = 0.014F;

/// The `_AllPower` at which a rim flash is fully opaque.
constexpr float kFullRimPower = 5;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kNoColor{0, 0, 0, 0};

/// A mirrored object shows the other side of its triangles.
Gpu::Cull Mirror(Gpu::Cull cull, const PlacedMesh& placed) {
    // Only the first matrix is tested, so toWorld must hold at least one. A scale of (-1, 1, 1)
    // has determinant -1 and turns Back into Front.
    if (cull == Gpu::Cull::None || glm::determinant(glm::mat3(placed.toWorld.front())) >= 0) {
        return cull;
    }
    return cull == Gpu::Cull::Back ? Gpu::Cull::Front : Gpu::Cull::Back;
}

// Materials that are not opaque test depth but do not write it, so they do not hide what is drawn
// behind them later.
void SetState(const PlacedMesh& placed, const Material& material, Gpu::Cull cull) {
    const Gpu::Depth depth = material.IsOpaque() ? Gpu::Depth::TestAndWrite : Gpu::Depth::Test;
    Gpu::SetState(material.blend, depth, Mirror(cull, placed));
}

Gpu::Shader& UseShader(Pass pass, const PlacedMesh& placed, const View& view) {
    Gpu::Shader& shader = MeshShaders::Get(pass, placed.mesh.GetSkinning());
    shader.Use();
    shader.Set("uViewProjection", view.viewProjection);
    const bool rigid = placed.mesh.GetSkinning() == Mesh::Skinning::Rigid;
    // A rigid mesh follows one bone and its shader holds a single matrix, so that bone's matrix
    // alone is sent.
    shader.Set("uToWorld", rigid ? placed.toWorld.subspan(placed.mesh.RigidBone(), 1) : placed.toWorld);
    shader.Set("uEye", view.orthographic ? Vec4(-view.forward, 0) : Vec4(view.eye, 1));
    return shader;
}

// Shadows come first, and that pass lights each pixel whatever the quality setting.
Pass ChooseToonPass(const PlacedMesh& placed, const View& view) {
    if (placed.receivesShadows && view.lighting.shadowMatrix) {
        return Pass::ToonWithShadows;
    }
    return view.closeUp || Quality::Current().perPixelLighting ? Pass::ToonPerPixel : Pass::ToonPerVertex;
}

void DrawToon(const PlacedMesh& placed, const Material& material, const View& view) {
    const Lighting& lighting = view.lighting;
    const Pass pass = ChooseToonPass(placed, view);
    const Color emission = material.GetColor("_Emission", kNoColor);

    Gpu::Shader& shader = UseShader(pass, placed, view);
    shader.Set("uColor", material.GetColor("_Color", kWhite));
    shader.Set("uEmission", Vec3(emission.r, emission.g, emission.b));
    shader.Set("uToKey", lighting.toKey);
    // The shader maps the intensity to a light factor between 0.2 and 1: 0.5 gives 0.6, and 3
    // counts as 1.
    shader.Set("uKey", Vec4(lighting.keyColor, std::min(lighting.keyIntensity, 1.0F)));
    shader.Set("uToBounce", lighting.toBounce);
    shader.Set("uBounce", lighting.bounceColor);
    if (pass == Pass::ToonWithShadows) {
        shader.Set("uShadowMap", MeshShaders::kShadowMapUnit);
        // ChooseToonPass picks this pass only when the matrix is there to dereference.
        shader.Set("uToShadowMap", *lighting.shadowMatrix);
    }
    SetState(placed, material, Gpu::Cull::Back);
    placed.mesh.Draw();
}

}  // namespace

void DrawOutline(const PlacedMesh& placed, const Material& material, const View& view) {
    if (material.shader != Material::Shader::Toon) {
        return;
    }
    const float width = (view.closeUp ? kCloseUpOutlineWidth : kOutlineWidth) * material.GetFloat("_Outline", 1);
    if (width <= 0 || !placed.mesh.HasOutline()) {
        return;
    }

    Gpu::Shader& shader = UseShader(Pass::Outline, placed, view);
    shader.Set("uColor", material.GetColor("_Color", kWhite));
    // Alpha 0 keeps the dark tone that the shader derives from the mesh's colour; alpha 1 replaces
    // it.
    shader.Set("uOutlineColor", material.GetColor("_OutlineColor", kNoColor));
    shader.Set("uOutlineWidth", width);
    // Only the far side of the widened shell is drawn, so the body hides all but its rim.
    SetState(placed, material, Gpu::Cull::Front);
    placed.mesh.DrawOutlined();
}

namespace {

void DrawUnlit(const PlacedMesh& placed, const Material& material, const View& view) {
    UseShader(Pass::Unlit, placed, view).Set("uColor", material.GetColor("_Color", kWhite));
    SetState(placed, material, material.IsOpaque() ? Gpu::Cull::Back : Gpu::Cull::None);
    placed.mesh.Draw();
}

void DrawRim(const PlacedMesh& placed, const Material& material, const View& view) {
    Color color = material.GetColor("_InnerColor", kWhite);
    // An `_AllPower` of 2.5 halves the alpha, and 5 or more keeps it. At 0 nothing is drawn.
    color.a *= std::min(material.GetFloat("_AllPower", 0) / kFullRimPower, 1.0F);
    if (color.a <= 0) {
        return;
    }

    Gpu::Shader& shader = UseShader(Pass::Rim, placed, view);
    shader.Set("uColor", color);
    shader.Set("uRimSharpness", material.GetFloat("_AplhaPower", 1));
    SetState(placed, material, Gpu::Cull::Back);
    placed.mesh.Draw();
}

}  // namespace

void Draw(const PlacedMesh& placed, const Material& material, const View& view, bool withOutline) {
    switch (material.shader) {
        case Material::Shader::Toon:
            DrawToon(placed, material, view);
            if (withOutline) {
                DrawOutline(placed, material, view);
            }
            break;
        case Material::Shader::Unlit:
            DrawUnlit(placed, material, view);
            break;
        case Material::Shader::Rim:
            DrawRim(placed, material, view);
            break;
    }
}

void DrawDepth(const PlacedMesh& placed, const View& view, Gpu::Cull cull) {
    UseShader(Pass::Depth, placed, view);
    Gpu::SetState(Gpu::Blend::Opaque, Gpu::Depth::TestAndWrite, Mirror(cull, placed));
    Gpu::SetColorWrite(false);
    placed.mesh.Draw();
    // Colour writing is global GL state; left off, later draws would not show.
    Gpu::SetColorWrite(true);
}

}  // namespace Engine::MeshPass
