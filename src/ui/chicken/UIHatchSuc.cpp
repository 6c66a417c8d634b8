/*
 * Plays the hatching popup from the egg to the close. PlayHatchSuc creates the screen, and waking
 * puts up the egg and starts AutoHatch, which waits for CrackEgg and then calls SetUI to show the
 * chicken. From there RevealParts switches on the part cells one by one and ends with the suits.
 * The two phases wait on separate tokens, hatchTimer for the egg and Timer for the parts;
 * destruction cancels both, and a coroutine whose wait reports false must return without touching
 * the component.
 */
#include "ui/chicken/UIHatchSuc.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UIHelper.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/Collections.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/unit/UnitComponent.h"
#include "game/world/Farm.h"
#include "game/world/WorldEvents.h"
#include "game/world/movement/Wander.h"
#include "view/cells/UIAttrsHelper.h"
#include "view/cells/UIPartHelper.h"
#include "view/model/GameObjectUtility.h"

namespace Kivo {
namespace UIHatchSucComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;

// How long the egg shakes before its "Born" clip is started.
constexpr int64_t kShakeMs = 1000;
// Caps the wait for the animator to enter "Born", so an egg that never gets there cannot hold up
// the chicken.
constexpr int kMostFramesUntilBorn = 60;
/// How much of the egg's "Born" clip plays before the chicken appears. The burst comes halfway through that.
constexpr float kBornShare = 0.3f;
constexpr int64_t kShellLingersMs = 500;
// The pause before each cell and before the suits: cells appear at 500, 1000, 1500 and 2000 ms,
// the suits at 2500 ms.
constexpr int64_t kRevealStepMs = 500;
constexpr int kFewestSuitParts = 2;

void SetPart(const UIHatchSucComponent& self, const Handle<GameObject>& cell, int slot) {
    const Ref<PlayerComponent> player = PlayerOf(self);
    const Infos::Part& part = self.Hero->Parts.at(slot);
    const Ref<Infos::Collection> collection = PlayerComponentSystem::GetPartCollection(*player, part.Id);
    // Cells start hidden, and RevealParts or ShowAllPart switches them on. AllPartShow relies on
    // this to tell whether the reveal is over.
    cell->SetActive(false);
    KeysOf(*cell).Require("aberrance")->Find("icon")->SetActive(part.Mutation);
    // Marks a part as new when its collection entry has been counted exactly once, this chicken's
    // part included if it is already recorded.
    KeysOf(*cell).Require("new")->SetActive(collection && collection->GetCount == 1);

    const auto config = PartConfigUtility::GetConfig(part.Id);
    if (!config) {
        Log::Error("part config not found: {}", part.Id);
        // Without a config the cell keeps its template's icon and progress, but it still takes its
        // turn in the reveal.
        return;
    }
    UIPartHelper::SetPartIcon(*player, cell, config->ModelId, static_cast<int>(config->PartQuality));
    UIPartHelper::SetPartProgress(*player, cell, config->ModelId);
}

// Compares slot by slot, so a model in the wrong slot does not count. The order of the names in
// the binding has to match that of SlotIds.
int CountMatches(const cfg::chicken::ModelId& suit, const HeroUtility::SlotIds& models) {
    const auto [head, body, wing, tail] = models;
    return int{suit.Head == head} + int{suit.Body == body} + int{suit.Wing == wing} + int{suit.Tail == tail};
}

void SetSuit(const UIHatchSucComponent& self) {
    const HeroUtility::SlotIds models = HeroUtility::GetModelIDs(*self.Hero);
    // With a model missing from any slot no suit is listed, and the suit panel is left as it
    // stands.
    if (std::ranges::count(models, 0) > 0) {
        return;
    }

    int listed = 0;
    int accountedFor = 0;
    for (const cfg::chicken::Chicken& suit : ChickenConfigUtility::GetConfigs()) {
        // A full match lists the suit if it has a four-part skill; two or more matches list it if
        // it has a two-part skill. Three matches with only a four-part skill list nothing.
        const int matches = CountMatches(suit.ModelId, models);
        if ((matches == PartType::MaxPart && suit.FourSkill != 0) ||
            (matches >= kFewestSuitParts && suit.TwoSkill != 0)) {
            const Handle<GameObject> item = UIAttrsHelper::GetItemGo(self.suitList, self.suitItem, listed++);
            SetText(KeysOf(*item).Require("name"), Language::GetString(suit.Name));
            SetText(KeysOf(*item).Require("num"), fmt::format("({}/4)", matches));
        }
        // Unlisted suits count here too. Two parts of one suit and two of another add up to 4 and
        // end the search, which is right as long as no two suits share a model in the same slot.
        accountedFor += matches;
        if (accountedFor >= PartType::MaxPart) {
            break;
        }
    }
    self.suit->SetActive(listed > 0);
}

DromTask<> RevealParts(UIHatchSucComponent& self) {
    // The local copy keeps the token usable after CancelAndClear has emptied the member.
    const auto timer = self.Timer = MakeRef<DromCancellationToken>();
    for (const Handle<GameObject>& cell : self.partCells) {
        if (!co_await TimerComponent::Instance->WaitAsync(kRevealStepMs, timer)) {
            co_return;
        }
        cell->SetActive(true);
    }
    if (co_await TimerComponent::Instance->WaitAsync(kRevealStepMs, timer)) {
        SetSuit(self);
    }
}

bool AllPartShow(const UIHatchSucComponent& self) {
    return std::ranges::all_of(self.partCells, [](const Handle<GameObject>& cell) { return cell->IsActiveSelf(); });
}

void ShowAllPart(UIHatchSucComponent& self) {
    // Cancelled first, so that RevealParts does not wake later and list the suits a second time.
    CancelAndClear(self.Timer);
    for (const Handle<GameObject>& cell : self.partCells) {
        cell->SetActive(true);
    }
    SetSuit(self);
}

void AiMove(const UIHatchSucComponent& self) {
    // If the farm has no unit for this chicken, nothing is set moving.
    if (const Ref<Unit> chicken = UnitComponentSystem::GetHero(Farm::Units(self), self.Hero->Id)) {
        chicken->GetComponent<AiComponent>()->enable = true;
        AiComponentSystem::AiMove(*chicken);
    }
}

/// The first press shows whatever has not appeared yet, and the next one closes.
void OnReturn(UIHatchSucComponent& self) {
    if (!AllPartShow(self)) {
        ShowAllPart(self);
        return;
    }
    if (self.aiMove) {
        AiMove(self);
    }
    PlayerComponentSystem::CheckUpdate(*PlayerOf(self));
    // Last, because the steps before it still use self.
    UIHelper::Remove(self.DomainScene(), UIType::UIHatchSuc);
}

void SetUI(UIHatchSucComponent& self) {
    // The way out comes first, so that a chicken that cannot be shown does not trap the player.
    Engine::OnClick(self.ReturnButton, self, OnReturn);
    self.result->SetActive(true);

    self.Hero2D->Show2D(*self.Hero, true);
    self.Hero2D->DoScale();
    for (const int slot : PartType::kSlots) {
        // Slot numbers start at PartType::Head, while partCells starts at 0.
        SetPart(self, self.partCells.at(slot - PartType::Head), slot);
    }
    // Started after the cells are filled and hidden, since it only switches them on.
    RevealParts(self).Coroutine();
}

/// False when the popup closed meanwhile.
DromTask<bool> CrackEgg(UIHatchSucComponent& self, Handle<Engine::Animator> egg) {
    const auto timer = self.hatchTimer = MakeRef<DromCancellationToken>();
    egg->Play("Shake");
    if (!co_await TimerComponent::Instance->WaitAsync(kShakeMs, timer)) {
        co_return false;
    }

    egg->Play("Born");
    // Play may not take effect at once, and until it does StateLength below would measure another
    // state. The name is therefore checked frame by frame.
    for (int frame = 0; frame < kMostFramesUntilBorn && egg->CurrentState() != "Born"; ++frame) {
        if (!co_await TimerComponent::Instance->WaitFrameAsync(timer)) {
            co_return false;
        }
    }

    // A 2-second clip gives 0.6 s, or 600 ms, so the burst comes after 300 ms and the chicken
    // after another 300.
    const int64_t halfMs = Milliseconds(egg->StateLength() * kBornShare) / 2;
    if (!co_await TimerComponent::Instance->WaitAsync(halfMs, timer)) {
        co_return false;
    }
    self.effect->SetActive(true);
    co_return co_await TimerComponent::Instance->WaitAsync(halfMs, timer);
}

DromTask<> AutoHatch(UIHatchSucComponent& self) {
    const Handle<GameObject> egg = self.EggView->view;
    const Handle<Engine::Animator> animator = egg ? egg->GetComponent<Engine::Animator>() : nullptr;
    // Without an egg or an animator the cracking is skipped and the chicken appears at once. A
    // false result means the wait was cancelled, so nothing more is shown.
    if (animator && !co_await CrackEgg(self, animator)) {
        co_return;
    }
    SetUI(self);

    // This wait carries no token and is not cut short by closing, hence the check for disposal
    // after it.
    co_await TimerComponent::Instance->WaitAsync(kShellLingersMs);
    if (!self.IsDisposed()) {
        self.EggEffect->SetActive(false);
    }
}

void SetEggUI(UIHatchSucComponent& self) {
    self.EggEffect->SetActive(true);
    LiveView& stage = self.EggView.emplace(self.EggEffect, "egg3dshow", Engine::Screen::Size());
    // AutoHatch is started after this block and accepts an egg view that stayed empty.
    Engine::Guarded([&] {
        stage.view = GameObjectUtility::InstantiateEggPrefab(stage.image->Owner(), self.Hero->EggConfigId);
        stage.view->SetLocalRotation(Engine::FromEuler({0, 180, 0}));
    });
    AutoHatch(self).Coroutine();
}

}  // namespace
}  // namespace UIHatchSucComponentSystem

