#pragma once

#include <vector>

#include "game/unit/Unit.h"

namespace Kivo {

enum class MatchState {
    Idle,
    MatchFull,      ///< The fee is paid and the chicken is on its way.
    MatchFree,      ///< The chicken is on its way, and the fee is not paid.
    MatchReady,     ///< The chicken is inside, and the fee is not paid.
    MatchComplete,  ///< The egg is in the record, and the love phase runs.
};

/// A coop's pairing: one chicken goes in, the fee is paid, an egg is laid and the chicken comes out. The fee is the
/// panels' business. The coop's unit is busy from the start until the pairing is cancelled or its egg hatches.
struct MatchComponent final : Entity, IAwake<> {
    std::vector<int> Targets;   ///< The chicken that was sent in.
    std::vector<int> Reacheds;  ///< The same, once it has touched the coop.
    MatchState State = MatchState::Idle;
};

/// Whatever gives false has changed nothing.
namespace MatchComponentSystem {

/// The three ways to begin would succeed. Ask before taking the fee.
bool CanMatch(const MatchComponent& self, const Unit& heroUnit);

/// The fee is paid: the chicken runs in.
bool MatchFull(MatchComponent& self, Unit& heroUnit);

/// The chicken runs in, or flies in from the player's hand, while the player is asked for the fee.
bool MatchFree(MatchComponent& self, Unit& heroUnit);
bool MatchDrag(MatchComponent& self, Unit& heroUnit);

/// The pairing waits for its fee, so the next two would succeed.
bool AwaitsFee(const MatchComponent& self);

/// That fee is paid.
bool MatchPair(MatchComponent& self);

/// It will not be: the chicken is let go and the coop is free.
bool CancelMatch(MatchComponent& self);

/// The chicken has touched the coop, and disappears into it.
void HeroEdged(MatchComponent& self, int heroID);

/// The love phase is over: the chicken comes out.
bool MatchOver(MatchComponent& self);

/// The chicken's unit is gone. Unless it has laid its egg, the coop is free again.
void HeroLost(MatchComponent& self);

}  // namespace MatchComponentSystem

void RegisterMatch(TypeList& types);

}  // namespace Kivo
