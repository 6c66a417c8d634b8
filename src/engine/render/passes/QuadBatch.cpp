/*
 * Gathers textured, coloured quads and draws them in one call. Add appends four corners and six
 * indices, and Draw uploads both lists and draws them in the order added. Draw leaves the lists as
 * they are, so a second call draws the same quads again. Its shader and geometry are shared by all
 * batches.
 */
#include "engine/render/passes/QuadBatch.h"

#include "engine/render/gpu/Geometry.h"
#include "engine/render/gpu/Shader.h"

namespace Engine {
namespace {

// With premultiplied alpha, light that is added is a colour that covers nothing.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform float uCovers;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb, uCovers) * aColor.a;
    gl_Position = uViewProjection * vec4(aPosition, 1);
})";

constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = texture(uTexture, vUv) * vColor; })";

// The order matches locations 0, 1 and 2 in the vertex shader.
std::vector<Gpu::Attribute> CornerLayout() {
    using Corner = QuadBatch::Corner;
    constexpr auto kFloat = Gpu::Attribute::Type::Float;
    return {{kFloat, 3, offsetof(Corner, position)},
            {kFloat, 2, offsetof(Corner, uv)},
            {kFloat, 4, offsetof(Corner, color)}};
}

}  // namespace

void QuadBatch::Add(const std::array<Corner, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(corners_.size());
    corners_.insert(corners_.end(), corners.begin(), corners.end());
    // Both triangles share the diagonal from corner 0 to 2, so the corners must go around the
    // quad. A second quad gets 4, 5, 6, 4, 6, 7.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// right and up reach from the centre to the edges, so each side is twice as long as its vector.
void QuadBatch::Add(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color, const Rect& uv) {
    Add({{
        {center - right - up, uv.min, color},
        {center + right - up, {uv.max.x, uv.min.y}, color},
        {center + right + up, uv.max, color},
        {center - right + up, {uv.min.x, uv.max.y}, color},
    }});
}

void QuadBatch::Draw(Texture& texture, bool additive, const View& view) const {
    static Gpu::Shader shader("quads", kVertex, kFragment);
    static Gpu::Geometry geometry(sizeof(Corner), CornerLayout(), Gpu::Geometry::Usage::Stream);
    if (indices_.empty()) {
        return;
    }

    texture.Bind();
    shader.Use();
    shader.Set("uViewProjection", view.viewProjection);
    // With 0 the quad's alpha is 0, so what lies behind is kept in full: a colour alpha of 0.5
    // adds half the colour and covers nothing.
    shader.Set("uCovers", additive ? 0.0F : 1.0F);
    Gpu::SetState(Gpu::Blend::Premultiplied, Gpu::Depth::Test);
    geometry.Upload(corners_, indices_);
    geometry.Draw(0, indices_.size());
}

}  // namespace Engine
