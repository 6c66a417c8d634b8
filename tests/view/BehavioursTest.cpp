/*
 * Checks three view behaviours by driving them as the running game would: a coin through trigger
 * volumes, models through finger events, and the frame rate overlay through its buttons and
 * toggles. Physics and input take effect in ticks, so most steps change something, tick, and then
 * look.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "view/ViewTest.h"
#include "view/behaviours/CoinAutoDelete.h"
#include "view/behaviours/RotateAndScale.h"
#include "view/behaviours/UIFpsDebug.h"

namespace Kivo {
namespace {

using Behaviours = ViewTest;
using Engine::AntiAliasingMode;
using Engine::TouchPhase;

TEST_F(Behaviours, ACoinIsCaughtOnlyByACatcherAndOnlyOnceItHasLeftTheFountain) {
    const auto volume = ReadTemplate(R"({"BoxCollider": {"isTrigger": true}})");
    const Handle<GameObject> catcher = Engine::Instantiate(*volume);
    // A second trigger away from the origin that is not among the coin's catchers, so touching it
    // must not count.
    Engine::Instantiate(*volume)->SetPosition({5, 0, 0});
    const Handle<GameObject> coin =
        Engine::Instantiate(*ReadTemplate(R"({"SphereCollider": {}, "CoinAutoDelete": {}})"));
    int caught = 0;
    CoinAutoDelete& behaviour = *coin->GetComponent<CoinAutoDelete>();
    behaviour.autoHolds = {catcher};
    behaviour.onHold = [&] { ++caught; };

    // The coin starts inside the catcher while its behaviour is not yet enabled, and this contact
    // must not count. Only the return to the origin, after it has been elsewhere, makes it 1.
    Tick();
    behaviour.enable = true;
    coin->SetPosition({5, 0, 0});
    Tick();
    EXPECT_EQ(caught, 0);
    coin->SetPosition({});
    Tick();
    EXPECT_EQ(caught, 1);
}

TEST_F(Behaviours, OneFingerTurnsAModelAndTwoPinchItButNeverAway) {
    const Handle<GameObject> byTouches = GameObject::Create("by touches");
    byTouches->AddComponent<ScaleAndRotate>();
    const Handle<GameObject> byDrags = GameObject::Create("by drags");
    const auto area = ReadTemplate(
        R"({"Canvas": {}, "RectTransform": {}, "children": [{"RectTransform": {}, "UIRotateAndScale": {}}]})");
    Engine::Instantiate(*area)->GetComponentInChildren<UIRotateAndScale>()->target = byDrags;
    const auto finger = [&](int id, TouchPhase phase, float x) {
        Engine::Input::Push(Engine::Input::FingerEvent{phase, {x, 500}, id});
        // One tick for each event, so each movement is handled separately.
        Tick();
    };
    const auto reset = [&] {
        byTouches->SetLocalPose({}, Engine::kNoRotation, Vec3(1));
        byDrags->SetLocalPose({}, Engine::kNoRotation, Vec3(1));
    };

    // A finger travels a little before it counts as a drag.
    finger(0, TouchPhase::Began, 20);
    finger(0, TouchPhase::Moved, 70);
    // Resets the pose once the drag is under way, so only the next step is measured: from 70 to
    // 100 is 30, which turns the model to 360 - 30 = 330 degrees.
    reset();
    finger(0, TouchPhase::Moved, 100);
    for (const auto& model : {byTouches, byDrags}) {
        EXPECT_NEAR(Engine::ToEuler(model->Rotation()).y, 330, 0.01) << model->name;
    }

    finger(1, TouchPhase::Began, 250);
    finger(1, TouchPhase::Moved, 300);
    reset();
    // Finger 0 rests at 100, so the gap grows from 200 to 250, and 50 more gives a scale of 1.5.
    // Closing it to 120 in the next step would take off far more than that, and the scale is
    // expected to stay at 1.5.
    finger(1, TouchPhase::Moved, 350);
    finger(1, TouchPhase::Moved, 220);
    for (const auto& model : {byTouches, byDrags}) {
        EXPECT_NEAR(model->LocalScale().x, 1.5, 0.001) << model->name;
    }
}

TEST_F(Behaviours, TheFrameRateOverlayOpensOnTheFifthTapAndSwitchesAntiAliasing) {
    UIFpsDebug& overlay = *Engine::Instantiate(*Engine::Assets::Require<Engine::Template>("Debug/FpsOverlay"))
                               ->GetComponent<UIFpsDebug>();
    Tick();
    LoadFarm();
    Tick();
    const auto panel = overlay.msaa->Owner().Parent()->GetComponent<Engine::RectTransform>();
    for (int tap = 1; tap <= 6; ++tap) {
        overlay.button->Click();
        // The panel sits at zero after the fifth tap only; the sixth sends it away again.
        EXPECT_EQ(panel->AnchoredPosition() == Vec2(0), tap == 5) << tap;
    }

    overlay.msaaSubs.at(2)->SetOn(true);
    EXPECT_EQ(Engine::Quality::Current().multisamples, 4);
    overlay.msaa->SetOn(false);
    EXPECT_EQ(Engine::Quality::Current().multisamples, 0);

    // A reference, so the checks below see what the toggles have changed.
    const Engine::AntiAliasing& filter = Engine::Camera::Main()->antiAliasing;
    overlay.fxaa->SetOn(true);
    overlay.fxaaSub0->SetOn(true);
    overlay.smaa->SetOn(true);
    overlay.smaaSubs.at(1)->SetOn(true);
    // Turning on the second filter replaces the first and switches its toggle off, but the fast
    // mode chosen for the first stays set.
    EXPECT_EQ(filter.mode, AntiAliasingMode::Morphological);
    EXPECT_TRUE(filter.fastMode);
    EXPECT_EQ(filter.quality, 1);
    EXPECT_FALSE(overlay.fxaa->IsOn());
}

}  // namespace
}  // namespace Kivo
