/*
 * Shows the price of a pending match together with one chicken, and leaves the decision to the
 * shared handlers of MatchPanelSystem. Confirm goes to ConfirmPending, while the cancel and close
 * buttons both go to CancelPending.
 */
#include "ui/home/breeding/HalfMatchPanel.h"

namespace Kivo {

void UIHomeHalfMatchComponentSystem::ShowUI(UIHomeHalfMatchComponent& self, int coopID) {
    MatchPanelSystem::Show(self, coopID);
    // Show has set coopID by now, which GetMatchComponent needs. With no targets the icon is left
    // as it was.
    if (const std::vector<int>& targets = MatchPanelSystem::GetMatchComponent(self)->Targets; !targets.empty()) {
        self.HeroIcon->Show2D(*self.DomainScene(), targets.front(), false);
    }
}

// Only takes the bubble off the screen. The match stays pending, unlike after CancelPending.
void UIHomeHalfMatchComponentSystem::Hide(const UIHomeHalfMatchComponent& self) {
    self.UI->SetActive(false);
}

namespace {

struct UIHomeHalfMatchComponentAwakeSystem final : AwakeSystem<UIHomeHalfMatchComponent> {
    void Awake(UIHomeHalfMatchComponent& self) override {
        const Engine::ReferenceCollector& keys = HomePanelSystem::FindWidgets(self, "randompair", "randomBtn");
        self.CostNum = keys.Require("num");
        self.HeroIcon.emplace(keys.Require("chicken1"));
        Engine::OnClick(self.ConfirmButton, self, MatchPanelSystem::ConfirmPending);
        Engine::OnClick(keys.Require("cancelBtn"), self, MatchPanelSystem::CancelPending);
        Engine::OnClick(self.CloseButton, self, MatchPanelSystem::CancelPending);
    }
};

struct UIHomeHalfMatchComponentDestroySystem final : DestroySystem<UIHomeHalfMatchComponent> {
    // value() throws on an empty optional, so this relies on Awake having filled the icon.
    void Destroy(UIHomeHalfMatchComponent& self) override { self.HeroIcon.value().Destroy(); }
};

}  // namespace

void RegisterHalfMatchPanel(TypeList& types) {
    types.Add<UIHomeHalfMatchComponentAwakeSystem, UIHomeHalfMatchComponentDestroySystem>();
}

}  // namespace Kivo
