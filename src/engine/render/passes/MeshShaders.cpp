/*
 * Puts together the GLSL for a pair of pass and skinning and keeps each shader for later calls.
 * Get joins a prelude of defines and shared toon functions, a common vertex head and the bodies
 * that SourcesOf picks. The order matters: the defines size the matrix array and choose the
 * skinning branch in the head, and the bodies call functions declared before them.
 */
#include "engine/render/passes/MeshShaders.h"

#include <map>

#include <fmt/format.h>

namespace Engine::MeshShaders {
namespace {

// The toon look works directly on sRGB values. uEye.w is 0 for an orthographic view, whose xyz then points at the eye.
constexpr const char* kShared = R"(
uniform vec4 uEye;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uToKey;
uniform vec4 uKey;
uniform vec3 uToBounce;
uniform vec3 uBounce;

vec3 ToEye(vec3 position) { return normalize(uEye.xyz - position * uEye.w); }

vec3 Tint(vec3 color, float glow) { return color * mix(uColor.rgb, vec3(1), glow); }

vec3 Toon(vec3 C, vec3 n, vec3 v, vec3 surface, float sun) {
    float ao = surface.x, gloss = surface.y, glow = surface.z;
    sun *= uKey.w;

    float lit = smoothstep(-.35, .80, dot(n, uToKey)) * mix(.2, 1., sun) * ao;
    vec3 cool = mix(vec3(.90, .78, .86), vec3(.60, .77, .92), clamp(5. * (C.g - C.r), 0., 1.));
    vec3 shade = C * mix(vec3(1), C, .4) * cool * mix(.8, 1., ao) + vec3(0, 0, .03);
    vec3 color = mix(shade, C * uKey.rgb, lit) + C * uBounce * max(dot(n, uToBounce), 0.) * ao;

    float edge = 1. - max(dot(n, v), 0.);
    color += mix(C, vec3(.9, .95, 1), .6) * (edge * edge * edge * .45 * ao * min(4. * gloss, 1.) * (.6 + .4 * n.y));

    float h = max(dot(n, normalize(uToKey + v)), 0.);
    float h2 = h * h, h4 = h2 * h2, h14 = h4 * h4 * h4 * h2;
    color = mix(color, vec3(1), sun * gloss * (.35 * h14 + .7 * gloss * smoothstep(.965, .985, h)));
    return mix(color, C, glow) + uEmission;
})";

// Each vertex main calls Place first, as it fills position, scaledNormal and gl_Position. Blended
// matrices are divided by the sum of the weights, so weights of (.6, .2, 0, 0) act as .75 and .25;
// the sum must not be zero. The invariant qualifier lets passes that compute gl_Position alike
// agree on depth.
constexpr const char* kVertexHead = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aSurface;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uViewProjection;
uniform mat4 uToWorld[MATRICES];
invariant gl_Position;

vec3 position;
vec3 scaledNormal;  // As long as the object's scale.

void Place() {
#if BONES_PER_VERTEX == 0
    mat4 toWorld = uToWorld[0];
#elif BONES_PER_VERTEX == 1
    mat4 toWorld = uToWorld[int(aJoints.x)];
#else
    mat4 toWorld = uToWorld[int(aJoints.x)] * aWeights.x + uToWorld[int(aJoints.y)] * aWeights.y +
                   uToWorld[int(aJoints.z)] * aWeights.z + uToWorld[int(aJoints.w)] * aWeights.w;
    toWorld /= dot(aWeights, vec4(1));
#endif
    position = (toWorld * vec4(aPosition, 1)).xyz;
    scaledNormal = mat3(toWorld) * aNormal;
    gl_Position = uViewProjection * vec4(position, 1);
})";

// Lights the vertices and interpolates the result. The sun is 1, since this pass reads no shadow
// map.
constexpr const char* kToonVertex = R"(
out vec3 vColor;
void main() {
    Place();
    vColor = Toon(Tint(aColor.rgb, aSurface.z), normalize(scaledNormal), ToEye(position), aSurface.xyz, 1.);
})";

// Back faces, pushed out along the normal and away from the eye.
constexpr const char* kOutlineVertex = R"(
uniform float uOutlineWidth;
uniform vec4 uOutlineColor;
out vec3 vColor;
void main() {
    Place();
    position += (scaledNormal - ToEye(position) * (1.5 * length(scaledNormal))) * (uOutlineWidth * aSurface.w);
    gl_Position = uViewProjection * vec4(position, 1);
    vec3 C = aColor.rgb * uColor.rgb;
    vColor = mix(mix(C * C * vec3(.55, .42, .48), vec3(.24, .13, .24), .4), uOutlineColor.rgb, uOutlineColor.a);
})";

// Serves the outline too, so an outline is as transparent as its material's `_Color`.
constexpr const char* kColorFragment = R"(
in vec3 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor, uColor.a); })";

// The normal goes out at any length; bodies that use it normalize it, because interpolation
// changes its length anyway.
constexpr const char* kSurfaceVertex = R"(
out vec3 vPosition;
out vec3 vNormal;
out vec4 vColor;
out vec3 vSurface;
void main() {
    Place();
    vPosition = position;
    vNormal = scaledNormal;
    vColor = aColor;
    vSurface = aSurface.xyz;
})";

