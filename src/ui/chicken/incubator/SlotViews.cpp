/*
 * Draws the selected slot's panel and the row of tabs from the player's record. SetSlotUI is the
 * way in: it fills the panel first and then each tab, taking the remaining time from Incubation.h
 * anew. Nothing is remembered between two draws, so a handler changes the record first and calls
 * SetSlotUI afterwards.
 */
#include "ui/chicken/incubator/SlotViews.h"

#include "engine/animation/Animator.h"
#include "ui/chicken/incubator/Incubation.h"
#include "ui/chicken/widgets/Choices.h"
#include "view/cells/UITextHelper.h"

namespace Kivo::UIIncubatorComponentSystem {
namespace {

void SetIncubationUIState(const UIIncubatorComponent& self, const Infos::Player& player,
                          const Infos::IncubatorSlot& slot) {
    const Engine::ReferenceCollector& keys = KeysOf(*self.up);
    const int64_t remainTime = GetRemainTime(player, slot);
    const bool ripe = remainTime <= 0;
    keys.Require("finished")->SetActive(ripe);
    keys.Require("unfinished")->SetActive(!ripe);
    keys.Require("time")->SetActive(!ripe);
    if (!ripe) {
        // Speed-ups left out of the total: with 5 allowed and 2 used it reads "3/5".
        SetText(keys.Require("remaintimes"), fmt::format("{}/{}", GetTotalAdTimes() - slot.AdTimes, GetTotalAdTimes()));
        SetText(keys.Require("cost"), GetSpeedCost(player, slot));
        UITextHelper::SetRemainTimeText(keys.Require("time"), remainTime);
    }
}

void AnimateEgg(const GameObject& egg, bool ripe) {
    const std::string_view state = ripe ? "Ripe" : "Idle";
    Engine::Animator& animator = *egg.GetComponent<Engine::Animator>();
    // The panel is redrawn about once a second, so a state that is already current is not played
    // again.
    if (animator.CurrentState() != state) {
        animator.Play(state);
    }
}

/// Quality 0 leaves the nest empty.
void ShowEgg(const Engine::ReferenceCollector& keys, int quality, bool ripe) {
    Choices::ShowQuality(keys.Require("quality"), quality);
    if (const Handle<GameObject> egg = Choices::ShowQuality(keys.Require("egg"), quality)) {
        AnimateEgg(*egg, ripe);
    }
}

void SetIncubationUI(const UIIncubatorComponent& self, const Infos::Player& player) {
    const Engine::ReferenceCollector& keys = KeysOf(*self.up);
    // Dereferenced unchecked, so the selected slot must be in the record before the first draw.
    // SetUI sees to that by unlocking the free slot before it selects one.
    const Infos::IncubatorSlot& slot = *Infos::Find(player.IncubatorSlots, self.slotID);
    keys.Require("have")->SetActive(slot.EggID != 0);
    keys.Require("nohave")->SetActive(slot.EggID == 0);
    if (slot.EggID == 0) {
        ShowEgg(keys, 0, false);
        return;
    }

    if (const auto config = GetEggConfig(player, slot.EggID)) {
        ShowEgg(keys, static_cast<int>(config->EggQuality), GetRemainTime(player, slot) <= 0);
    }
    SetIncubationUIState(self, player, slot);
}

void SetTabUIState(const UIIncubatorComponent& self, const Infos::Player& player,
                   const UIIncubatorComponent::TabUI& tab) {
    const Ref<Infos::IncubatorSlot> slot = Infos::Find(player.IncubatorSlots, tab.id);
    const bool hasEgg = slot && slot->EggID != 0;
    const int64_t remainTime = hasEgg ? GetRemainTime(player, *slot) : 0;
    // An empty slot also has a remaining time of 0, and the test for an egg keeps it from counting
    // as ripe.
    const bool ripe = hasEgg && remainTime <= 0;
    // One of three objects shows: add for a slot not owned, finish for a ripe egg, unfinish for an
    // egg still waiting or an empty slot.
    tab.add->SetActive(!slot);
    tab.finish->SetActive(ripe);
    tab.unfinish->SetActive(slot && !ripe);
    Choices::SetTabCheckState(tab.finish, tab.id == self.slotID);
    Choices::SetTabCheckState(tab.unfinish, tab.id == self.slotID);

    // The tab has one face for when it is selected and one for when it is not. Both are filled, so
    // the right text is there whichever shows.
    for (const char* face : {"check", "uncheck"}) {
        const Engine::ReferenceCollector& keys = KeysOf(*KeysOf(*tab.unfinish).Require(face));
        keys.Require("idle")->SetActive(!hasEgg);
        keys.Require("time")->SetActive(hasEgg);
        UITextHelper::SetRemainTimeText(keys.Require("time"), remainTime);
    }
}

}  // namespace

void SetSlotUI(const UIIncubatorComponent& self) {
    const Infos::Player& player = *PlayerComponentUtility::PlayerOf(self)->Player;
    SetIncubationUI(self, player);
    for (const UIIncubatorComponent::TabUI& tab : self.tabs) {
        SetTabUIState(self, player, tab);
    }
}

}  // namespace Kivo::UIIncubatorComponentSystem
