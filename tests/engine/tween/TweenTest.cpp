/*
 * Runs tweens, sequences, paths and timelines frame by frame and compares positions and callbacks
 * at chosen moments. The expected values rest on 60 ticks to a second of game time, so Tick(30) is
 * half of a one-second tween. The last test needs no engine and checks the formula parser alone.
 */
#include "engine/core/Time.h"
#include "engine/tween/Formula.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TweenTest : public Testing::EngineTest {
protected:
    // Records the two endings in the order they arrive; a tween that runs out gives both, one cut
    // off gives just "kill".
    void Watch(Tween& tween) {
        tween.OnComplete([this] { calls.push_back("complete"); }).OnKill([this] { calls.push_back("kill"); });
    }

    Handle<GameObject> object = GameObject::Create("object");
    std::vector<std::string> calls;
};

TEST_F(TweenTest, EasesOutInGameTimeAndEndsExactly) {
    const Ref<Tween> tween = Tweens::Move(*object, {8, 0, 0}, 1);
    Watch(*tween);

    Tick(30);
    // Half the time covers 1 - 0.5 * 0.5 = 0.75 of the way, which is 6 of 8.
    EXPECT_NEAR(object->Position().x, 6, 1e-4);
    Time::SetTimeScale(0);
    Tick(100);
    Time::SetTimeScale(2);
    // At double speed 14 ticks count as 28, so 58 of 60 are used and the next tick ends it.
    Tick(14);
    EXPECT_TRUE(tween->IsActive());
    Tick();

    EXPECT_EQ(object->Position(), Vec3(8, 0, 0));
    // It has already ended, so this must not report a second "kill".
    tween->Kill();
    EXPECT_THAT(calls, ElementsAre("complete", "kill"));
}

TEST_F(TweenTest, DiesWithItsTarget) {
    Watch(*Tweens::Scale(*object, Vec3(2), 1));
    Watch(*Tweens::Sequence({Tweens::MoveLocalY(*object, 1, 1), Tweens::MoveLocalY(*object, 0, 1)}));
    Tick(5);

    object->DestroyImmediate();
    Tick(200);

    EXPECT_THAT(calls, ElementsAre("kill", "kill"));
}

TEST_F(TweenTest, EachStepOfASequenceStartsWhereTheLastOneEnded) {
    double number = 0;
    // 16,777,217 is 2^24 + 1, which a float cannot hold, so the number has to travel as a double.
    Watch(*Tweens::Sequence({Tweens::Move(*object, {4, 0, 0}, 0.5f), Tweens::Move(*object, {4, 4, 0}, 0.5f),
                             Tweens::Number(*object, 16'777'217, 16'777'217, 0.3f, [&](double n) { number = n; })}));

    // 0.75 seconds is halfway through the second step: 0.75 of 4 gives y = 3.
    Tick(45);
    EXPECT_EQ(object->Position().x, 4);
    EXPECT_NEAR(object->Position().y, 3, 1e-4);
    EXPECT_EQ(number, 0);
    Tick(20);
    EXPECT_EQ(number, 16'777'217);
    Tick(13);
    EXPECT_THAT(calls, ElementsAre("complete", "kill"));
}

TEST_F(TweenTest, APathPassesItsWayPointsAtConstantSpeed) {
    Tweens::Path(*object, {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}}, 1, 10, PathFacing::AlongPath)->SetEase(Ease::Linear);

    Tick(30);
    EXPECT_LT(glm::distance(object->Position(), Vec3(2, 2, 0)), 0.01f);
    EXPECT_GT(object->Forward().x, 0.9f);
    Tick(30);
    EXPECT_EQ(object->Position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, ATimelineShowsEachObjectDuringItsClip) {
    const auto show = Instantiate(*ReadTemplate(R"({
        "Timeline": {"duration": 1, "clips": [{"object": "flash", "start": 0.25, "duration": 0.5}]},
        "children": [{"name": "flash"}]})"));

    // Looks at 0, 20, 40 and 60 ticks; the clip covers ticks 15 to 45.
    for (const bool shown : {false, true, true, false}) {
        EXPECT_EQ(show->Find("flash")->IsActiveSelf(), shown);
        Tick(20);
    }
}

TEST(Formula, ReadsParametersInAnyScriptAndCountsUnsetOnesAsZero) {
    Formula formula("自身攻击力*1.5 + max(目标最大生命值, 2) - level");
    formula.Set("自身攻击力", 10);
    formula.Set("unknown", 99);

    // 10 * 1.5 + max(0, 2) - 0 = 17; the name the formula does not use is ignored.
    EXPECT_EQ(formula.Evaluate(), 17);
    EXPECT_EQ(formula.Parameters().size(), 3u);
    for (const char* broken : {"", "1 +", "(2", "1, 2", "{0}", "50%"}) {
        EXPECT_THROW(Formula{broken}, FormulaError) << broken;
    }
}

}  // namespace
}  // namespace Engine
