/*
 * Filters a scene picture into an output target by drawing one large triangle. In temporal mode
 * Apply first lets Accumulate blend the scene with its history, then copies the result out; other
 * modes drop the history and filter the scene directly. Jitter reads the count that Accumulate
 * raises, so ask for the jitter before drawing a picture and call Apply once after it.
 */
#include "engine/render/passes/PostProcess.h"

#include <algorithm>
#include <array>

#include "engine/render/gpu/Geometry.h"
#include "engine/render/gpu/Shader.h"

namespace Engine {
namespace {

// After the first picture, a new one starts with a share of 0.2, which falls to 0.16 and then
// 0.128 as others follow, clamping aside.
constexpr float kHistoryWeight = 0.8F;
constexpr std::array kEdgeStepsByQuality{4, 8, 16};
// No two offsets share an x or a y, and they sum to zero, so the average picture is not shifted.
constexpr std::array kJitters{Vec2(-0.125F, -0.375F), Vec2(0.375F, -0.125F), Vec2(0.125F, 0.375F),
                              Vec2(-0.375F, 0.125F)};

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform float uFlip;
out vec2 vUv;
void main() {
    vUv = vec2(aCorner.x, aCorner.y * uFlip) * .5 + .5;
    gl_Position = vec4(aCorner, 0, 1);
})";

// Offsets count pixels of the target, through uTexel. uScene is never set and so reads unit 0, the
// default in GLSL.
constexpr const char* kFragmentHead = R"(
uniform sampler2D uScene;
uniform vec2 uTexel;
in vec2 vUv;
out vec4 oColor;
vec4 At(vec2 offset) { return textureLod(uScene, vUv + offset * uTexel, 0.); }
float Luma(vec4 color) { return dot(color.rgb, vec3(.299, .587, .114)); }
float LumaAt(vec2 offset) { return Luma(At(offset)); }
)";

constexpr const char* kCopy = "void main() { oColor = At(vec2(0)); }";
constexpr const char* kCopyAlpha = "void main() { oColor = At(vec2(0)).aaaa; }";

// Blurs along an edge and not across it. The brightness gradient points across; turned by 90
// degrees it gives the edge's direction. Below a gradient of .03 the strength is 0, so flat areas
// stay as they are, and the max avoids a division by zero there.
constexpr const char* kFast = R"(
uniform bool uFastMode;
uniform bool uKeepAlpha;
void main() {
    vec4 middle = At(vec2(0));
    vec4 corners = vec4(LumaAt(vec2(-.5, -.5)), LumaAt(vec2(.5, -.5)), LumaAt(vec2(-.5, .5)), LumaAt(vec2(.5, .5)));
    vec2 gradient = vec2(dot(corners, vec4(-1, 1, -1, 1)), dot(corners, vec4(-1, -1, 1, 1)));
    float strength = smoothstep(.03, .15, length(gradient));
    vec2 along = vec2(-gradient.y, gradient.x) / max(length(gradient), 1e-4);

    vec4 blurred = (At(along * .6) + At(along * -.6)) * .5;
    if (!uFastMode) {
        blurred = mix(blurred, (At(along * 1.6) + At(along * -1.6)) * .5, .3);
    }
    oColor = mix(middle, blurred, strength);
    oColor.a = uKeepAlpha ? middle.a : oColor.a;
})";

// Coverage measures how far the edge runs each way. Ends at .5 and 3.5 give .5 - .5 / 4 = .375,
// the part of a pixel by which the sample moves towards the neighbour. It gives 0 when the two
// pixels hardly differ, when the nearer end steps the other way, or when both walks use up uSteps.
constexpr const char* kMorphological = R"(
uniform int uSteps;
const float kContrast = .08;

// Walks along the edge between this pixel and the one across. x is the distance to the end; y is 1 when the far side's
// colour steps into this pixel's row there.
vec2 FindEnd(vec2 along, vec2 across, float here, float there) {
    for (int i = 1; i <= uSteps; ++i) {
        float near = LumaAt(along * float(i));
        if (abs(near - LumaAt(along * float(i) + across)) < kContrast) {
            return vec2(float(i) - .5, abs(near - there) < abs(near - here) ? 1. : 0.);
        }
    }
    return vec2(float(uSteps), 0);
}

// The share of this pixel that the true line gives to the pixel across.
float Coverage(vec2 across, float here) {
    float there = LumaAt(across);
    if (abs(here - there) < kContrast) {
        return 0.;
    }
    vec2 ahead = FindEnd(across.yx, across, here, there);
    vec2 behind = FindEnd(-across.yx, across, here, there);
    vec2 nearest = ahead.x < behind.x ? ahead : behind;
    return nearest.y * max(.5 - nearest.x / (ahead.x + behind.x), .125);
}

void main() {
    const vec2 sides[4] = vec2[](vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1));
    float here = LumaAt(vec2(0));
    vec2 shift = vec2(0);
    for (int i = 0; i < 4; ++i) {
        shift += sides[i] * Coverage(sides[i], here);
    }
    oColor = At(shift);
})";

