/*
 * Draws a mesh into a small PNG with a software rasteriser. The mesh is turned, scaled to fill a
 * square of samples, and drawn triangle by triangle against a depth per sample, with a second,
 * inflated and reversed triangle for the outline. Blocks of samples are then averaged into pixels,
 * which gives soft edges and a transparent background. Positions are measured in samples from the
 * fitting step on, so fitting has to come before drawing.
 */
#include "bake/models/Portrait.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtx/component_wise.hpp>
#include <glm/gtx/transform.hpp>

#include "bake/models/recipes/Vectors.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace Bake {
namespace {

using Engine::Clamp01;
using glm::mix;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr int kLargestPicture = 1024;
// Squared, this is the number of samples in a pixel: 9.
constexpr int kSamplesPerSide = 3;

constexpr float kMargin = 0.04f;  ///< Of the picture's width.
constexpr float kOutlinePixels = 3.4f;

/// The game's toon shader (src/engine/render) under the studio light, with the eye on +z. Keep the two alike.
vec3 ToonShade(const Vertex& point) {
    const vec3 light = glm::normalize(vec3(-0.40f, 0.66f, 0.64f));
    const vec3 base = point.color;
    const vec3 normal = glm::normalize(point.normal);
    const float open = point.openness;

    const float lit = glm::smoothstep(-0.35f, 0.8f, glm::dot(normal, light)) * open;
    // The tint of the shade follows how far green exceeds red: no excess gives the first tint, 0.1
    // an even mix, and 0.2 or more the second.
    const vec3 cool = mix(vec3(0.90f, 0.78f, 0.86f), vec3(0.60f, 0.77f, 0.92f), Clamp01(5 * (base.g - base.r)));
    const vec3 shade = base * mix(vec3(1), base, 0.4f) * cool * mix(0.8f, 1.0f, open) + vec3(0, 0, 0.03f);
    const vec3 bounce = base * vec3(0.13f, 0.09f, 0.03f) * std::max(-normal.y, 0.0f) * open;
    // With the eye on +z, normal.z falls towards the silhouette, so the rim brightens there. Gloss
    // 0 gives no rim, and from 0.25 on gloss adds no more to it.
    const float rim = std::pow(1 - Clamp01(normal.z), 3.0f) * 0.45f * open * std::min(4 * point.gloss, 1.0f);
    vec3 color = mix(shade, base * vec3(1, 0.98f, 0.94f), lit) + bounce;
    color += mix(base, vec3(0.9f, 0.95f, 1), 0.6f) * rim * (0.6f + 0.4f * normal.y);

    // Compares the normal with the direction halfway between the light and the eye, where a
    // highlight is strongest.
    const float facing = Clamp01(glm::dot(normal, glm::normalize(light + vec3(0, 0, 1))));
    const float shine = 0.35f * std::pow(facing, 14.0f) + 0.7f * point.gloss * glm::smoothstep(0.965f, 0.985f, facing);
    // Glow comes last, so at 1 the plain base colour replaces all light and shade.
    return mix(mix(color, vec3(1), point.gloss * shine), base, point.glow);
}

vec3 OutlineShade(const Vertex& point) {
    return mix(point.color * point.color * vec3(0.55f, 0.42f, 0.48f), vec3(0.24f, 0.13f, 0.24f), 0.4f);
}

// Blends the fields that the shading functions and the depth test read; the outline flag and the
// joint keep their defaults. The blended normal may be shorter than 1, which is why ToonShade
// normalises it.
Vertex Interpolate(const Triangle& triangle, vec3 weights) {
    const auto blend = [&](auto field) {
        return triangle[0].*field * weights.x + triangle[1].*field * weights.y + triangle[2].*field * weights.z;
    };
    return {blend(&Vertex::position), blend(&Vertex::normal), blend(&Vertex::color),
            blend(&Vertex::openness), blend(&Vertex::gloss),  blend(&Vertex::glow)};
}

// Twice the signed area of the triangle between a and b: above 0 when b lies counter-clockwise
// from a.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Samples with a depth, from the bottom left. Positions are in samples, and greater z is nearer.
class Canvas {
public:
    explicit Canvas(int size) : size_(size), samples_(static_cast<size_t>(size) * size) {}

