#pragma once

#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/player/Hero.h"
#include "game/unit/Unit.h"

namespace Kivo {

/// The units of one side. A record id is a chicken's or an NPC's; summons and clones share theirs, and the first unit
/// and record keep it.
struct BattleSide {
    std::vector<Ref<Unit>> Units;             ///< In the order they were added.
    OrderedMap<int, int64_t> Entities;        ///< Record id to unit id.
    OrderedMap<int64_t, int> Ids;             ///< Unit id to record id.
    OrderedMap<int, Ref<Infos::Hero>> Infos;  ///< The records that are not the player's saved ones.
};

/// On the battle scene: the parent of every fighter's `Unit`.
struct BattleUnitComponent final : Entity, IAwake<>, IDestroy {
    Handle<Engine::GameObject> GameObject;  ///< The parent of their models.
    BattleSide Heros;
    BattleSide Monsters;

    const BattleSide& SideOf(bool isHero) const { return isHero ? Heros : Monsters; }
};

namespace BattleUnitComponentSystem {

/// Adds a unit with its model on `cell`, which the caller has tested; without one, on any free cell. Gives nothing,
/// after a warning, when there is none. A summoned unit does not take its cells.
Ref<Unit> AddHero(BattleUnitComponent& self, const Ref<Infos::Hero>& hero, std::optional<Vec2> cell, bool summoned);
/// Unless it is summoned, its row is counted from the far edge.
Ref<Unit> AddMonster(BattleUnitComponent& self, const Ref<Infos::Hero>& npc, std::optional<Vec2> cell, bool summoned);

/// These leave the grid and the saved team to the caller.
void RemoveHero(BattleUnitComponent& self, int64_t unitId);
void ClearHero(BattleUnitComponent& self);
void Clear(BattleUnitComponent& self);

Ref<Unit> Get(const BattleUnitComponent& self, int64_t unitId);
Ref<Unit> GetHero(const BattleUnitComponent& self, int heroId);
Ref<Unit> GetMonster(const BattleUnitComponent& self, int npcId);

/// Both throw for a unit of the other side.
int GetHeroId(const BattleUnitComponent& self, int64_t unitId);
int GetMonsterId(const BattleUnitComponent& self, int64_t unitId);

/// Of a summoned hero only.
Ref<Infos::Hero> GetHeroInfo(const BattleUnitComponent& self, int heroId);
Ref<Infos::Hero> GetMonsterInfo(const BattleUnitComponent& self, int npcId);

/// The record that a unit of that side was added with; nothing for any other id.
Ref<Infos::Hero> GetInfo(const BattleUnitComponent& self, bool isHero, int64_t unitId);

/// Its skills, after those that another supersedes have been taken out of the record.
OrderedMap<int, Infos::Skill> GetSkillList(const BattleUnitComponent& self, bool isHero, int64_t unitId);

/// These keep the saved team in step, and commit. They ignore an opponent.
void SetTeamMember(const BattleUnitComponent& self, int64_t unitId, Vec2 cell);
void RemoveTeamMember(const BattleUnitComponent& self, int64_t unitId);

/// For trying things out: the saved team against a full side of starting chickens.
void InitUnits(BattleUnitComponent& self);

}  // namespace BattleUnitComponentSystem

void RegisterBattleUnits(TypeList& types);

}  // namespace Kivo
