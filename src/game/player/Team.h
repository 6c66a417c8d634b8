#pragma once

#include "engine/core/Math.h"
#include "game/player/PlayerComponent.h"

/// The battle team. Adding and removing a member leave the chicken's `Battle` flag to the caller.
namespace Kivo::PlayerComponentSystem {

int TeamMemberCount(const PlayerComponent& self);
Ref<Infos::TeamHero> TeamMember(const PlayerComponent& self, int heroId);

/// A member that is there already keeps its cell.
void AddTeamMember(PlayerComponent& self, int heroId, Vec2 gridPos);
void RemoveTeamMember(PlayerComponent& self, int heroId);

/// Also clears the members' `Battle` flags.
void ClearTeam(PlayerComponent& self);

/// There is somebody to fight.
bool IsVaildTeam(const PlayerComponent& self);

int GetTeamFight(const PlayerComponent& self);

}  // namespace Kivo::PlayerComponentSystem
