/*
 * Keeps the units of both sides, together with tables that lead from a record id to its unit and
 * back. `AddHero` and `AddMonster` both end in `AddUnit`, which creates the unit, gives it a model
 * and enters it in its side's tables; the lookups go through those tables to the component's
 * children. A unit and its table entries have to come and go together, or a lookup would lead to a
 * unit that is gone. The two team functions carry changes on the grid over into the player's saved
 * team.
 */
#include "game/battle/fighters/BattleUnits.h"

#include "config/Lookups.h"
#include "game/battle/BattleLevel.h"
#include "game/battle/fighters/BattleEntity.h"
#include "game/battle/fighters/Placement.h"
#include "game/battle/grid/BattleMap.h"
#include "game/player/Derivation.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/player/Team.h"

namespace Kivo {
namespace {

struct BattleUnitComponentAwakeSystem final : AwakeSystem<BattleUnitComponent> {
    void Awake(BattleUnitComponent& self) override { self.GameObject = GameObject::Create("ViewObject"); }
};

struct BattleUnitComponentDestroySystem final : DestroySystem<BattleUnitComponent> {
    void Destroy(BattleUnitComponent& self) override { Engine::Destroy(self.GameObject); }
};

// False only when a free cell had to be found and there was none. A given cell is used without a
// further test.
bool Place(Unit& unit, Faction faction, Infos::Hero& record, std::optional<Vec2> cell, bool summoned) {
    using namespace HeroGameObjectComponentSystem;
    if (!cell) {
        return AddGameObjectComponentRandomGirdPosition(unit, faction, record, summoned);
    }
    AddGameObjectComponent(unit, faction, record, *cell, summoned);
    return true;
}

/// Leaves nothing behind when the unit gets no model.
Ref<Unit> AddUnit(BattleUnitComponent& self, Faction faction, const Ref<Infos::Hero>& record, std::optional<Vec2> cell,
                  bool summoned) {
    const Ref<Unit> unit = self.AddChild<Unit>(UnitType::Hero);
    // Starts as false and is written only after `Place` has returned, so a `Place` cut short by an
    // exception counts as no place.
    bool isPlaced = false;
    Engine::Guarded([&] { isPlaced = Place(*unit, faction, *record, cell, summoned); });
    if (!isPlaced) {
        unit->Dispose();
        return nullptr;
    }
    // Added once the unit has its place. The combatant is still missing here and comes with
    // `BattleEntitySystem::Setup`.
    unit->AddComponent<BattleEntity>()->Record = record;

    BattleSide& side = faction == Faction::Player ? self.Heros : self.Monsters;
    side.Units.push_back(unit);
    // `emplace` does not overwrite. If record 7 is on the grid as unit 100 and a clone joins as
    // unit 101, `Entities` still leads from 7 to 100, while `Ids` leads from both 100 and 101 to
    // 7.
    side.Entities.emplace(record->Id, unit->Id);
    side.Ids.emplace(unit->Id, record->Id);
    if (summoned || faction == Faction::Opponent) {
        side.Infos.emplace(record->Id, record);
    }
    return unit;
}

}  // namespace

namespace BattleUnitComponentSystem {

Ref<Unit> AddHero(BattleUnitComponent& self, const Ref<Infos::Hero>& hero, std::optional<Vec2> cell, bool summoned) {
    return AddUnit(self, Faction::Player, hero, cell, summoned);
}

Ref<Unit> AddMonster(BattleUnitComponent& self, const Ref<Infos::Hero>& npc, std::optional<Vec2> cell, bool summoned) {
    // A level lists its opponents by rows counted from their far edge, and this turns such a row
    // into a grid cell. A summoned unit's cell is a grid cell already, and without a cell there is
    // nothing to convert.
    if (cell && !summoned) {
        const BattleMapComponent& map = *self.DomainScene()->GetComponent<BattleMapComponent>();
        cell = BattleMapComponentSystem::GridPosLocalToWorld(map, Faction::Opponent, *cell, 0);
    }
    return AddUnit(self, Faction::Opponent, npc, cell, summoned);
}

void RemoveHero(BattleUnitComponent& self, int64_t unitId) {
    // Throws for a unit that is not on the player's side, before anything has been changed.
    const int heroId = GetHeroId(self, unitId);
    const Ref<Unit> unit = Get(self, unitId);
    std::erase(self.Heros.Units, unit);
    self.Heros.Entities.erase(heroId);
    self.Heros.Ids.erase(unitId);
    unit->Dispose();
}

void ClearHero(BattleUnitComponent& self) {
    // `RemoveHero` takes the front unit out of the list, which is what brings the loop to its end.
    while (!self.Heros.Units.empty()) {
        RemoveHero(self, self.Heros.Units.front()->Id);
    }
}

void Clear(BattleUnitComponent& self) {
    for (BattleSide* side : {&self.Heros, &self.Monsters}) {
        // The side is emptied before the first unit is disposed of. A lookup made meanwhile finds
        // empty tables instead of dead units, and the loop runs over a list that nothing else can
        // change.
        const BattleSide cleared = std::exchange(*side, {});
        for (const Ref<Unit>& unit : cleared.Units) {
            unit->Dispose();
        }
    }
}

Ref<Unit> Get(const BattleUnitComponent& self, int64_t unitId) {
    return self.GetChild<Unit>(unitId);
}

Ref<Unit> GetHero(const BattleUnitComponent& self, int heroId) {
    // An unlisted record id turns into unit id 0, for which there is no child.
    return Get(self, self.Heros.Entities.GetOrDefault(heroId));
}

Ref<Unit> GetMonster(const BattleUnitComponent& self, int npcId) {
    return Get(self, self.Monsters.Entities.GetOrDefault(npcId));
}

int GetHeroId(const BattleUnitComponent& self, int64_t unitId) {
    return self.Heros.Ids.at(unitId);
}

int GetMonsterId(const BattleUnitComponent& self, int64_t unitId) {
    return self.Monsters.Ids.at(unitId);
}

Ref<Infos::Hero> GetHeroInfo(const BattleUnitComponent& self, int heroId) {
    return self.Heros.Infos.GetOrDefault(heroId);
}

Ref<Infos::Hero> GetMonsterInfo(const BattleUnitComponent& self, int npcId) {
    return self.Monsters.Infos.GetOrDefault(npcId);
}

Ref<Infos::Hero> GetInfo(const BattleUnitComponent& self, bool isHero, int64_t unitId) {
    // The table is asked first, so that a unit of the other side or an unknown id gives nothing.
    // The record comes from the unit itself and not from `Infos`, which lacks the player's saved
    // chickens and holds one record for all clones of an id.
    return self.SideOf(isHero).Ids.contains(unitId) ? Get(self, unitId)->GetComponent<BattleEntity>()->Record : nullptr;
}

OrderedMap<int, Infos::Skill> GetSkillList(const BattleUnitComponent& self, bool isHero, int64_t unitId) {
    const Ref<Infos::Hero> record = GetInfo(self, isHero, unitId);
    if (!record) {
        return {};
    }

    // The ids are gathered first, because erasing from `Skills` while walking through it would
    // upset the walk. The record is shared with its owner, so a superseded skill is gone from a
    // saved chicken too; the caller gets a copy of what remains.
    std::vector<int> skillIds;
    for (const auto& [id, skill] : record->Skills) {
        skillIds.push_back(id);
    }
    for (const int superseded : PlayerUtility::ReplaceSkill(skillIds)) {
        record->Skills.erase(superseded);
    }
    return record->Skills;
}

void SetTeamMember(const BattleUnitComponent& self, int64_t unitId, Vec2 cell) {
    if (const Ref<Infos::Hero> hero = GetInfo(self, true, unitId)) {
        PlayerComponent& player = *PlayerComponentUtility::PlayerOf(self);
        // The old entry goes first, so a chicken that only changes its cell ends up in the team
        // once, at the new cell.
        PlayerComponentSystem::RemoveTeamMember(player, hero->Id);
        HeroUtility::SetFlag(*hero, HeroFlagType::Battle);
        PlayerComponentSystem::AddTeamMember(player, hero->Id, cell);
        PlayerComponentSystem::CheckUpdate(player);
    }
}

void RemoveTeamMember(const BattleUnitComponent& self, int64_t unitId) {
    if (const Ref<Infos::Hero> hero = GetInfo(self, true, unitId)) {
        PlayerComponent& player = *PlayerComponentUtility::PlayerOf(self);
        HeroUtility::ResetFlag(*hero, HeroFlagType::Battle);
        PlayerComponentSystem::RemoveTeamMember(player, hero->Id);
        PlayerComponentSystem::CheckUpdate(player);
    }
}

// Adds to what is on the grid and clears nothing, so the caller has to start from empty sides.
void InitUnits(BattleUnitComponent& self) {
    BattleLevelComponentSystem::BuildPlayerTeam(*self.DomainScene()->GetComponent<BattleLevelComponent>());

    const cfg::setup::Setup& setup = GlobalConfigUtility::Setup();
    const std::vector<int>& parts = setup.InitHeroID;
    // The loop number serves as record id, so a maximum of 3 gives the opponents 1, 2 and 3. They
    // must differ, because the tables are keyed by them.
    for (int id = 1; id <= setup.BattleAIMaxUnitCount; ++id) {
        const auto npc = MakeRef<Infos::Hero>();
        npc->Id = id;
        // The starting list needs at least four parts; with fewer, `at` throws.
        npc->Parts = HeroUtility::MakeParts({parts.at(0), parts.at(1), parts.at(2), parts.at(3)});
        PlayerComponentSystem::InitHero(*PlayerComponentUtility::PlayerOf(self), *npc);
        // Without a cell each opponent goes to a random free one, and once the grid is full the
        // call adds nobody.
        AddMonster(self, npc, std::nullopt, false);
    }
}

}  // namespace BattleUnitComponentSystem

void RegisterBattleUnits(TypeList& types) {
    types.Add<BattleUnitComponentAwakeSystem, BattleUnitComponentDestroySystem>();
}

}  // namespace Kivo