    /// Draws the triangle when it is counter-clockwise.
    void Draw(const Triangle& triangle, vec3 (*shade)(const Vertex&)) {
        const vec2 a = triangle[0].position;
        const vec2 b = triangle[1].position;
        const vec2 c = triangle[2].position;
        const float area = Cross(b - a, c - a);
        if (area <= 0) {
            return;
        }
        // Limits the loops to the triangle's box within the canvas, so a corner outside cannot
        // index past the samples.
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), size_ - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const vec2 at = vec2(x, y) + 0.5f;
                // Each weight is the share of the area opposite its corner, so the three sum to 1,
                // and one turns negative as soon as the sample's centre leaves the triangle.
                const vec3 weights = vec3(Cross(b - at, c - at), Cross(c - at, a - at), Cross(a - at, b - at)) / area;
                // Zero counts as inside, so a centre right on a shared edge is not missed by both
                // neighbours.
                if (glm::compMin(weights) >= 0) {
                    Plot(samples_[y * size_ + x], Interpolate(triangle, weights), shade);
                }
            }
        }
    }

    Engine::Bitmap Resolve() const {
        Engine::Bitmap bitmap{size_ / kSamplesPerSide, size_ / kSamplesPerSide};
        // Samples start at the bottom but the bitmap is filled from the top row, so blocks are
        // taken downwards: with 12 samples a side, y is 9, 6, 3 and 0.
        for (int y = size_ - kSamplesPerSide; y >= 0; y -= kSamplesPerSide) {
            for (int x = 0; x < size_; x += kSamplesPerSide) {
                const glm::u8vec4 pixel(glm::round(PixelAt(x, y) * 255.0f));
                bitmap.pixels.insert(bitmap.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
            }
        }
        return bitmap;
    }

private:
    struct Sample {
        vec4 color{0};
        float depth = std::numeric_limits<float>::lowest();
    };

    static void Plot(Sample& sample, const Vertex& point, vec3 (*shade)(const Vertex&)) {
        // Shades only what is nearer than anything before, so triangles may come in any order; at
        // equal depth the first one stays.
        if (point.position.z > sample.depth) {
            sample = {vec4(glm::clamp(shade(point), 0.0f, 1.0f), 1), point.position.z};
        }
    }

    vec4 PixelAt(int left, int bottom) const {
        vec4 sum(0);
        for (int y = bottom; y < bottom + kSamplesPerSide; ++y) {
            for (int x = left; x < left + kSamplesPerSide; ++x) {
                sum += samples_[y * size_ + x].color;
            }
        }
        // Empty samples add nothing to the sum, so dividing by the summed alpha averages the
        // covered ones alone and keeps edges from darkening. With 3 of 9 covered, the pixel has
        // their mean colour and an alpha of 1/3.
        return sum.a > 0 ? vec4(vec3(sum) / sum.a, sum.a / (kSamplesPerSide * kSamplesPerSide)) : sum;
    }

    int size_;
    std::vector<Sample> samples_;
};

/// Centres the mesh in a square of that width.
void FitInto(Mesh& mesh, float width) {
    // Starts from a real vertex, so the mesh must have at least one.
    Engine::Bounds bounds{mesh.vertices.front().position, mesh.vertices.front().position};
    for (const Vertex& vertex : mesh.vertices) {
        bounds = bounds.Union({vertex.position, vertex.position});
    }
    // The larger of width and height decides, and one scale for all axes keeps the proportions. A
    // width of 300 samples leaves 276 for the mesh, with 12 free on either side.
    const float scale = width * (1 - 2 * kMargin) / glm::compMax(vec2(bounds.Size()));
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = (vertex.position - bounds.Center()) * scale + width / 2;
    }
}

}  // namespace

PortraitView PortraitView::Read(const Value& map) {
    map.AllowOnly({"size", "yaw", "pitch"});
    const int size = map.At("size").AsInt();
    if (size < 1 || size > kLargestPicture) {
        map.Fail(fmt::format("a picture is from 1 to {} pixels wide", kLargestPicture));
    }
    return {size, NumberOr(map, "yaw", 0), NumberOr(map, "pitch", 0)};
}

std::string RenderPortrait(const Mesh& mesh, const PortraitView& view) {
    const int samples = view.size * kSamplesPerSide;
    // The matrix on the right acts first: the model turns about its own upright axis, then tips
    // towards the eye.
    Mesh posed = mesh.Transformed(glm::rotate(glm::radians(view.pitch), vec3(1, 0, 0)) *
                                  glm::rotate(glm::radians(view.yaw), vec3(0, 1, 0)));
    // Fitted after the pose, since turning changes how wide and high the mesh appears.
    FitInto(posed, static_cast<float>(samples));

    Canvas canvas(samples);
    const float outline = kOutlinePixels * kSamplesPerSide;
    for (size_t first = 0; first < posed.indices.size(); first += 3) {
        const auto corner = [&](size_t index) { return posed.vertices[posed.indices[first + index]]; };
        canvas.Draw({corner(0), corner(1), corner(2)}, ToonShade);

        // The outline is the inside of a slightly larger model, a little further away.
        Triangle inside = {corner(0), corner(2), corner(1)};
        // The z of a unit normal is at most 1, so taking off 1.5 sets each corner at least half an
        // outline further back. The swapped corners make Draw skip the faces towards the eye, so
        // the hull shows only where it sticks out behind the model.
        for (Vertex& vertex : inside) {
            vertex.position += (vertex.normal - vec3(0, 0, 1.5f)) * outline;
        }
        // The first corner decides for the whole triangle.
        if (corner(0).outline) {
            canvas.Draw(inside, OutlineShade);
        }
    }
    const std::vector<uint8_t> png = canvas.Resolve().ToPng();
    return {png.begin(), png.end()};
}

}  // namespace Bake
