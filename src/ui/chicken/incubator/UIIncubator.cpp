/*
 * Runs the incubator screen on top of the player's record: choosing or buying a slot, hatching a
 * ripe egg, paying diamonds to ripen one at once. Handlers change the record through
 * PlayerComponentSystem and then redraw from it, so the component holds little more than handles,
 * the selected slot and the order of the list. Awake collects the handles, SetUI binds the buttons
 * and draws, and a timer redraws each second until Destroy cancels it. A purchase looks at its
 * slot again on confirmation, as time passes while the dialog is open.
 */
#include "ui/chicken/incubator/UIIncubator.h"

#include "config/Language.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/Eggs.h"
#include "game/player/Ids.h"
#include "game/player/Incubators.h"
#include "game/player/PlayerEvents.h"
#include "game/player/Progress.h"
#include "game/world/Farm.h"
#include "game/world/UnitBuilders.h"
#include "game/world/WorldEvents.h"
#include "ui/chicken/incubator/EggList.h"
#include "ui/chicken/incubator/Incubation.h"
#include "ui/chicken/incubator/SlotViews.h"
#include "ui/chicken/widgets/Choices.h"
#include "ui/chicken/widgets/Dialogs.h"
#include "view/cells/UITextHelper.h"
#include "view/unit/TouchEvents.h"

