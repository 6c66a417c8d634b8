/*
 * Runs the tutorial step that points a finger at an idle coop or at the battle button. The
 * creation of the home screen and a level-up both lead to CheckCreate, which waits out a loading
 * screen, asks CheckGuide for a due step and opens the page with its id. A frame later SetUI picks
 * the target, and SetFingerPos moves the finger there and only then binds the tap. OnFinger
 * records the step, removes the page and goes on to the match panel or the battle.
 */
#include "ui/home/UIGuidePage.h"

#include "config/Lookups.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UIHelper.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerEvents.h"
#include "game/unit/UnitComponent.h"
#include "game/world/WorldEvents.h"
#include "ui/home/UIHomeUtility.h"
#include "view/TweenHelper.h"

namespace Kivo {
namespace {

constexpr int64_t kFirstMatchDelayMs = 500;
constexpr int64_t kFirstBattleDelayMs = 1500;
constexpr float kTravelSeconds = 1;

/// The idle coop with the lowest id.
Ref<Unit> FirstIdleCoop(const Scene& scene) {
    const UnitComponent& units = *scene.GetComponent<UnitComponent>();
    for (const auto& [coopID, unitID] : units.CoopEntities) {
        if (const Ref<Unit> coop = UnitComponentSystem::GetCoop(units, coopID); coop->state == UnitState::Idle) {
            return coop;
        }
    }
    return nullptr;
}

void OnReturn(const UIGuidePageComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UIGuidePage);
}

void OnFinger(UIGuidePageComponent& self) {
    const Ref<Scene> scene = self.DomainScene();
    // Recorded before the page goes and the next screen opens, because CheckGuide offers a step
    // for as long as the player's Guides lack it.
    PlayerComponentSystem::CompleteGuide(*PlayerComponentUtility::PlayerOf(self), self.guideID);
    OnReturn(self);
    if (self.guideID == GuideIDs::FirstFullMatch) {
        UIHomeUtility::ShowFullMatchUI(scene, self.coopID);
    } else {
        Game::EventSystem().Publish(EventType::EnterPVPStart{scene});
    }
}

/// The finger takes a tap only once it has arrived.
DromTask<> SetFingerPos(UIGuidePageComponent& self, Vec2 screenPoint, int64_t delayMs) {
    const Vec2 target = self.panel->ScreenToLocal(screenPoint);
    // The page keeps the token so that its destroy system can cancel it. The wait in progress then
    // gives false, and the coroutine ends without binding the tap.
    const auto timer = self.timer = MakeRef<DromCancellationToken>();
    if (!co_await TimerComponent::Instance->WaitAsync(delayMs, timer)) {
        co_return;
    }

    Ref<Engine::Tween> travel = Engine::Tweens::MoveLocal(*self.finger, Vec3(target, 0), kTravelSeconds);
    if (!co_await TweenHelper::WaitTween(std::move(travel), timer)) {
        co_return;
    }
    for (const Handle<Engine::IdleMotion>& motion : self.finger->GetComponentsInChildren<Engine::IdleMotion>()) {
        motion->SetEnabled(true);
    }
    Engine::OnClick(self.finger, self, OnFinger);
}

void SetFirstFullMatchPos(UIGuidePageComponent& self) {
    const Ref<Unit> coop = FirstIdleCoop(*self.DomainScene());
    // A frame has passed since CheckGuide found an idle coop, so it may be busy by now. The page
    // then closes without recording the step, which leaves it due for a later check.
    if (!coop) {
        OnReturn(self);
        return;
    }
    self.coopID = UnitSystem::GetCoopID(*coop);

    // The overlay blocks panning, so a finger outside the screen could never be tapped.
    const Engine::Camera& camera = *Engine::Camera::Main();
    if (!self.panel->ContainsScreenPoint(camera.WorldToScreenPoint(coop->Position()))) {
        // The offset is that of a finger dragging the ground: with the camera at x 2 and the coop
        // at x 8 it is -6, a pull of the coop toward the camera's position.
        Game::EventSystem().Publish(Events::TouchDragScreen{camera.Owner().Position() - coop->Position()});
    }
    ScreenKeys(self).Require("matchHint")->SetActive(true);
    // The screen point is worked out anew, since the drag above may have moved the camera.
    SetFingerPos(self, camera.WorldToScreenPoint(coop->Position()), kFirstMatchDelayMs).Coroutine();
}

void SetFirstPVPBattlePos(UIGuidePageComponent& self) {
    self.darkbg->SetActive(true);
    ScreenKeys(self).Require("battleHint")->SetActive(true);
    const Vec2 button =
        UIHomeComponentSystem::GetEnterBattleButton(*UIHomeUtility::GetHomeUI(self.DomainScene()))->Position();
    SetFingerPos(self, button, kFirstBattleDelayMs).Coroutine();
}

DromTask<> SetUI(UIGuidePageComponent& self) {
    co_await TimerComponent::Instance->WaitFrameAsync();
    // The frame wait carries no token, so the page may have been removed in the meantime.
    if (self.IsDisposed()) {
        co_return;
    }
    if (self.guideID == GuideIDs::FirstFullMatch) {
        SetFirstFullMatchPos(self);
    } else {
        SetFirstPVPBattlePos(self);
    }
}

using UIGuidePageEvent = ScreenCreator<UIType::UIGuidePage>;

struct UIGuidePageComponentAwakeSystem final : AwakeSystem<UIGuidePageComponent, int> {
    void Awake(UIGuidePageComponent& self, int guideID) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.panel = keys.Require<Engine::RectTransform>("Panel");
        self.finger = keys.Require("finger_circle");
        self.darkbg = keys.Require("darkbg");
        self.guideID = guideID;
        SetUI(self).Coroutine();
    }
};

