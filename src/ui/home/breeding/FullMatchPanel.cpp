/*
 * Runs the panel that starts a match in a coop where none is pending. A tap on a coop reaches
 * TouchClick_Coop, which opens the panel through UIHomeUtility, and OnConfirm then finds a
 * chicken, takes the gold and starts the match. No match exists before the payment, so closing the
 * panel has nothing to call off.
 */
#include "ui/home/breeding/FullMatchPanel.h"

#include "config/Language.h"
#include "game/unit/UnitComponent.h"
#include "game/world/Farm.h"
#include "game/world/breeding/MatchHelper.h"
#include "ui/home/UIHomeUtility.h"
#include "view/popups/Tips.h"
#include "view/unit/TouchEvents.h"

namespace Kivo {
namespace UIHomeFullMatchComponentSystem {
namespace {

void Hide(UIHomeFullMatchComponent& self) {
    self.UI->SetActive(false);
    self.coopID = 0;
}

void OnConfirm(UIHomeFullMatchComponent& self) {
    std::vector<Ref<Unit>> chickens;
    // One idle chicken is enough. Without one the panel stays open and no gold is taken.
    if (!MatchHelper::RandIdleHeroUnits(Farm::Units(self), chickens, 1)) {
        HomePanelSystem::Tip(self, LanguageID::NotMatchIdleChicken);
        return;
    }

    const Ref<MatchComponent> match = MatchPanelSystem::GetMatchComponent(self);
    // CanMatch comes before Pay, so that no gold is spent on a match the coop would refuse.
    if (!MatchComponentSystem::CanMatch(*match, *chickens.front())) {
        HomePanelSystem::Tip(self, LanguageID::Matching);
        Hide(self);
    } else if (MatchPanelSystem::Pay(self)) {
        MatchComponentSystem::MatchFull(*match, *chickens.front());
        // Hide clears coopID, through which the match is found, so it comes last.
        Hide(self);
    }
}

}  // namespace

void ShowUI(UIHomeFullMatchComponent& self, int coopID) {
    HomePanelSystem::SetRandTips(self.tipsText);
    MatchPanelSystem::Show(self, coopID);
}

}  // namespace UIHomeFullMatchComponentSystem

namespace {

struct UIHomeFullMatchComponentAwakeSystem final : AwakeSystem<UIHomeFullMatchComponent> {
    void Awake(UIHomeFullMatchComponent& self) override {
        const Engine::ReferenceCollector& keys = HomePanelSystem::FindWidgets(self, "nopair", "randomBtn");
        self.CostNum = keys.Require("num");
        self.tipsText = keys.Require("text");
        Engine::OnClick(self.ConfirmButton, self, UIHomeFullMatchComponentSystem::OnConfirm);
        Engine::OnClick(self.CloseButton, self, UIHomeFullMatchComponentSystem::Hide);
    }
};

struct TouchClick_Coop final : AEvent<Events::TouchClick> {
    void Run(const Events::TouchClick& event) {
        const Unit& coop = *event.Unit;
        // The type is tested first, because the MatchComponent read below is dereferenced
        // unchecked.
        if (coop.type != UnitType::Coop) {
            return;
        }
        const MatchState state = coop.GetComponent<MatchComponent>()->State;
        if (state != MatchState::Idle && state != MatchState::MatchComplete) {
            TipsHelper::CreateTips(coop.DomainScene(), LanguageID::Matching).Coroutine();
        } else if (coop.state == UnitState::Idle) {
            UIHomeUtility::ShowFullMatchUI(coop.DomainScene(), UnitSystem::GetCoopID(coop));
        }
    }
};

}  // namespace

void RegisterFullMatchPanel(TypeList& types) {
    types.Add<UIHomeFullMatchComponentAwakeSystem, TouchClick_Coop>();
}

}  // namespace Kivo