namespace {

using UIHatchSucEvent = ScreenCreator<UIType::UIHatchSuc>;

struct UIHatchSucComponentAwakeSystem final : AwakeSystem<UIHatchSucComponent, int, bool> {
    void Awake(UIHatchSucComponent& self, int heroId, bool aiMove) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.EggEffect = keys.Require("EggEffect");
        self.effect = keys.Require("ui_fx_open");
        self.Hero2D.emplace(keys.Require("chickenshow"));
        self.result = keys.Require("result");
        // The order has to follow the slot numbers, because SetUI finds a cell by its slot's
        // distance from the head.
        self.partCells = {keys.Require("head"), keys.Require("body"), keys.Require("wing"), keys.Require("tail")};
        self.suit = keys.Require("suit");
        self.suitList = keys.Require("suit_list");
        self.suitItem = keys.Require("suit_item");
        self.ReturnButton = keys.Require("button");

        self.Hero = PlayerComponentSystem::GetHero(*PlayerComponentUtility::PlayerOf(self), heroId);
        self.aiMove = aiMove;
        // Comes last: it reads Hero for the egg's config and starts the coroutine that uses the
        // widgets found above.
        UIHatchSucComponentSystem::SetEggUI(self);
    }
};

struct UIHatchSucComponentDestroySystem final : DestroySystem<UIHatchSucComponent> {
    void Destroy(UIHatchSucComponent& self) override {
        // The waits are cancelled before the two stages are destroyed, so that neither coroutine
        // goes on to use them.
        CancelAndClear(self.Timer);
        CancelAndClear(self.hatchTimer);
        if (self.Hero2D && self.EggView) {
            self.Hero2D->Destroy();
            self.EggView->Destroy();
        }
    }
};

struct PlayerHatchSuc_UI final : AEvent<Events::PlayHatchSuc> {
    // The event is taken by value, so it stays valid in the coroutine while the screen is being
    // created.
    DromTask<> Run(Events::PlayHatchSuc event) {
        co_await UIHelper::Create<UIHatchSucComponent>(event.Scene, UIType::UIHatchSuc, UILayer::Mid, event.HeroID,
                                                       event.aiMove);
    }
};

}  // namespace

void RegisterUIHatchSuc(TypeList& types) {
    types.Add<UIHatchSucEvent, UIHatchSucComponentAwakeSystem, UIHatchSucComponentDestroySystem, PlayerHatchSuc_UI>();
}

}  // namespace Kivo
