/*
 * Hatches a ripe egg, and decides for every tapped egg which panel it gets. TouchClick_Egg reads
 * the egg's state and opens either this panel or the quick incubation one. Here OnComfirm checks
 * the player's room for another hero, closes the panel and starts the hatching.
 */
#include "ui/home/breeding/HatchPanel.h"

#include "config/Language.h"
#include "game/player/Progress.h"
#include "game/unit/UnitComponent.h"
#include "ui/home/UIHomeUtility.h"
#include "view/unit/TouchEvents.h"

namespace Kivo {
namespace UIHomeHatchComponentSystem {
namespace {

void OnComfirm(UIHomeHatchComponent& self) {
    // With no room the panel stays open and the egg is untouched.
    if (PlayerUtility::IsFullHeros(*PlayerComponentUtility::PlayerOf(self))) {
        HomePanelSystem::Tip(self, LanguageID::FullHerosNotIncubation);
        return;
    }
    // The egg must be fetched before Hide, which sets EggID to 0.
    const Ref<HatchComponent> egg = EggPanelSystem::GetHatchComponent(self, self.EggID);
    EggPanelSystem::Hide(self);
    // The egg may have left the yard while the panel was up. Then the panel just closes.
    if (egg) {
        HatchComponentSystem::Hatch(*egg);
    }
}

}  // namespace

void ShowUI(UIHomeHatchComponent& self, int eggID) {
    HomePanelSystem::SetRandTips(self.tipsText);
    EggPanelSystem::Show(self, eggID);
}

}  // namespace UIHomeHatchComponentSystem

namespace {

struct UIHomeHatchComponentAwakeSystem final : AwakeSystem<UIHomeHatchComponent> {
    void Awake(UIHomeHatchComponent& self) override {
        const Engine::ReferenceCollector& keys = HomePanelSystem::FindWidgets(self, "hatch", "hatchBtn");
        self.tipsText = keys.Require("text");
        EggPanelSystem::CreateViews(self, keys);
        Engine::OnClick(self.ConfirmButton, self, UIHomeHatchComponentSystem::OnComfirm);
        Engine::OnClick(self.CloseButton, self, EggPanelSystem::Hide);
    }
};

struct UIHomeHatchComponentDestroySystem final : DestroySystem<UIHomeHatchComponent> {
    void Destroy(UIHomeHatchComponent& self) override { EggPanelSystem::DestroyViews(self); }
};

struct TouchClick_Egg final : AEvent<Events::TouchClick> {
    void Run(const Events::TouchClick& event) {
        const Unit& egg = *event.Unit;
        if (egg.type != UnitType::Egg) {
            return;
        }
        // Any state other than Hatch counts as still incubating and leads to the panel with the
        // countdown.
        if (egg.GetComponent<HatchComponent>()->State == HatchState::Hatch) {
            UIHomeUtility::ShowHatchUI(egg.DomainScene(), UnitSystem::GetEggID(egg));
        } else {
            UIHomeUtility::ShowQuickIncubationUI(egg.DomainScene(), UnitSystem::GetEggID(egg));
        }
    }
};

}  // namespace

// TouchClick_Egg opens the quick incubation panel too, so a tap on an unripe egg also depends on
// this registration.
void RegisterHatchPanel(TypeList& types) {
    types.Add<UIHomeHatchComponentAwakeSystem, UIHomeHatchComponentDestroySystem, TouchClick_Egg>();
}

}  // namespace Kivo
