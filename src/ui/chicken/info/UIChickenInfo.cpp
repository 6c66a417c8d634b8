/*
 * Runs the screen of one chicken from opening to closing. Create leads to Awake, which looks the
 * chicken up, and to SetUI, which binds the buttons, prepares the panels and draws everything
 * through RefreshUI. The arrows replace `hero` and draw again, while `houseFlag` keeps its value
 * from Awake and decides which chickens Browse accepts. Update drives the pages and the turning
 * model every frame, and a timer redraws the appoint button each second until Destroy cancels it.
 */
#include "ui/chicken/info/UIChickenInfo.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/screen/UIHelper.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/unit/UnitComponent.h"
#include "ui/chicken/info/ChickenActions.h"
#include "ui/chicken/info/Family.h"
#include "ui/chicken/info/InfoPages.h"
#include "ui/chicken/widgets/PartCells.h"
#include "ui/common/MyButton.h"
#include "ui/common/UITopBar.h"
#include "view/behaviours/RotateAndScale.h"
#include "view/cells/UITextHelper.h"
#include "view/unit/TouchEvents.h"

namespace Kivo {
namespace UIChickenInfoComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;

constexpr int64_t kRefreshMs = 1000;
/// Degrees a frame, for each second that an arrow has been turning the model.
constexpr double kTurnSpeed = 0.1;

// The touch component gets whatever Show3D returns, each time. Otherwise it would keep the former
// chicken's model as its target after Browse.
void Show3D(UIChickenInfoComponent& self) {
    KeysOf(*self.hero3D->ui).Require<UIRotateAndScale>("touch")->target = self.hero3D->Show3D(*self.hero, true);
}

// Joins the texts of the chicken's word ids in their order, with nothing between them. An id
// without a config is left out, and no ids give an empty text.
void SetHeroDesc(const UIChickenInfoComponent& self) {
    std::string description;
    for (const int wordID : self.hero->Desc) {
        if (const auto word = RandomWordsConfigUtility::GetConfig(wordID)) {
            description += Language::GetString(word->GId);
        }
    }
    SetText(ScreenKeys(self).Require("introduce"), description);
}

// Draws everything from `hero`, so code that replaces it has to call this afterwards, as Browse
// does.
void RefreshUI(UIChickenInfoComponent& self) {
    const Engine::ReferenceCollector& keys = ScreenKeys(self);
    Show3D(self);
    SetText(keys.Require("name"), UITextHelper::GetHeroName(*self.hero));
    SetText(keys.Require("power"), self.hero->TotalFight);
    SetHeroDesc(self);
    SetAttributes(self);
    SetFamily(self);
    SetHouseState(self);
    SetMatchState(self);
    SetLockState(self);
    keys.Require("battleing")->SetActive(HeroUtility::IsBattle(*self.hero));
    PartCells::Show(*PlayerOf(self), keys, *self.hero);
}

void ShowSceneLight(const UIChickenInfoComponent& self, bool show) {
    for (const Handle<GameObject>& light : {self.lowLight, self.mainLight}) {
        // A light that was not found when the screen opened is an empty handle, and is passed
        // over.
        if (light) {
            light->SetActive(show);
        }
    }
}

/// Goes on to the nearest chicken that lives where the first one did. It gives up after one lap, because the shown
/// chicken may have left the record, and then the way never comes back to it.
void Browse(UIChickenInfoComponent& self, bool toLeft) {
    const Ref<PlayerComponent> player = PlayerOf(self);
    const auto neighbourOf = toLeft ? PlayerComponentSystem::PreHero : PlayerComponentSystem::NextHero;
    Ref<Infos::Hero> hero = self.hero;
    // If A and C live outside and B is housed, a step right from A passes B and shows C. Without C
    // the way comes round to A, and the screen stays as it is.
    for (size_t step = 0; step < player->Player->Heros.size(); ++step) {
        hero = neighbourOf(*player, hero->Id);
        if (!hero || hero == self.hero) {
            return;
        }
        if (HeroUtility::IsHousing(*hero) == self.houseFlag) {
            self.hero = hero;
            RefreshUI(self);
            return;
        }
    }
}

void StartTurning(UIChickenInfoComponent& self, bool toLeft) {
    self.isStart = true;
    self.isLeft = toLeft;
    self.LastTime = Engine::Time::GameTime();
}

void OnLongUp(UIChickenInfoComponent& self) {
    self.isStart = false;
}

/// A tap browses; holding turns the model.
void BindArrow(UIChickenInfoComponent& self, std::string_view key, bool toLeft) {
    MyButton& arrow = *ScreenKeys(self).Require<MyButton>(key);
    arrow.onClick.Add(Engine::Bound(self, [toLeft](UIChickenInfoComponent& info) { Browse(info, toLeft); }));
    arrow.onLongPress.Add(Engine::Bound(self, [toLeft](UIChickenInfoComponent& info) { StartTurning(info, toLeft); }));
    arrow.onClickUp.Add(Engine::Bound(self, OnLongUp));
}

void Update(UIChickenInfoComponent& self) {
    self.pages.Update();
    if (self.isStart) {
        // The turn is added every frame and grows with the time held: 0.1 * 2 = 0.2 degrees a
        // frame after two seconds and 0.5 after five, so the model speeds up.
        const double degrees = kTurnSpeed * (Engine::Time::GameTime() - self.LastTime);
        self.hero3D->Rotate(self.isLeft ? Engine::kUp : -Engine::kUp, static_cast<float>(degrees));
    }
}

// Stores its token in `timer` so that Destroy can cancel the wait; the loop ends when WaitAsync
// gives false. Only the appoint button is redrawn here, so a change of the lock or house buttons
// waits for a call of their own functions or of RefreshUI.
DromTask<> AutoRefreshTimer(UIChickenInfoComponent& self) {
    self.timer = MakeRef<DromCancellationToken>();
    while (co_await TimerComponent::Instance->WaitAsync(kRefreshMs, self.timer)) {
        SetMatchState(self);
    }
}

// The panels are prepared before RefreshUI fills them, and the timer starts once the first drawing
// is done.
void SetUI(UIChickenInfoComponent& self) {
    Engine::OnClick(ScreenKeys(self).Require("returnBtn"), self, OnReturn);
    BindArrow(self, "leftBtn", true);
    BindArrow(self, "rightBtn", false);
    BindActions(self);
    InitFamily(self);
    InitScroll(self);

    ShowSceneLight(self, false);
    RefreshUI(self);
    AutoRefreshTimer(self).Coroutine();
}

}  // namespace