// The past is clamped to the colours around the pixel, so that what moves leaves no trail.
constexpr const char* kTemporal = R"(
uniform sampler2D uHistory;
uniform float uHistoryWeight;
void main() {
    vec4 now = At(vec2(0));
    vec4 a = At(vec2(1, 0)), b = At(vec2(-1, 0)), c = At(vec2(0, 1)), d = At(vec2(0, -1));
    vec4 past = clamp(texture(uHistory, vUv), min(now, min(min(a, b), min(c, d))), max(now, max(max(a, b), max(c, d))));
    oColor = mix(now, past, uHistoryWeight);
})";

Gpu::Shader MakeFilter(const char* name, const char* body) {
    return {name, kVertex, std::string(kFragmentHead) + body};
}

// alphaOnly wins over the mode. Temporal ends in a plain copy, as Accumulate has already done the
// blending.
Gpu::Shader& ChooseFilter(const AntiAliasing& filter, const PostProcess::Output& output) {
    static Gpu::Shader copy = MakeFilter("copy", kCopy);
    static Gpu::Shader copyAlpha = MakeFilter("copy alpha", kCopyAlpha);
    static Gpu::Shader fast = MakeFilter("fast anti-aliasing", kFast);
    static Gpu::Shader morphological = MakeFilter("morphological anti-aliasing", kMorphological);

    if (output.alphaOnly) {
        return copyAlpha;
    }
    if (filter.mode == AntiAliasingMode::Fast) {
        return fast;
    }
    return filter.mode == AntiAliasingMode::Morphological ? morphological : copy;
}

/// Runs the shader in use over the whole of the current target.
void CoverTarget(Gpu::Shader& shader, bool topRowFirst) {
    static Gpu::Geometry triangle(sizeof(Vec2), {{Gpu::Attribute::Type::Float, 2, 0}}, Gpu::Geometry::Usage::Static);
    constexpr std::array<std::uint32_t, 3> kIndices{0, 1, 2};
    if (!triangle.IsUploaded()) {
        // Reaching out to 3, one triangle covers the whole clip square of -1 to 1 without a
        // diagonal seam, and vUv still runs from 0 to 1 inside it.
        triangle.Upload(std::vector<Vec2>{{-1, -1}, {3, -1}, {-1, 3}}, kIndices);
    }

    const Gpu::Target target = Gpu::Target::Current();
    shader.Set("uTexel", 1.0F / Vec2(target.width, target.height));
    shader.Set("uFlip", topRowFirst ? -1.0F : 1.0F);
    Gpu::SetState(Gpu::Blend::Opaque, Gpu::Depth::Off);
    triangle.Draw(0, kIndices.size());
}

}  // namespace

Vec2 PostProcess::Jitter(const AntiAliasing& filter) const {
    return filter.mode == AntiAliasingMode::Temporal ? kJitters[picturesAccumulated_ % kJitters.size()] : Vec2(0);
}

void PostProcess::Apply(Gpu::SceneBuffer& scene, const AntiAliasing& filter, const Output& output) {
    Gpu::SceneBuffer* source = &scene;
    if (filter.mode == AntiAliasingMode::Temporal) {
        // Comes before the output is bound, as Accumulate binds a target of its own.
        source = &Accumulate(scene, output.target.width, output.target.height);
    } else {
        *this = {};
    }

    output.target.Bind();
    source->BindColor(0);
    Gpu::Shader& shader = ChooseFilter(filter, output);
    shader.Use();
    shader.Set("uFastMode", filter.fastMode ? 1 : 0);
    shader.Set("uKeepAlpha", filter.keepAlpha ? 1 : 0);
    // Quality 1 gives 8 steps; 7 is held to the last entry, 16.
    shader.Set("uSteps", kEdgeStepsByQuality[std::clamp<int>(filter.quality, 0, kEdgeStepsByQuality.size() - 1)]);
    CoverTarget(shader, output.topRowFirst);
}

Gpu::SceneBuffer& PostProcess::Accumulate(Gpu::SceneBuffer& scene, int width, int height) {
    static Gpu::Shader temporal = MakeFilter("temporal anti-aliasing", kTemporal);
    if (!history_ || !history_->Matches(width, height, 0)) {
        history_ = std::make_unique<Gpu::SceneBuffer>(width, height, 0);
        nextHistory_ = std::make_unique<Gpu::SceneBuffer>(width, height, 0);
        picturesAccumulated_ = 0;
    }

    nextHistory_->GetTarget().Bind();
    // Fresh buffers hold no picture yet, so the first scene stands in for its own past.
    const bool hasPast = picturesAccumulated_ > 0;
    (hasPast ? *history_ : scene).BindColor(1);
    scene.BindColor(0);
    temporal.Use();
    temporal.Set("uHistory", 1);
    temporal.Set("uHistoryWeight", kHistoryWeight);
    CoverTarget(temporal, false);

    ++picturesAccumulated_;
    // The result went to the second buffer because a texture must not be read while it is drawn
    // to. The swap makes it the past of the next picture.
    std::swap(history_, nextHistory_);
    return *history_;
}

}  // namespace Engine
