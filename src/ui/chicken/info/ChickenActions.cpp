/*
 * Carries out what the player does with the shown chicken: renaming, locking, housing, breeding,
 * giving it up, looking at a part. BindActions ties each button to a handler. A handler checks the
 * rules, then changes the chicken's flags or hands it to the coop or the hole, and tells the rest
 * of the game by an event where the lock or the house is concerned. Redraws and events come after
 * the change, so whoever reads the chicken then sees its new state. Refusals end in a tip, with
 * the chicken unchanged.
 */
#include "ui/chicken/info/ChickenActions.h"

#include "config/Language.h"
#include "game/player/HeroUtility.h"
#include "game/player/Ids.h"
#include "game/player/Progress.h"
#include "game/world/Farm.h"
#include "game/world/WorldEvents.h"
#include "game/world/breeding/Match.h"
#include "game/world/breeding/MatchHelper.h"
#include "game/world/hole/ThrowIn.h"
#include "ui/chicken/research/UIStructurPop.h"
#include "ui/chicken/widgets/Dialogs.h"
#include "ui/chicken/widgets/PartCells.h"
#include "view/cells/UITextHelper.h"
#include "view/widgets/NamePlate.h"

namespace Kivo::UIChickenInfoComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;

/// Empty for a chicken that is not in the yard.
Ref<Unit> UnitOf(const UIChickenInfoComponent& self) {
    return UnitComponentSystem::GetHero(Farm::Units(self), self.hero->Id);
}

void OnRename(UIChickenInfoComponent& self) {
    // The callback holds the label and the chicken, not the screen. The label is tested before use
    // because it can be gone by the time a name is entered, while the chicken is kept alive by its
    // reference.
    Dialogs::Rename(self, *self.hero, [name = ScreenKeys(self).Require("name"), hero = self.hero] {
        if (name) {
            SetText(name, UITextHelper::GetHeroName(*hero));
        }
    });
}

void OnPart(const UIChickenInfoComponent& self, int slot) {
    StructurPopHelper::Create(self.DomainScene(), self.hero->Parts.at(slot)).Coroutine();
}

void OnSaveDna(UIChickenInfoComponent& self) {
    // Every combination is recorded when it hatches, so there is nothing left to save.
    Dialogs::Tip(self, LanguageID::SaveDnaSuccess);
}

// The lock. Each of its two buttons is named after the state in which it shows.

void AnnounceLock(const UIChickenInfoComponent& self, int tip) {
    // Called after the flag has changed, so that the buttons and the listeners of the event find
    // the new state.
    SetLockState(self);
    Dialogs::Tip(self, tip);
    Game::EventSystem().Publish(Events::LockStateChange{self.DomainScene(), self.hero->Id});
}

void OnLock(UIChickenInfoComponent& self) {
    HeroUtility::ResetFlag(*self.hero, HeroFlagType::Locked);
    AnnounceLock(self, LanguageID::HeroUnLocked);
}

void OnUnLock(UIChickenInfoComponent& self) {
    HeroUtility::SetFlag(*self.hero, HeroFlagType::Locked);
    AnnounceLock(self, LanguageID::HeroLocked);
}

// The house

/// The tip that says why the chicken cannot move in.
std::optional<int> ObjectionToHousing(const UIChickenInfoComponent& self) {
    const PlayerComponent& player = *PlayerOf(self);
    if (const Ref<Unit> unit = UnitOf(self); unit && unit->state == UnitState::Match) {
        return LanguageID::Matching;
    }
    // Moving in takes a free chicken away from the others, and one has to remain. With a count of
    // 1 this chicken is the last and is refused; one that is not free itself passes, whatever the
    // count.
    if (HeroUtility::IsFreeBattleFlag(*self.hero) && PlayerComponentSystem::GetFreeHeroCount(player) <= 1) {
        return LanguageID::LessHerosNotMatch;
    }
    // With 4 slots and 4 chickens housed, the next one is refused.
    if (PlayerComponentSystem::GetHousingHeroCount(player) >= PlayerComponentSystem::GetHouseSlotNum(player)) {
        return LanguageID::HouseChickenLimit;
    }
    return std::nullopt;
}

void ShowMove(const UIChickenInfoComponent& self, int tip) {
    // Draws both the house and the breeding buttons, as a move changes what the chicken may do in
    // either. The flag must be set or cleared before.
    SetHouseState(self);
    SetMatchState(self);
    Dialogs::Tip(self, tip);
}

