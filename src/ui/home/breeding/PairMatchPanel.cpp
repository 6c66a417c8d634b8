/*
 * Asks for the fee of a match that is already pending in a coop. PopPairMatch_ShowPanel opens the
 * panel when the event arrives, and the buttons lead to ConfirmPending and CancelPending. The
 * single panel serves all coops of the scene, so ShowUI has to settle the earlier match before it
 * turns to another.
 */
#include "ui/home/breeding/PairMatchPanel.h"

#include "game/world/WorldEvents.h"
#include "ui/home/UIHomeUtility.h"

namespace Kivo {

void UIHomePairMatchComponentSystem::ShowUI(UIHomePairMatchComponent& self, int coopID) {
    // Nobody could pay for the earlier match any more, and its coop would wait for ever.
    if (self.UI->IsActiveSelf() && self.coopID != coopID) {
        // This has to precede Show, which overwrites the coopID that CancelPending uses. If the
        // panel is up for coop 3 and coop 5 asks, the match in 3 is called off first. A repeat for
        // coop 3 only renews the contents.
        MatchPanelSystem::CancelPending(self);
    }
    HomePanelSystem::SetRandTips(self.tipsText);
    MatchPanelSystem::Show(self, coopID);

    const std::vector<int>& targets = MatchPanelSystem::GetMatchComponent(self)->Targets;
    // The second icon needs two targets and the first needs one. An icon without a target is not
    // touched.
    if (targets.size() > 1) {
        self.HeroIcon2->Show2D(*self.DomainScene(), targets[1], false);
    }
    if (!targets.empty()) {
        self.HeroIcon1->Show2D(*self.DomainScene(), targets[0], false);
    }
}

namespace {

struct UIHomePairMatchComponentAwakeSystem final : AwakeSystem<UIHomePairMatchComponent> {
    void Awake(UIHomePairMatchComponent& self) override {
        const Engine::ReferenceCollector& keys = HomePanelSystem::FindWidgets(self, "pair", "pairBtn");
        self.CostNum = keys.Require("num");
        self.tipsText = keys.Require("text");
        self.HeroIcon1.emplace(keys.Require("chicken1"));
        self.HeroIcon2.emplace(keys.Require("chicken2"));
        Engine::OnClick(self.ConfirmButton, self, MatchPanelSystem::ConfirmPending);
        Engine::OnClick(self.CloseButton, self, MatchPanelSystem::CancelPending);
    }
};

struct UIHomePairMatchComponentDestroySystem final : DestroySystem<UIHomePairMatchComponent> {
    void Destroy(UIHomePairMatchComponent& self) override {
        // Both icons must have been filled by Awake, as value() throws on an empty optional.
        self.HeroIcon1.value().Destroy();
        self.HeroIcon2.value().Destroy();
    }
};

struct PopPairMatch_ShowPanel final : AEvent<Events::PopPairMatch> {
    void Run(const Events::PopPairMatch& event) { UIHomeUtility::ShowPairMatchUI(event.Scene, event.coopID); }
};

}  // namespace

void RegisterPairMatchPanel(TypeList& types) {
    types.Add<UIHomePairMatchComponentAwakeSystem, UIHomePairMatchComponentDestroySystem, PopPairMatch_ShowPanel>();
}

}  // namespace Kivo