namespace Kivo {
namespace UIIncubatorComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;

constexpr int64_t kRefreshMs = 1000;

// A slot is unlocked by having an entry in the record. An empty one has an entry too, with egg id
// 0.
bool IsUnlocked(const UIIncubatorComponent& self, int slotID) {
    return PlayerOf(self)->Player->IncubatorSlots.contains(slotID);
}

/// The selected slot, if it holds an egg.
Ref<Infos::IncubatorSlot> BusySlot(const UIIncubatorComponent& self) {
    const Ref<Infos::IncubatorSlot> slot = Infos::Find(PlayerOf(self)->Player->IncubatorSlots, self.slotID);
    return slot && slot->EggID != 0 ? slot : nullptr;
}

/// Whether a chicken can hatch with an id of its own. A save that holds the largest id has none left, and the player is
/// told so before anything is paid.
bool HasAnIdLeft(UIIncubatorComponent& self) {
    if (PlayerUtility::IdsLeft(*PlayerOf(self))) {
        return true;
    }
    Dialogs::Tip(self, LanguageID::NoIdsLeft);
    return false;
}

/// Asks whether to spend the diamonds, if the player has them. The dialog closes whatever `onConfirm` achieves.
void Offer(UIIncubatorComponent& self, int diamonds, std::function<void(UIIncubatorComponent&)> onConfirm) {
    // Nothing is paid here. The callback takes the diamonds itself after the player agrees, so it
    // can first see whether the purchase still makes sense.
    if (!Dialogs::CanAfford(self, Dialogs::Diamonds(diamonds))) {
        return;
    }
    Dialogs::Confirm(self, Language::Format(LanguageID::CostDiamondCompleteHatch, diamonds),
                     [onConfirm](UIIncubatorComponent& screen) {
                         onConfirm(screen);
                         return true;
                     });
}

// Slots

void Select(UIIncubatorComponent& self, int slotID) {
    // The slot must be unlocked, as the draw that follows dereferences its entry in the record.
    self.slotID = slotID;
    SetSlotUI(self);
}

void UnLockSlot(UIIncubatorComponent& self, int slotID, int diamonds) {
    // Runs after the dialog, so the slot is tested again. That test stands before Pay, so a slot
    // unlocked in the meantime costs nothing.
    if (!IsUnlocked(self, slotID) && Dialogs::Pay(self, Dialogs::Diamonds(diamonds))) {
        PlayerComponentSystem::UnLockIncubator(*PlayerOf(self), slotID);
        Select(self, slotID);
    }
}

void OnTab(UIIncubatorComponent& self, int slotID) {
    if (IsUnlocked(self, slotID)) {
        Select(self, slotID);
        return;
    }
    const std::optional<int> price = GetUnLockSlotCost(slotID);
    // Slots are sold in order: slot 4 is offered once slot 3 is unlocked, and until then a tap on
    // it does nothing. The same goes when the setup has no prices.
    if (price && IsUnlocked(self, slotID - 1)) {
        Offer(self, *price, [slotID, price](UIIncubatorComponent& screen) { UnLockSlot(screen, slotID, *price); });
    }
}

// Hatching

void OnComplete(UIIncubatorComponent& self) {
    // Needs an egg in the selected slot, which the callers make sure of. Its id is read before
    // IncubatorFinish, because the list entry is looked up by it after the slot has been dealt
    // with.
    const int eggID = BusySlot(self)->EggID;
    const Ref<Infos::Hero> hero = PlayerComponentSystem::IncubatorFinish(*PlayerOf(self), self.slotID);
    // Nothing hatched, so the list, the panel and the yard stay as they are.
    if (!hero) {
        return;
    }
    RemoveEggItem(self, eggID);
    SetSlotUI(self);
    Game::EventSystem().Publish(Events::PlayHatchSuc{self.DomainScene(), hero->Id, false});
    // The yard gets its unit last, when the record, the list and the panel already agree about the
    // new chicken.
    UnitComponentSystem::AddHero(Farm::Units(self), *hero);
}

void OnFinish(UIIncubatorComponent& self) {
    const Ref<PlayerComponent> player = PlayerOf(self);
    const Ref<Infos::IncubatorSlot> slot = BusySlot(self);
    // The button was drawn up to a second ago, so ripeness is worked out again. Room in the flock
    // and a free id come next, each with its own tip, and the egg stays in its slot when either is
    // lacking.
    if (!slot || GetRemainTime(*player->Player, *slot) > 0) {
        // The clock was set back since the button appeared.
        SetSlotUI(self);
    } else if (PlayerUtility::IsFullHeros(*player)) {
        Dialogs::Tip(self, LanguageID::FullHerosNotComplete);
    } else if (HasAnIdLeft(self)) {
        OnComplete(self);
    }
}

/// The egg is ripe from now on, so the diamonds are not lost when it cannot hatch yet.
void OnSpeedFinish(UIIncubatorComponent& self) {
    PlayerComponentSystem::IncubatorSpeed(*PlayerOf(self), self.slotID);
    SetSlotUI(self);
    // With a full flock the egg stays in its slot, and the finished button hatches it once there
    // is room.
    if (!PlayerUtility::IsFullHeros(*PlayerOf(self))) {
        OnComplete(self);
    }
}

/// At the price of this moment, which falls while the question is open.
void BuySpeed(UIIncubatorComponent& self) {
    // Fetched again, since the dialog was open in between and the slot may have been emptied.
    const Ref<Infos::IncubatorSlot> slot = BusySlot(self);
    if (!slot) {
        return;
    }
    const int price = GetSpeedCost(*PlayerOf(self)->Player, *slot);
    // An egg whose price has reached 0 during the question is finished without a payment.
    // Otherwise a failed Pay leaves it as it was.
    if (price == 0 || Dialogs::Pay(self, Dialogs::Diamonds(price))) {
        OnSpeedFinish(self);
    }
}

void OnSpeed(UIIncubatorComponent& self) {
    const Ref<Infos::IncubatorSlot> slot = BusySlot(self);
    // An egg that cannot hatch, of an unknown kind or with no id left for its chicken, is sold nothing.
    if (!slot || !GetEggConfig(*PlayerOf(self)->Player, slot->EggID) || !HasAnIdLeft(self)) {
        return;
    }
    // A price above 0 is asked about first. BuySpeed is handed over instead of the price, so the
    // amount in the question is not the one charged: asked at 10 diamonds and confirmed when the
    // cost is 9, it takes 9.
    if (const int price = GetSpeedCost(*PlayerOf(self)->Player, *slot); price > 0) {
        Offer(self, price, BuySpeed);
    } else {
        OnSpeedFinish(self);
    }
}

void OnAD(UIIncubatorComponent& self) {
    Dialogs::Tip(self, LanguageID::NoAD);
}

// The screen

void HaveEgg(UIIncubatorComponent& self, int eggID) {
    // The egg must be in the record and not yet in the list. Without the second test an egg that
    // the list already shows would get a second entry.
    if (PlayerOf(self)->Player->IncubatorEggs.contains(eggID) && std::ranges::count(self.eggIDs, eggID) == 0) {
        AddEggItem(self, eggID);
        SetSlotUI(self);
    }
}

DromTask<> StartTimer(UIIncubatorComponent& self) {
    // Kept in the component, not in the coroutine, so that the destroy system can reach it and
    // cancel the wait. The loop ends when a wait returns false, without touching the screen again.
    self.Timer = MakeRef<DromCancellationToken>();
    while (co_await TimerComponent::Instance->WaitAsync(kRefreshMs, self.Timer)) {
        SetSlotUI(self);
    }
}

void OnReturn(UIIncubatorComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UIIncubator);
}

UIIncubatorComponent::TabUI InitTabUI(UIIncubatorComponent& self, int slotID) {
    const Handle<GameObject> ui = KeysOf(*ScreenKeys(self).Require("tab")).Require(std::to_string(slotID));
    const Engine::ReferenceCollector& keys = KeysOf(*ui);
    const UIIncubatorComponent::TabUI tab{slotID, keys.Require("finished"), keys.Require("unfinished"),
                                          keys.Require("add")};

    // The three faces of a tab share one handler. It looks at the record when tapped, so a tab
    // that has just been bought selects its slot without being bound again.
    const auto onTab = [slotID](UIIncubatorComponent& screen) { OnTab(screen, slotID); };
    Choices::SetTabOnClick(tab.finish, self, onTab);
    Choices::SetTabOnClick(tab.unfinish, self, onTab);
    Engine::OnClick(KeysOf(*tab.add).Require("Btn"), self, onTab);
    return tab;
}