// Enter and leave read where the chicken lives now, so they swap when it moves. Delete reads
// `houseFlag`, which a move does not change.
void SetHouseState(const UIChickenInfoComponent& self) {
    const Engine::ReferenceCollector& keys = ScreenKeys(self);
    keys.Require("enterHouseBtn")->SetActive(!HeroUtility::IsHousing(*self.hero));
    keys.Require("leaveHouseBtn")->SetActive(HeroUtility::IsHousing(*self.hero));
    keys.Require("deleteBtn")->SetActive(!self.houseFlag);
}

// Both tests are needed: a chicken may be housed after the screen was opened for it outside, and
// then `houseFlag` is still false while IsHousing is true.
void SetMatchState(const UIChickenInfoComponent& self) {
    ScreenKeys(self).Require("appointBtn")->SetActive(!self.houseFlag && !HeroUtility::IsHousing(*self.hero));
}

void SetLockState(const UIChickenInfoComponent& self) {
    ScreenKeys(self).Require("lock")->SetActive(HeroUtility::IsLocked(*self.hero));
    ScreenKeys(self).Require("unlock")->SetActive(!HeroUtility::IsLocked(*self.hero));
}

// Lights the farm again before the removal, while the component still holds the handles.
void OnReturn(UIChickenInfoComponent& self) {
    ShowSceneLight(self, true);
    UIHelper::Remove(self.DomainScene(), UIType::UIChickenInfo);
}

}  // namespace UIChickenInfoComponentSystem

namespace {

using UIChickenInfoEvent = ScreenCreator<UIType::UIChickenInfo>;

struct UIChickenInfoComponentAwakeSystem final : AwakeSystem<UIChickenInfoComponent, int> {
    void Awake(UIChickenInfoComponent& self, int heroID) override {
        UITopBarHelper::Hide(self.DomainScene());
        self.hero3D.emplace(ScreenKeys(self).Require("chickenshow"));
        self.lowLight = Engine::Scenes::Find("Low_light");
        self.mainLight = Engine::Scenes::Find("Main_light");

        // SetUI draws at once from the model view, the lights, the chicken and the flag, so all of
        // them are set before it is called.
        self.hero = PlayerComponentSystem::GetHero(*PlayerComponentUtility::PlayerOf(self), heroID);
        self.houseFlag = self.hero && HeroUtility::IsHousing(*self.hero);
        UIChickenInfoComponentSystem::SetUI(self);
    }
};

struct UIChickenInfoComponentUpdateSystem final : UpdateSystem<UIChickenInfoComponent> {
    void Update(UIChickenInfoComponent& self) override { UIChickenInfoComponentSystem::Update(self); }
};

struct UIChickenInfoComponentDestorySytetem final : DestroySystem<UIChickenInfoComponent> {
    void Destroy(UIChickenInfoComponent& self) override {
        UITopBarHelper::Show(self.DomainScene());
        // Ends the timer loop, which would otherwise go on using a component that is being
        // destroyed.
        CancelAndClear(self.timer);
        if (self.hero3D) {
            self.hero3D->Destroy();
        }
        UIChickenInfoComponentSystem::DestroyFamily(self);
    }
};

// Other units, and chickens that are not idle or not visible, do not open the screen. The unit is
// turned into its hero id, because Awake looks the chicken up in the player's record.
struct TouchClick_Hero final : AEvent<Events::TouchClick> {
    DromTask<> Run(Events::TouchClick event) {
        const Unit& unit = *event.Unit;
        if (unit.type == UnitType::Hero && unit.state == UnitState::Idle && UnitHelper::IsVisibleHero(unit)) {
            co_await UIChickenInfoHelper::Create(unit.DomainScene(), UnitSystem::GetHeroID(unit));
        }
    }
};

}  // namespace

DromTask<> UIChickenInfoHelper::Create(Ref<Scene> domainScene, int heroID) {
    co_await UIHelper::Create<UIChickenInfoComponent>(domainScene, UIType::UIChickenInfo, UILayer::Mid, heroID);
}

void RegisterUIChickenInfo(TypeList& types) {
    types.Add<UIChickenInfoEvent, UIChickenInfoComponentAwakeSystem, UIChickenInfoComponentUpdateSystem,
              UIChickenInfoComponentDestorySytetem, TouchClick_Hero>();
}

}  // namespace Kivo