// Has no main: a body such as kToonFragment is appended, and not every body uses all of these
// inputs.
constexpr const char* kSurfaceFragmentHead = R"(
in vec3 vPosition;
in vec3 vNormal;
in vec4 vColor;
in vec3 vSurface;
out vec4 oColor;

vec4 ToonPixel(vec3 n, float sun) {
    return vec4(Toon(Tint(vColor.rgb, vSurface.z), n, ToEye(vPosition), vSurface, sun), uColor.a);
})";

constexpr const char* kToonFragment = "void main() { oColor = ToonPixel(normalize(vNormal), 1.); }";

// Maps -1..1 to 0..1 and averages four taps, each 1.3 texels off in both directions; three fully
// lit taps of four give .75. The push of .03 along the normal helps to keep a surface from shading
// itself. Points beyond the map on any axis count as sunlit, since the map holds nothing for them.
constexpr const char* kShadowFragment = R"(
uniform sampler2DShadow uShadowMap;
uniform mat4 uToShadowMap;
void main() {
    vec3 n = normalize(vNormal);
    vec3 spot = (uToShadowMap * vec4(vPosition + n * .03, 1)).xyz * .5 + .5;
    vec2 tap = vec2(1.3, -1.3) / float(SHADOW_MAP_SIZE);
    float sun = texture(uShadowMap, spot + vec3(tap.xx, 0)) + texture(uShadowMap, spot + vec3(tap.xy, 0)) +
                texture(uShadowMap, spot + vec3(tap.yx, 0)) + texture(uShadowMap, spot + vec3(tap.yy, 0));
    bool outside = any(greaterThan(abs(spot - .5), vec3(.5)));
    oColor = ToonPixel(n, outside ? 1. : sun / 4.);
})";

constexpr const char* kUnlitFragment = "void main() { oColor = vColor * uColor; }";

// The limit of .999 keeps edge at .001 or more, so pow never gets a zero base. With a sharpness of
// 1, a surface facing the eye has about .6 of the alpha, a dot product of .5 gives .8, and the
// silhouette has all of it.
constexpr const char* kRimFragment = R"(
uniform float uRimSharpness;
void main() {
    float edge = 1. - clamp(dot(normalize(vNormal), ToEye(vPosition)), 0., .999);
    oColor = vec4(uColor.rgb, uColor.a * mix(.6, 1., pow(edge, uRimSharpness)));
})";

struct Sources {
    const char* name;
    std::string vertex;
    std::string fragment;
};

Sources SourcesOf(Pass pass) {
    const std::string surfaceFragment = kSurfaceFragmentHead;
    switch (pass) {
        case Pass::ToonPerVertex:
            return {"toon per vertex", kToonVertex, kColorFragment};
        case Pass::ToonPerPixel:
            return {"toon", kSurfaceVertex, surfaceFragment + kToonFragment};
        case Pass::ToonWithShadows:
            return {"toon with shadows", kSurfaceVertex, surfaceFragment + kShadowFragment};
        case Pass::Outline:
            return {"outline", kOutlineVertex, kColorFragment};
        case Pass::Unlit:
            return {"unlit", kSurfaceVertex, surfaceFragment + kUnlitFragment};
        case Pass::Rim:
            return {"rim", kSurfaceVertex, surfaceFragment + kRimFragment};
        case Pass::Depth:
            break;
    }
    // Depth comes from gl_Position alone, so the fragment main can be empty.
    return {"depth", "void main() { Place(); }", "void main() {}"};
}

// Rigid counts as static because its one bone is picked before the upload: both give 0 bones and 1
// matrix. Blended gives 4 and kMaxBones.
std::string Defines(Mesh::Skinning skinning) {
    const bool isStatic = skinning == Mesh::Skinning::None || skinning == Mesh::Skinning::Rigid;
    const int bonesPerVertex = skinning == Mesh::Skinning::Blended ? 4 : 1;
    return fmt::format("#define BONES_PER_VERTEX {}\n#define MATRICES {}\n#define SHADOW_MAP_SIZE {}\n",
                       isStatic ? 0 : bonesPerVertex, isStatic ? 1 : Mesh::kMaxBones, kShadowMapSize);
}

}  // namespace

Gpu::Shader& Get(Pass pass, Mesh::Skinning skinning) {
    static std::map<std::pair<Pass, Mesh::Skinning>, Gpu::Shader> shaders;
    const std::pair key(pass, skinning);
    if (!shaders.contains(key)) {
        const Sources sources = SourcesOf(pass);
        // Built in place on the first request. A std::map does not move its nodes, so references
        // returned earlier stay good as shaders are added. Nothing is compiled until Use.
        shaders.try_emplace(key, sources.name, kVertexHead + sources.vertex, sources.fragment,
                            Defines(skinning) + kShared);
    }
    return shaders.at(key);
}

}  // namespace Engine::MeshShaders
