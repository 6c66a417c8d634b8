/*
 * Plays clips on a small rig and reads the position of one bone to find out which state is active
 * and how far it has run. Parameters, triggers and direct calls choose the state, and simulated
 * time moves it on. The main clip moves the bone 10 units in one second, so x divided by 10 is the
 * time within the clip. A last test compares two ways of finding a key in a track and needs no
 * rig.
 */
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// Fades are off so that a change of state shows at once. "Idle" names no clip and uses the one
// with its own name. The other states share "Slide" and differ only in speed, conditions and what
// follows them.
constexpr const char* kController = R"({"model": "rig", "fade": 0, "states": [
    {"name": "Idle", "loop": true, "when": {"State": 0}},
    {"name": "Walk", "clip": "Slide", "loop": true, "when": {"State": 1}},
    {"name": "Run", "clip": "Slide", "loop": true, "speed": 2, "when": {"State": 1, "State1": 101}},
    {"name": "Attack", "clip": "Slide", "triggers": ["Peck"]},
    {"name": "Stumble", "clip": "Slide", "next": "Die"},
    {"name": "Die", "clip": "Slide", "hold": true}]})";

/// The bone rests at x = -1. "Slide" takes it from 0 to 10 in a second, and "Idle" leaves it alone.
class Animation : public Testing::EngineTest {
protected:
    // The rig has to be registered before the controller is read, because reading it checks the
    // clips that its states name against the rig's library.
    Animation() {
        const auto idle = MakeRef<AnimationClip>();
        idle->name = "Idle";
        const auto slide = MakeRef<AnimationClip>();
        slide->name = "Slide";
        slide->length = 1;
        slide->tracks = {{.path = "Hips/Bone", .times = {0, 1}, .values = {Vec4(0), Vec4(10, 0, 0, 0)}}};

        const Ref<GameObject> rig = GameObject::CreateOutsideScene("rig");
        rig->AddComponent<ClipLibrary>()->clips = {idle, slide};
        Assets::Add("rig", MakeRef<Template>(rig));
        Assets::Add("controller", ReadController(kController));

        // Two bones have the path "Hips/Bone", and the one under "Slot" comes first in the tree.
        // The tests watch the one under "Avatar", so they fail if the animator drives the other.
        const Handle<GameObject> model =
            Instantiate(*ReadTemplate(R"({"Animator": {"controller": "controller"}, "children": [
            {"name": "Slot", "children": [{"name": "Part", "children": [{"name": "Hips", "children": [{"name": "Bone"}]}]}]},
            {"name": "Avatar", "children": [{"name": "Hips", "children": [{"name": "Bone", "position": [-1, 0, 0]}]}]}]})"));
        animator = model->GetComponent<Animator>();
        bone = model->Find("Avatar/Hips/Bone");
    }

    // Fills the controller from JSON with the reader for content, so bad references throw here and
    // not later during play.
    static Ref<AnimatorController> ReadController(const char* text) {
        const Json json = Json::parse(text);
        const auto controller = MakeRef<AnimatorController>();
        FieldValue(json, Assets::Links()).Read(*controller);
        return controller;
    }

    float BoneAfter(int milliseconds) {
        RunFor(milliseconds);
        return bone->LocalPosition().x;
    }

    Handle<Animator> animator;
    Handle<GameObject> bone;
};

TEST_F(Animation, ParametersChooseTheStateThatFitsBestWithoutRestartingIt) {
    animator->SetInteger("State", 1);
    // 1.25 s into a looping clip of one second is 0.25 s into its second round.
    EXPECT_NEAR(BoneAfter(1250), 2.5, 0.01);
    // "Run" needs 101, so "Walk" still fits best. It goes on from 0.25 to 0.5 s, and x = 5 shows
    // that setting the parameter did not restart it.
    animator->SetInteger("State1", 2);
    EXPECT_NEAR(BoneAfter(250), 5, 0.01);
    // Now both conditions of "Run" hold, and it wins over "Walk", which has only one. It starts
    // from 0 at double speed: 0.1 s * 2 * 10 = 2.
    animator->SetInteger("State1", 101);
    EXPECT_NEAR(BoneAfter(100), 2, 0.01);
    EXPECT_EQ(animator->CurrentState(), "Run");

    // No state asks for 9, and the bone goes back to its rest position.
    animator->SetInteger("State", 9);
    EXPECT_EQ(BoneAfter(20), -1);
}

TEST_F(Animation, AOneShotPlaysToItsEndAndThenTakesThePoseOfThatMoment) {
    animator->SetTrigger("Peck");
    // Set while the attack plays. It does not cut the attack short but decides which state
    // follows.
    animator->SetInteger("State", 1);
    RunFor(950);
    EXPECT_EQ(animator->CurrentState(), "Attack");
    RunFor(100);
    EXPECT_EQ(animator->CurrentState(), "Walk");
}

TEST_F(Animation, AHeldStateStaysUntilAnotherIsPlayed) {
    animator->Play("Stumble");
    // "Stumble" takes one second and leads to "Die", which reaches its end at 2 s and stays there.
    RunFor(2500);
    // Would lead to "Walk" from an ordinary state, but a held one ignores the parameters.
    animator->SetInteger("State", 1);
    EXPECT_EQ(BoneAfter(500), 10);
    EXPECT_EQ(animator->CurrentState(), "Die");

    const Testing::ExpectedLog log;
    // An unknown state is reported and otherwise ignored; the next call works as usual.
    animator->Play("Moonwalk");
    EXPECT_EQ(log.warnings.size(), 1);
    animator->Play("Idle");
    EXPECT_EQ(BoneAfter(100), -1);
}

