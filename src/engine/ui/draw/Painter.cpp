/*
 * Gathers shapes as coloured triangles and sends them to the GPU in batches. Each `Add` method
 * ends in `Add`, which writes world positions and final colours into the vertices, so placement,
 * ink and opacity can differ within a batch. The picture, the mask and the clip apply to a whole
 * batch, so `Flush` must run before one of them changes. The owner must also call `Flush` at the
 * end, or the last batch is not drawn.
 */
#include "engine/ui/draw/Painter.h"

#include "engine/render/gpu/Geometry.h"
#include "engine/render/gpu/Shader.h"

namespace Engine {
namespace {

constexpr int kPictureUnit = 0;
constexpr int kGlyphUnit = 1;
constexpr float kGlyphRim = 0.5f;

// Multiplies the colour by its alpha to match the premultiplied blending set in `Flush`. `edge`
// and `kind` are flat because they must not be interpolated across a triangle.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in float edge;
layout(location = 3) in vec4 color;
layout(location = 4) in float kind;
uniform mat4 viewProjection;
out vec2 vUv;
out vec4 vColor;
flat out float vEdge;
flat out int vKind;

void main() {
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
    vEdge = edge;
    vKind = int(kind);
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// The kinds are those of Painter::Kind.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
flat in float vEdge;
flat in int vKind;
uniform sampler2D picture;
uniform sampler2D glyphs;
uniform float fieldSlope;
out vec4 result;

void main() {
    vec4 source = vec4(1.0);
    if (vKind == 3) {
        float perPixel = length(vec2(dFdx(vUv.x), dFdy(vUv.x))) * fieldSlope;
        source = vec4(clamp((textureLod(glyphs, vUv, 0.0).r - vEdge) / perPixel + 0.5, 0.0, 1.0));
    } else if (vKind < 2) {
        source = texture(picture, vUv, -0.4);
        if (vKind == 1) {
            source.rgb = vec3(dot(source.rgb, vec3(0.3, 0.59, 0.11)));
        }
    }
#ifdef MASKED
    source = vec4(source.rgb, 1.0) * texture(glyphs, vUv).r;
#endif
    result = source * vColor;
})";

int drawCount = 0;

}  // namespace

void Painter::SetPlacement(const Mat4& toWorld, float alpha) {
    toWorld_ = toWorld;
    alpha_ = alpha;
}

void Painter::SetClip(const std::optional<Rect>& clip) {
    if (clip != clip_) {
        // The waiting shapes were added under the old clip, so they are drawn before it is
        // replaced.
        Flush();
        clip_ = clip;
    }
}

// Goes round the rectangle from `rect.min`, so that the fan in `Add` splits it into two triangles
// that do not overlap.
std::array<Painter::Corner, 4> Painter::CornersOf(const Rect& rect, const Rect& uv) {
    return {{{rect.min, uv.min},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
             {rect.max, uv.max},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}};
}

void Painter::AddPicture(Texture& texture, const Rect& rect, const Rect& uv, const Ink& ink) {
    if (!rect.IsEmpty()) {
        AddFan(texture, CornersOf(rect, uv), ink);
    }
}

void Painter::AddMaskedPicture(Texture& texture, Texture& mask, const Rect& rect, const Rect& uv, const Ink& ink) {
    // The mask holds for a whole batch and takes the texture unit of the letters, so the picture
    // is fenced off by a flush on either side.
    Flush();
    mask_ = mask;
    AddPicture(texture, rect, uv, ink);
    Flush();
    mask_ = nullptr;
}

void Painter::AddFan(Texture& texture, std::span<const Corner> corners, const Ink& ink) {
    // A null `picture_` means that the batch holds only letters and blocks so far, and it can
    // still take a picture.
    if (picture_ && picture_ != &texture) {
        Flush();
    }
    picture_ = texture;
    Add(corners, ink, ink.grey ? Kind::GreyPicture : Kind::Picture);
}

void Painter::AddBlock(const Rect& rect, const Ink& ink) {
    Add(CornersOf(rect, {}), ink, Kind::Block);
}

void Painter::AddGlyph(char32_t character, Vec2 pen, float size, float thickness, const Ink& ink) {
    if (!font_) {
        font_ = Font::Default();
    }
    std::optional<Font::Glyph> glyph = font_->FindGlyph(character);
    if (!glyph) {
        // A missing glyph may mean that the atlas is full. Waiting letters point into the atlas by
        // uv, so they must be drawn before it is cleared. If the second lookup fails too, nothing
        // is added.
        Flush();
        font_->ClearAtlas();
        glyph = font_->FindGlyph(character);
    }
    if (glyph && !glyph->box.IsEmpty()) {
        const Rect rect{pen + glyph->box.min * size, pen + glyph->box.max * size};
        // A lower edge lets more of the distance field count as inside. A thickness of half
        // `Font::kReach` moves the edge from 0.5 to 0.25.
        Add(CornersOf(rect, glyph->uv), ink, Kind::Glyph, kGlyphRim * (1 - thickness / Font::kReach));
    }
}

void Painter::Add(std::span<const Corner> corners, const Ink& ink, Kind kind, float edge) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const float height = ink.topY - ink.bottomY;
    for (const Corner& corner : corners) {
        // With `bottomY` 0 and `topY` 40, a corner at 10 gets a quarter of the way from bottom to
        // top colour. Without a positive height the top colour is used. Heights are compared
        // before `toWorld_` is applied.
        const float rise = height > 0 ? Clamp01((corner.position.y - ink.bottomY) / height) : 1;
        const Vec4 color = glm::mix(ink.bottom.ToVec4(), ink.top.ToVec4(), rise) * Vec4(1, 1, 1, alpha_);
        const glm::u8vec4 bytes = glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
        vertices_.push_back(
            {toWorld_ * Vec4(corner.position, 0, 1), corner.uv, edge, {bytes.r, bytes.g, bytes.b, bytes.a}, kind});
    }
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3, offset by `first`. Fewer than three
    // give none.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    }
}

