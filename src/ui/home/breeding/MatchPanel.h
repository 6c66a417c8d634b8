#pragma once

#include "game/world/breeding/Match.h"
#include "ui/home/breeding/HomePanel.h"

namespace Kivo {

/// A panel that asks for the gold of one match in a coop.
struct MatchPanel : HomePanel {
    Handle<GameObject> CostNum;
    int coopID = 0;
};

namespace MatchPanelSystem {

/// Shows the panel at its coop, with the price.
void Show(MatchPanel& self, int coopID);

Ref<MatchComponent> GetMatchComponent(const MatchPanel& self);

/// The price rises with every egg that has been laid.
int GetMatchCostGold(const MatchPanel& self);

/// Takes the gold, and tells the player whether that worked. Check first that the match can start. No gold is taken
/// when no egg could be laid.
bool Pay(const MatchPanel& self);

/// Let the coop's match go on as paid, or call it off. They touch neither the gold nor the panel.
void OnStartMatch(const MatchPanel& self);
void OnCancelMatch(const MatchPanel& self);

/// For a coop that a chicken has been sent to: pays and lets the match go on, or calls it off. Both close the panel,
/// unless the gold is lacking.
void ConfirmPending(MatchPanel& self);
void CancelPending(MatchPanel& self);

}  // namespace MatchPanelSystem
}  // namespace Kivo