TEST_F(Animation, ItRunsAtItsSpeedOnGameTimeAndFadesFromWhatIsShown) {
    animator->Play("Die");
    animator->speed = 0.5f;
    Time::SetTimeScale(2);
    // Half a second at time scale 2 is one second of game time, and at speed 0.5 that is half the
    // clip.
    EXPECT_NEAR(BoneAfter(500), 5, 0.01);

    animator->CrossFade("Idle", 1);
    // The fade runs at the animator's speed too, so it is half done: halfway from the 5 on screen
    // to the rest at -1 is 2. Had "Die" gone on playing beneath the fade, the result would be
    // higher.
    EXPECT_NEAR(BoneAfter(500), 2, 0.01);
    Time::SetTimeScale(0);
    EXPECT_NEAR(BoneAfter(500), 2, 0.01);
}

TEST_F(Animation, EachPropertyOfABoneFollowsItsOwnChannelAndWhatNoneMovesStays) {
    const Quat quarter = FromEuler({0, 90, 0});
    const auto turn = MakeRef<AnimationClip>();
    turn->name = "Turn";
    turn->length = 1;
    // A track without a property moves the position. The one for "Nowhere" has no bone to act on
    // and must do no harm.
    turn->tracks = {{.path = "Hips/Bone", .times = {0}, .values = {Vec4(4, 0, 0, 0)}},
                    {.path = "Nowhere", .times = {0}, .values = {Vec4(7, 0, 0, 0)}},
                    {.path = "Hips/Bone",
                     .property = AnimationClip::Property::Rotation,
                     .times = {0},
                     .values = {Vec4(quarter.x, quarter.y, quarter.z, quarter.w)}}};
    // Added to the template's library before the new controller is read, since a state whose clip
    // is missing would be refused.
    Assets::Load<Template>("rig")->Root().GetComponent<ClipLibrary>()->clips.push_back(turn);
    animator->controller = ReadController(R"({"model": "rig", "fade": 0, "states": [
        {"name": "Idle", "loop": true}, {"name": "Turn", "loop": true}]})");
    // No clip has a scale track, so this value has to survive every state and fade below.
    bone->SetLocalScale(Vec3(2));

    animator->CrossFade("Turn", 1);
    // Halfway from the rest at -1 to 4 is 1.5, and the rotation is likewise at 45 of its 90
    // degrees.
    EXPECT_NEAR(BoneAfter(500), 1.5, 0.01);
    EXPECT_NEAR(glm::angle(bone->LocalRotation()), glm::radians(45.0f), 0.01);
    EXPECT_EQ(bone->LocalScale(), Vec3(2));

    RunFor(600);
    EXPECT_EQ(bone->LocalPosition(), Vec3(4, 0, 0));
    EXPECT_NEAR(glm::angle(bone->LocalRotation()), glm::radians(90.0f), 0.01);
    animator->Play("Idle");
    // What the last clip moved returns to rest, but the scale set by hand is not reset.
    EXPECT_EQ(BoneAfter(20), -1);
    EXPECT_EQ(bone->LocalRotation(), kNoRotation);
    EXPECT_EQ(bone->LocalScale(), Vec3(2));
}

TEST_F(Animation, AControllerThatNamesWhatIsNotThereIsRefused) {
    // The three cases are a state whose clip is not in the rig, a next state that does not exist,
    // and no states at all.
    EXPECT_THROW(ReadController(R"({"model": "rig", "states": [{"name": "Moonwalk"}]})"), ContentError);
    EXPECT_THROW(ReadController(R"({"model": "rig", "states": [{"name": "Idle", "next": "Gone"}]})"), ContentError);
    EXPECT_THROW(ReadController(R"({"model": "rig", "states": []})"), ContentError);
}

// The guess at an evenly spaced key must find what the search finds, to the bit, wherever the keys really lie.
TEST(AnimationTrack, AGuessedKeySamplesExactlyAsTheSearchDoes) {
    std::vector<float> even;
    for (int frame = 0; frame <= 108; ++frame) {
        // Keys at 30 frames a second with the rounding that comes from dividing, so their spacing
        // is only nearly even.
        even.push_back(3.6f * (static_cast<float>(frame) / 108.0f));
    }
    // Besides the even keys: a single one, two, uneven ones, three at the same time, and a track
    // that starts below zero.
    const std::vector<std::vector<float>> keyTimes = {
        even, {0.5f}, {0, 1}, {0, 0.1f, 0.15f, 2, 2.01f, 3.6f}, {0.2f, 0.2f, 0.2f, 1}, {-1, -0.5f, 0, 0.5f}};

    for (const std::vector<float>& times : keyTimes) {
        for (const bool stepped : {false, true}) {
            AnimationClip::Track searched{.stepped = stepped, .times = times};
            for (std::size_t key = 0; key < times.size(); ++key) {
                // The values grow unevenly from key to key, so taking the wrong pair of keys
                // changes the result.
                searched.values.emplace_back(static_cast<float>(key), static_cast<float>(key * key), 0, 1);
            }
            AnimationClip::Track guessed = searched;
            // Only the copy gets the guess, so any difference between the two comes from it.
            guessed.GuessSpacing();

            std::vector<float> probes = {-2, 5, std::numeric_limits<float>::infinity()};
            for (const float time : times) {
                // Rounding can put the guess one key off right at a key, hence the nearest float
                // on either side as well.
                probes.insert(probes.end(), {time, std::nextafter(time, -10.0f), std::nextafter(time, 10.0f)});
            }
            for (float time = -0.05f; time < 3.7f; time += 0.0071f) {
                probes.push_back(time);
            }
            for (const float time : probes) {
                // Compared without a tolerance, as the guess may save time but not change a single
                // bit.
                EXPECT_EQ(guessed.Sample(time), searched.Sample(time)) << "at " << time << " of " << times.size();
            }
        }
    }
}

}  // namespace
}  // namespace Engine
