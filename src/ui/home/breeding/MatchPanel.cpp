/*
 * Handles the price and the payment for the panels that start a match. Show binds the panel to a
 * coop through coopID, and every later step finds the coop again by that ID. ConfirmPending and
 * CancelPending serve coops whose match already waits for its fee.
 */
#include "ui/home/breeding/MatchPanel.h"

#include "config/Language.h"
#include "game/player/Eggs.h"
#include "game/player/Goods.h"
#include "game/unit/UnitComponent.h"
#include "game/world/Farm.h"
#include "view/cells/UINumericHelper.h"

namespace Kivo::MatchPanelSystem {
namespace {

using HomePanelSystem::Tip;
using PlayerComponentUtility::PlayerOf;

Ref<Unit> CoopOf(const MatchPanel& self) {
    return UnitComponentSystem::GetCoop(Farm::Units(self), self.coopID);
}

}  // namespace

void Show(MatchPanel& self, int coopID) {
    // Must be set before CoopOf is called, which looks the coop up by this ID.
    self.coopID = coopID;
    SetText(self.CostNum, GetMatchCostGold(self));
    HomePanelSystem::Show(self, CoopOf(self)->Position());
}

Ref<MatchComponent> GetMatchComponent(const MatchPanel& self) {
    return CoopOf(self)->GetComponent<MatchComponent>();
}

int GetMatchCostGold(const MatchPanel& self) {
    return UINumericHelper::GetMatchCostGold(PlayerOf(self)->Player->IncubationTimes);
}

bool Pay(const MatchPanel& self) {
    // The gold buys an egg, and one that cannot be laid is not sold.
    if (!PlayerUtility::IdsLeft(*PlayerOf(self))) {
        Tip(self, LanguageID::NoIdsLeft);
        return false;
    }
    // The price is worked out afresh instead of being read back from the label.
    const int price = GetMatchCostGold(self);
    if (PlayerComponentSystem::GetGoods(*PlayerOf(self), ResouceIDs::GOLD) < price) {
        Tip(self, LanguageID::GoldNotEnough);
        return false;
    }
    // The removal can still fail after the check above, so its result decides both the message and
    // the return value.
    const bool paid = PlayerComponentSystem::DelGoods(*PlayerOf(self), ResouceIDs::GOLD, price);
    Tip(self, paid ? LanguageID::StartMatch : LanguageID::CostGoldFailed);
    return paid;
}

void OnStartMatch(const MatchPanel& self) {
    MatchComponentSystem::MatchPair(*GetMatchComponent(self));
}

void OnCancelMatch(const MatchPanel& self) {
    MatchComponentSystem::CancelMatch(*GetMatchComponent(self));
}

void ConfirmPending(MatchPanel& self) {
    // Asked before Pay, so that a match which no longer waits for its fee costs nothing.
    if (!MatchComponentSystem::AwaitsFee(*GetMatchComponent(self))) {
        Tip(self, LanguageID::NotMatchIdleChicken);
        CancelPending(self);
    } else if (Pay(self)) {
        self.UI->SetActive(false);
        OnStartMatch(self);
    }
}

void CancelPending(MatchPanel& self) {
    self.UI->SetActive(false);
    OnCancelMatch(self);
}

}  // namespace Kivo::MatchPanelSystem
