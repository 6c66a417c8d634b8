#pragma once

#include <vector>

#include "framework/Game.h"

namespace Kivo {

enum class IncubationState { Idle, Match, Love };

/// A coop's love phase: the moment between an egg's entering the record and its appearing at the coop.
struct IncubationComponent final : Entity, IAwake<>, IDestroy {
    std::vector<int> Targets;  ///< The parents.
    IncubationState State = IncubationState::Idle;
    int EggID = 0;
};

namespace IncubationComponentSystem {

/// Begins the love phase.
void Match(IncubationComponent& self, int eggID, const std::vector<int>& targets);

/// Puts the egg at the coop, then publishes `EggBirth` and `MatchOver`.
void EndLove(IncubationComponent& self);

}  // namespace IncubationComponentSystem

void RegisterIncubation(TypeList& types);

}  // namespace Kivo
