#pragma once

#include <optional>
#include <vector>

#include "game/player/PlayerComponent.h"

/// How the bot judges its chickens. It goes by what the screens show: fight power, qualities and the manual of sets.
/// Nothing here changes the record.
namespace Bot::Flock {

using Chicken = Engine::Ref<Kivo::Infos::Hero>;

/// As many of the strongest as may fight, the strongest first.
std::vector<Chicken> BestTeam(const Kivo::PlayerComponent& player);

int PowerOf(const std::vector<Chicken>& chickens);

/// The strongest that can breed, or nothing.
Chicken BestParent(const Kivo::PlayerComponent& player);

/// The ids of the sets that the player has never owned whole.
std::vector<int> MissingSets(const Kivo::PlayerComponent& player);

/// The chicken that is nearest to a missing set which can be bred, or nothing.
Chicken ParentForASet(const Kivo::PlayerComponent& player);

/// The weakest that is needed neither for the team nor as a parent, or nothing.
Chicken Spare(const Kivo::PlayerComponent& player);

/// A team member whose parts are worse than a recast gives on average, or nothing.
Chicken WorthRecasting(const Kivo::PlayerComponent& player);

/// The part model whose next research level gives the team the most for its price.
std::optional<int> BestResearch(const Kivo::PlayerComponent& player);

}  // namespace Bot::Flock