/// The slot that the settings name, if the player has it.
int FirstSlot(const UIIncubatorComponent& self) {
    const auto stored = PlayerComponentSystem::GetSetting(*PlayerOf(self), SettingIDs::IncubatorSlot);
    // Searching the tabs also guards the range: a stored number that belongs to no tab, or to a
    // slot not owned, ends at the free slot. The tabs must have their ids by now.
    for (const UIIncubatorComponent::TabUI& tab : self.tabs) {
        if (stored == tab.id && IsUnlocked(self, tab.id)) {
            return tab.id;
        }
    }
    return UIIncubatorComponent::kFreeSlot;
}

void SetUI(UIIncubatorComponent& self) {
    const Engine::ReferenceCollector& up = KeysOf(*self.up);
    Engine::OnClick(ScreenKeys(self).Require("returnBtn"), self, OnReturn);
    Engine::OnClick(up.Require("timespeedBtn"), self, OnAD);
    Engine::OnClick(up.Require("completenowBtn"), self, OnSpeed);
    Engine::OnClick(up.Require("finishedBtn"), self, OnFinish);
    UITextHelper::SetRandTips(up.Require("text"), GlobalConfigUtility::Setup().IncubatorLoopTips);

    int slotID = UIIncubatorComponent::kFreeSlot;
    // The first tab becomes slot 1, the next slot 2 and so on. The same number is the key under
    // which InitTabUI finds the tab's object.
    for (UIIncubatorComponent::TabUI& tab : self.tabs) {
        tab = InitTabUI(self, slotID++);
    }
    // Comes before Select, which needs the selected slot in the record, and before FirstSlot,
    // which falls back on this one. The timer starts last, as its redraws rely on everything
    // above.
    PlayerComponentSystem::UnLockIncubator(*PlayerOf(self), UIIncubatorComponent::kFreeSlot);
    SetEggListUI(self);
    Select(self, FirstSlot(self));
    StartTimer(self).Coroutine();
}

}  // namespace

void OnADAsync(UIIncubatorComponent& self) {
    const Ref<Infos::IncubatorSlot> slot = BusySlot(self);
    // An egg that has used up its speed-ups gets no more: with 3 allowed, it is refused once
    // AdTimes is 3. An empty slot is passed over too.
    if (slot && slot->AdTimes < GetTotalAdTimes()) {
        PlayerComponentSystem::IncubatorAdSpeed(*PlayerOf(self), self.slotID);
        SetSlotUI(self);
    }
}

}  // namespace UIIncubatorComponentSystem

namespace {

using UIIncubatorEvent = ScreenCreator<UIType::UIIncubator, UIIncubatorComponent>;

struct UIIncubatorComponentAwakeSystem final : AwakeSystem<UIIncubatorComponent> {
    void Awake(UIIncubatorComponent& self) override {
        // SetUI reads these handles, so they are filled before it is called.
        self.up = ScreenKeys(self).Require("up");
        self.nest.emplace(KeysOf(*self.up).Require("nest"), "3dshow");
        self.eggList = ScreenKeys(self).Require("egglist");
        UIIncubatorComponentSystem::SetUI(self);
    }
};

struct UIIncubatorComponentDestroySystem final : DestroySystem<UIIncubatorComponent> {
    void Destroy(UIIncubatorComponent& self) override {
        // The refresh is cancelled before the nest goes, as its redraws draw into the panel that
        // holds the nest.
        CancelAndClear(self.Timer);
        if (self.nest) {
            self.nest->Destroy();
        }
    }
};

struct TouchClick_Incubator final : AEvent<Events::TouchClick> {
    DromTask<> Run(Events::TouchClick event) {
        if (event.Unit->type == UnitType::Incubator) {
            co_await UIIncubatorHelper::CreateIncubator(event.Unit->DomainScene());
        }
    }
};

struct DropEgg_AddIncubatorEgg final : AEvent<Events::DropEgg> {
    void Run(const Events::DropEgg& event) {
        // With the screen closed there is nothing to do: the egg is in the record, and
        // SetEggListUI lists it at the next opening.
        if (const Ref<UIIncubatorComponent> incubator = UIIncubatorHelper::GetIncubator(event.Scene)) {
            UIIncubatorComponentSystem::HaveEgg(*incubator, event.EggID);
        }
    }
};

}  // namespace

DromTask<> UIIncubatorHelper::CreateIncubator(Ref<Scene> scene) {
    co_await UIHelper::Create(scene, UIType::UIIncubator, UILayer::Mid);
}

Ref<UIIncubatorComponent> UIIncubatorHelper::GetIncubator(const Ref<Scene>& scene) {
    return UIHelper::Find<UIIncubatorComponent>(scene, UIType::UIIncubator);
}

void RegisterUIIncubator(TypeList& types) {
    types.Add<UIIncubatorEvent, UIIncubatorComponentAwakeSystem, UIIncubatorComponentDestroySystem,
              TouchClick_Incubator, DropEgg_AddIncubatorEgg>();
}

}  // namespace Kivo
