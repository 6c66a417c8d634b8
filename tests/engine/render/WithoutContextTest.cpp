/*
 * Checks the parts of rendering that need no window: loading a model, converting between screen
 * and world, and counting particles. For the model tests, SmallModel() gives the JSON part and
 * ToGlb() wraps it, with the numbers it refers to, into a binary glTF file in memory. The damage
 * test changes one value at a time in that same model, so each refusal can be put down to a single
 * cause.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/gltf/ModelLoader.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using WithoutContext = Testing::EngineTest;

/// A triangle on a bone that stands at x = 2, turned a quarter about y, and a clip that moves the bone.
Json SmallModel() {
    // The animation's output shares accessor 0 with the positions, so the bone moves from the
    // first corner to the second. Its times are the two floats at byte 36, after three corners of
    // 12 bytes each.
    return Json::parse(R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "skin", "mesh": 0, "skin": 0},
                  {"name": "bone", "translation": [2, 0, 0], "rotation": [0, 0.70710678, 0, 0.70710678]}],
        "skins": [{"joints": [1]}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "animations": [{"name": "Hop", "samplers": [{"input": 1, "output": 0}],
                        "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 2, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 44}], "buffers": [{"byteLength": 44}]})");
}

std::string ToGlb(const Json& model) {
    const auto bytesOf = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const auto chunk = [&](const std::string& type, const std::string& body) {
        return bytesOf(static_cast<uint32_t>(body.size())) + type + body;
    };
    // Three corners, then the times 0 and 0.5: 11 floats, the 44 bytes that the buffer declares.
    constexpr std::array<float, 11> kNumbers{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0.5f};

    std::string text = model.dump();
    // Chunks must end on a multiple of four bytes, and JSON may be padded with spaces: 45 bytes
    // become 48.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // The length is given because the type ends in a zero byte, at which a plain string literal
    // would be cut off. The 12 added below are the file header's own bytes.
    const std::string chunks = chunk("JSON", text) + chunk({"BIN\0", 4}, bytesOf(kNumbers));
    return "glTF" + bytesOf(uint32_t{2}) + bytesOf(static_cast<uint32_t>(chunks.size() + 12)) + chunks;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(WithoutContext, AModelLoadsMirroredInXWithItsBonesAndClips) {
    const Handle<GameObject> model = Instantiate(*LoadModel("Models/small", ToGlb(SmallModel())));
    EXPECT_EQ(model->name, "small");

    const std::vector<Vec3> corners = model->Find("skin")->GetComponent<SkinnedMeshRenderer>()->WorldVertices();
    // The bone's quarter turn takes (1, 0, 0) to (0, 0, -1), its position adds 2 to x, and
    // mirroring makes that (-2, 0, -1).
    ExpectNear(corners.at(0), {-2, 0, -1});
    ExpectNear(corners.at(2), {-3, 0, 0});

    const AnimationClip& clip = *model->GetComponent<ClipLibrary>()->clips.at(0);
    EXPECT_EQ(clip.length, 0.5f);
    EXPECT_EQ(clip.tracks.at(0).path, "bone");
    // Halfway between (1, 0, 0) and (0, 1, 0), with x mirrored as for the corners.
    ExpectNear(clip.tracks.at(0).Sample(0.25f), {-0.5f, 0.5f, 0});
}

TEST_F(WithoutContext, ADamagedModelIsRefused) {
    const std::pair<const char*, Json> damages[] = {
        {"/accessors/0/count", 300},
        {"/accessors/1/byteOffset", 4000},
        {"/nodes/0/mesh", 5},
        {"/nodes/1/children", {1}},
        {"/skins/0/joints", {9}},
        {"/meshes/0/primitives/0/indices", 1},
        {"/buffers/0/uri", "/etc/passwd"},
        {"/animations/0/channels/0/target/node", 7},
    };
    for (const auto& [pointer, value] : damages) {
        Json model = SmallModel();
        // Writing through a pointer also adds keys the model lacks, such as the children that make
        // the bone its own child.
        model[Json::json_pointer(pointer)] = value;
        EXPECT_ANY_THROW(LoadModel("damaged", ToGlb(model))) << pointer;
    }
    EXPECT_ANY_THROW(LoadModel("cut short", ToGlb(SmallModel()).substr(0, 100)));
}

TEST_F(WithoutContext, ScreenPointsAndWorldPointsAgree) {
    const Handle<GameObject> eye = Instantiate(
        *ReadTemplate(R"({"tag": "MainCamera", "position": [1, 30, -30], "rotation": [45, 0, 0], "Camera": {}})"));
    Camera& camera = *Camera::Main();
    for (const auto projection : {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
        camera.projection = projection;
        // From 30 up and 30 back, a pitch of 45 degrees looks straight at (1, 0, 0). It appears in
        // the middle of the screen, and z holds its distance, 30 times the root of 2.
        ExpectNear(camera.WorldToScreenPoint({1, 0, 0}), {Screen::Size() / 2.0f, 30 * std::sqrt(2.0f)});

        const Vec3 onScreen = camera.WorldToScreenPoint({2, 0, 3});
        EXPECT_TRUE(glm::all(glm::greaterThan(Vec2(onScreen), Screen::Size() / 2.0f)));
        ExpectNear(camera.ScreenToWorldPoint(onScreen), {2, 0, 3});
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // Solves origin.y + t * direction.y = 0 to find where the ray meets the ground.
        ExpectNear(ray.At(-ray.origin.y / ray.direction.y), {2, 0, 3});
    }

    eye->SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(WithoutContext, ParticlesRunTheirCourseAndStartOverWhenShownAgain) {
    const Handle<GameObject> effect = Instantiate(
        *ReadTemplate(R"({"ParticleSystem": {"delay": 0.5, "duration": 1, "burst": 5, "rate": 10, "lifetime": 2}})"));
    const ParticleSystem& particles = *effect->GetComponent<ParticleSystem>();
    RunFor(450);
    EXPECT_EQ(particles.ParticleCount(), 0);
    RunFor(1500);
    // At 1.95 seconds emission has run its course from 0.5 to 1.5: the burst of 5 and 10 more at
    // the rate. The first of them last until 2.5.
    EXPECT_EQ(particles.ParticleCount(), 15);
    RunFor(2000);
    EXPECT_FALSE(particles.IsPlaying());

    effect->SetActive(false);
    effect->SetActive(true);
    RunFor(550);
    // Only 0.05 seconds past the delay, so the burst is out but the first particle of the rate,
    // due after 0.1, is not.
    EXPECT_EQ(particles.ParticleCount(), 5);
}

}  // namespace
}  // namespace Engine
