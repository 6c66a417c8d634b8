#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/cfg/Progression.h"
#include "game/player/PlayerComponent.h"

/// The roster: making, finding, changing and removing chickens.
namespace Kivo::PlayerComponentSystem {

/// Derives all that follows from the parts, up to the fight power (see Derivation.h).
void InitHero(const PlayerComponent& self, Infos::Hero& hero);

/// The last step of `InitHero`: the fight power, with the part levels that the player has reached.
void InitHeroFight(const PlayerComponent& self, Infos::Hero& hero);

/// Makes and stores a chicken with its DNA and collections. The caller chooses an unused id.
Ref<Infos::Hero> AddHeroImpl(PlayerComponent& self, int id, int eggConfigId, std::vector<int> parents,
                             Infos::PartMap parts);

/// The same for a chicken without parents, under the next id.
Ref<Infos::Hero> AddNewHero(PlayerComponent& self, int eggConfigId, Infos::PartMap parts);

/// Hatches an egg of the yard; the chicken keeps its id. Throws when there is no such egg.
Ref<Infos::Hero> AddHeroByEgg(PlayerComponent& self, int eggID);

/// For the debug panel: a chicken of these parts, with no experience.
Ref<Infos::Hero> AddHero(PlayerComponent& self, int headID, int bodyID, int wingID, int tailID);

/// Finds deleted parents too.
Ref<Infos::Hero> GetHero(const PlayerComponent& self, int id);

/// The neighbours by id, round in a circle. Nothing when there is no other chicken.
Ref<Infos::Hero> PreHero(const PlayerComponent& self, int id);
Ref<Infos::Hero> NextHero(const PlayerComponent& self, int id);

/// The sum of its part levels; 0 for an unknown id.
int GetHeroLevel(const PlayerComponent& self, int id);

/// Draws the qualities and attributes of its parts anew. The caller takes the price.
bool RecastHero(PlayerComponent& self, int heroID);

/// The price of the chicken's next recast: the last row prices all later ones. Nothing when the table is empty.
std::optional<cfg::goods::cost> GetCloneCost(const Infos::Hero& hero);

void RenameHero(PlayerComponent& self, int heroID, std::string newName);

/// Turns a chicken into curse value, unless it is in the team. A parent stays as a `Deleted` record. Returns the
/// chicken whether it was removed or not.
Ref<Infos::Hero> RemoveHero(PlayerComponent& self, int heroID);

/// An egg, or a chicken without any flag, names it as a parent.
bool IsOtherParent(const Infos::Player& player, int heroID);

/// Drops those of them that are deleted and needed no longer.
void RemoveParents(Infos::Player& player, std::span<const int> parents);

void RemoveEgg(Infos::Player& player, Ref<Infos::Egg> egg);

}  // namespace Kivo::PlayerComponentSystem