struct UIGuidePageComponentDestroySystem final : DestroySystem<UIGuidePageComponent> {
    void Destroy(UIGuidePageComponent& self) override { CancelAndClear(self.timer); }
};

struct UIHomeReady_CreateGuideUI final : AEvent<Events::UIHomeCreate> {
    DromTask<> Run(Events::UIHomeCreate event) { return UIGuideHelper::CheckCreate(event.Scene); }
};

// A new level can open battles while the home screen already stands, when no UIHomeCreate would
// come to start the battle step.
struct UpdateLevel_CreateGuideUI final : AEvent<EventType::LevelUpgrade> {
    DromTask<> Run(EventType::LevelUpgrade event) { return UIGuideHelper::CheckCreate(event.CurrentScene); }
};

}  // namespace

DromTask<> UIGuideHelper::CheckCreate(Ref<Scene> domainScene) {
    // The home screen is set up under the loading screen. A finger over the title page would seem to ask for a tap
    // there, so a step waits until the farm shows.
    while (UIHelper::Get(domainScene, UIType::UILoading)) {
        if (!co_await TimerComponent::Instance->WaitFrameAsync() || domainScene->IsDisposed()) {
            co_return;
        }
    }
    // Checked after the wait, not before: the home screen may have closed meanwhile, or another
    // waiting call may have opened a page.
    if (!UIHomeUtility::GetHomeUI(domainScene) || UIHelper::Get(domainScene, UIType::UIGuidePage)) {
        co_return;
    }
    if (const auto guideID = CheckGuide(*domainScene, *PlayerComponentUtility::PlayerOf(*domainScene)->Player)) {
        co_await Create(domainScene, *guideID);
    }
}

// The match step goes first, but only while a coop is idle. A player at the battle level with
// neither step taken and no idle coop gets the battle step, and the match step on a later check.
std::optional<int> UIGuideHelper::CheckGuide(const Scene& domainScene, const Infos::Player& player) {
    if (!player.Guides.contains(GuideIDs::FirstFullMatch) && FirstFullMatch(domainScene)) {
        return GuideIDs::FirstFullMatch;
    }
    if (!player.Guides.contains(GuideIDs::FirstPvpBattle) && FirstPvpBattle(player)) {
        return GuideIDs::FirstPvpBattle;
    }
    return std::nullopt;
}

bool UIGuideHelper::FirstFullMatch(const Scene& domainScene) {
    return static_cast<bool>(FirstIdleCoop(domainScene));
}

bool UIGuideHelper::FirstPvpBattle(const Infos::Player& player) {
    // RefreshUIHome shows the battle button by this same comparison. The two must stay alike, or
    // the finger could point at a hidden button.
    return player.Level >= GlobalConfigUtility::Setup().OpenBattleLevel;
}

DromTask<> UIGuideHelper::Create(Ref<Scene> domainScene, int guideID) {
    co_await UIHelper::Create<UIGuidePageComponent>(domainScene, UIType::UIGuidePage, UILayer::High, guideID);
}

void RegisterUIGuidePage(TypeList& types) {
    types.Add<UIGuidePageEvent, UIGuidePageComponentAwakeSystem, UIGuidePageComponentDestroySystem,
              UIHomeReady_CreateGuideUI, UpdateLevel_CreateGuideUI>();
}

}  // namespace Kivo
