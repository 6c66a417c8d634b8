/*
 * Keeps the battle team as a map from chicken id to grid cell inside the player's record. Changes
 * raise `updateFlag.Hero`, which waits for the next commit; chickens themselves are looked up in
 * `Heros` by the same id.
 */
#include "game/player/Team.h"

#include "game/player/HeroUtility.h"
#include "game/player/Saturating.h"

namespace Kivo::PlayerComponentSystem {

int TeamMemberCount(const PlayerComponent& self) {
    return static_cast<int>(self.Player->Team.heros.size());
}

Ref<Infos::TeamHero> TeamMember(const PlayerComponent& self, int heroId) {
    return Infos::Find(self.Player->Team.heros, heroId);
}

void AddTeamMember(PlayerComponent& self, int heroId, Vec2 gridPos) {
    if (!TeamMember(self, heroId)) {
        Infos::FindOrAdd(self.Player->Team.heros, heroId)->Pos = {Engine::ToInt(gridPos.x), Engine::ToInt(gridPos.y)};
    }
    self.updateFlag.Hero = true;
}

void RemoveTeamMember(PlayerComponent& self, int heroId) {
    self.Player->Team.heros.erase(heroId);
    self.updateFlag.Hero = true;
}

void ClearTeam(PlayerComponent& self) {
    // The team is emptied first and the loop walks the old members, which the exchange hands over.
    // An id with no chicken in `Heros` is skipped.
    for (const auto& [id, member] : std::exchange(self.Player->Team.heros, {})) {
        if (const auto hero = Infos::Find(self.Player->Heros, id)) {
            HeroUtility::ResetFlag(*hero, HeroFlagType::Battle);
        }
    }
    self.updateFlag.Hero = true;
}

bool IsVaildTeam(const PlayerComponent& self) {
    return TeamMemberCount(self) > 0;
}

int GetTeamFight(const PlayerComponent& self) {
    int total = 0;
    for (const auto& [id, member] : self.Player->Team.heros) {
        // A member whose chicken is gone adds nothing to the total.
        if (const auto hero = Infos::Find(self.Player->Heros, id)) {
            AddSaturating(total, hero->TotalFight);
        }
    }
    return total;
}

}  // namespace Kivo::PlayerComponentSystem