void Painter::ApplyClip() const {
    if (clip_) {
        const Vec2i corner = glm::round(clip_->min);
        // Both edges are rounded before subtracting, so clips that share an edge meet without a
        // gap. From 10.4 to 20.6 becomes 10 to 21, a width of 11. An inverted clip becomes empty.
        const Vec2i size = glm::max(Vec2i(glm::round(clip_->max)) - corner, 0);
        Gpu::SetScissor(Gpu::PixelRect{corner.x, corner.y, size.x, size.y});
    }
}

void Painter::Flush() {
    if (indices_.empty()) {
        return;
    }
    using enum Gpu::Attribute::Type;
    // These are made at the first real draw and shared by all painters.
    static Gpu::Shader plain("widgets", kVertexShader, kFragmentShader);
    static Gpu::Shader masked("masked picture", kVertexShader, kFragmentShader, "#define MASKED");
    static Gpu::Geometry geometry(sizeof(Vertex),
                                  {{Float, 3, offsetof(Vertex, position)},
                                   {Float, 2, offsetof(Vertex, uv)},
                                   {Float, 1, offsetof(Vertex, edge)},
                                   {UnitByte, 4, offsetof(Vertex, color)},
                                   {Byte, 1, offsetof(Vertex, kind)}},
                                  Gpu::Geometry::Usage::Stream);

    // The picture goes first: binding a render texture lets its camera draw, which changes all other state.
    if (picture_) {
        picture_->Bind(kPictureUnit);
    }
    // Mask and letters can share a unit because a masked batch holds no letters.
    if (mask_) {
        mask_->Bind(kGlyphUnit);
    } else if (font_) {
        font_->Atlas().Bind(kGlyphUnit);
    }
    Gpu::Shader& shader = mask_ ? masked : plain;
    shader.Use();
    shader.Set("viewProjection", view_.viewProjection);
    shader.Set("picture", kPictureUnit);
    shader.Set("glyphs", kGlyphUnit);
    // Lets the shader turn the uv step per pixel into a step of the distance field, which keeps
    // the soft rim about a pixel wide at any letter size.
    shader.Set("fieldSlope", Font::FieldSlope());
    Gpu::SetState(Gpu::Blend::Premultiplied, Gpu::Depth::Off);

    ApplyClip();
    geometry.Upload(vertices_, indices_);
    geometry.Draw(0, indices_.size());
    // The scissor is global state and would otherwise cut whatever is drawn next.
    Gpu::SetScissor(std::nullopt);
    ++drawCount;

    vertices_.clear();
    indices_.clear();
    // Frees the next batch to take any picture. Placement, opacity and clip stay in force.
    picture_ = nullptr;
}

int Painter::DrawCount() {
    return drawCount;
}

}  // namespace Engine