void OnEnterHouse(UIChickenInfoComponent& self) {
    // A tap that comes when the chicken has already moved in would otherwise publish the event a
    // second time.
    if (HeroUtility::IsHousing(*self.hero)) {
        return;
    }
    if (const std::optional<int> objection = ObjectionToHousing(self)) {
        Dialogs::Tip(self, *objection);
        return;
    }

    HeroUtility::SetFlag(*self.hero, HeroFlagType::Housing);
    ShowMove(self, LanguageID::EnterHouseSuccess);
    Game::EventSystem().Publish(Events::HeroEnterHouse{self.DomainScene(), self.hero->Id});
    // Unless houseFlag is set, moving in also leaves the screen. This comes last because the tip
    // and the event still use it.
    if (!self.houseFlag) {
        OnReturn(self);
    }
}

void OnLeaveHouse(UIChickenInfoComponent& self) {
    if (!HeroUtility::IsHousing(*self.hero)) {
        return;
    }
    // Coming out needs room in the flock, just as hatching does.
    if (PlayerUtility::IsFullHeros(*PlayerOf(self))) {
        Dialogs::Tip(self, LanguageID::FullHerosNotLeaveHouse);
        return;
    }

    HeroUtility::ResetFlag(*self.hero, HeroFlagType::Housing);
    ShowMove(self, LanguageID::LeaveHouseSuccess);
    Game::EventSystem().Publish(Events::HeroLeaveHouse{self.DomainScene(), self.hero->Id});
}

// The coop and the hole

/// Sends the chicken to any free coop. False when it is breeding already, or every coop is taken.
bool MatchFree(const UnitComponent& units, Unit& heroUnit) {
    // A chicken that is breeding gets no coop looked up, so a null coop stands for both refusals
    // and OnMatch has one tip for them.
    const Ref<Unit> coop = heroUnit.state != UnitState::Match ? MatchHelper::GetIdleCoop(units) : nullptr;
    if (!coop) {
        return false;
    }
    MatchComponentSystem::MatchFree(*coop->GetComponent<MatchComponent>(), heroUnit);
    return true;
}

void OnMatch(UIChickenInfoComponent& self) {
    const Ref<Unit> unit = UnitOf(self);
    // Having no unit in the yard is taken to mean that the chicken is in the house.
    if (!unit) {
        Dialogs::Tip(self, LanguageID::HouseHeroNotMatch);
    } else if (HeroUtility::IsSuper(*self.hero)) {
        Dialogs::Tip(self, LanguageID::SuperHeroNotMatch);
    } else if (MatchFree(Farm::Units(self), *unit)) {
        OnReturn(self);
    } else {
        Dialogs::Tip(self, LanguageID::Matching);
    }
}

void OnDelete(UIChickenInfoComponent& self) {
    if (!MatchHelper::CheckCanDelete(*PlayerOf(self), *self.DomainScene(), self.hero->Id)) {
        return;
    }
    // A chicken in the yard is just marked here, and the flag component takes it from there. One
    // without a unit has nothing to show, so it is removed from the record at once.
    if (const Ref<Unit> unit = UnitOf(self)) {
        unit->AddComponent<HoleFlagComponent>();
    } else {
        MatchHelper::RemoveHeroNoEffect(*PlayerOf(self), Farm::Units(self), self.hero->Id);
    }
    OnReturn(self);
}

}  // namespace

// The handlers read self.hero when tapped, not now, so they act on whichever chicken is shown at
// that moment.
void BindActions(UIChickenInfoComponent& self) {
    const Engine::ReferenceCollector& keys = ScreenKeys(self);
    Engine::OnClick(keys.Require("renameBtn"), self, OnRename);
    Engine::OnClick(keys.Require("geneBtn"), self, OnSaveDna);
    Engine::OnClick(keys.Require("lock"), self, OnLock);
    Engine::OnClick(keys.Require("unlock"), self, OnUnLock);
    Engine::OnClick(keys.Require("enterHouseBtn"), self, OnEnterHouse);
    Engine::OnClick(keys.Require("leaveHouseBtn"), self, OnLeaveHouse);
    Engine::OnClick(keys.Require("appointBtn"), self, OnMatch);
    Engine::OnClick(keys.Require("deleteBtn"), self, OnDelete);
    for (const int slot : PartType::kSlots) {
        // Get instead of Require, because a part's cell may come without a button and is then
        // skipped.
        if (const Handle<GameObject> button = KeysOf(*keys.Require(PartCells::KeyOf(slot))).Get("button")) {
            Engine::OnClick(button, self, [slot](UIChickenInfoComponent& info) { OnPart(info, slot); });
        }
    }
}

}  // namespace Kivo::UIChickenInfoComponentSystem
