/*
 * Answers the fight's questions about the battlefield and its units by forwarding them to the
 * components of the battle scene. The components are looked up at each call and dereferenced
 * unchecked, so the scene must be alive and have them. Both ways of summoning meet in AddSummon,
 * which adds a unit to a side and sets it up as a fighter.
 */
#include "game/battle/BattleArena.h"

#include "combat/combatant/CombatEntity.h"
#include "game/battle/BattleContext.h"
#include "game/battle/fighters/BattleEntity.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/fighters/Npc.h"
#include "game/battle/grid/MapSnapshot.h"
#include "game/battle/view/UnitUI.h"

namespace Kivo {

BattleMapComponent& BattleArena::Map() const {
    return *scene_->GetComponent<BattleMapComponent>();
}

BattleUnitComponent& BattleArena::Units() const {
    return *scene_->GetComponent<BattleUnitComponent>();
}

Engine::Rect BattleArena::Field() const {
    const BattleMapComponent& map = Map();
    // The field is flat: the map's x and z become the rectangle's x and y, and the height is
    // dropped.
    return {{map.Min.x, map.Min.z}, {map.Max.x, map.Max.z}};
}

bool BattleArena::IsVaildArea(Vec3 center, int side) const {
    return BattleMapComponentSystem::IsVaildArea(Map(), center, side);
}

bool BattleArena::IsVaildCricleArea(Vec3 center, float radius) const {
    return BattleMapComponentSystem::IsVaildCricleArea(Map(), center, radius);
}

std::optional<Vec2> BattleArena::SearchCloseUsableNode(Combat::CombatEntity& near, int side) {
    MapSnapshotComponent& snapshot = *Map().GetComponent<MapSnapshotComponent>();
    // Create runs on the snapshot before every search, so the search does not start from the one
    // made for an earlier call.
    MapSnapshotComponentSystem::Create(snapshot);
    return MapSnapshotComponentSystem::SearchCloseUsableNode(snapshot, near, side);
}

Vec3 BattleArena::WorldPosition(Vec2 cell, int side) const {
    return BattleMapComponentSystem::WorldPosition(Map(), cell, side);
}

int BattleArena::UnitCount(bool isHero) const {
    return static_cast<int>(Units().SideOf(isHero).Units.size());
}

Ref<Infos::Hero> BattleArena::GetInfo(const Combat::CombatEntity& combatant) {
    return BattleUnitComponentSystem::GetInfo(Units(), combatant.IsHero, combatant.UnitId);
}

Ref<Infos::Hero> BattleArena::BuildNpc(int npcId, int rank, int npcType, int skeletonType) {
    return BattleLevelComponentSystem::BuildNpc(npcId, rank, npcType, skeletonType);
}

Ref<Combat::CombatEntity> BattleArena::Summon(bool isHero, const Ref<Infos::Hero>& record) {
    // No cell is given, which leaves the place to the function that adds the unit.
    return AddSummon(isHero, record, std::nullopt);
}

Ref<Combat::CombatEntity> BattleArena::SummonAt(bool isHero, const Ref<Infos::Hero>& record, Vec2 cell) {
    return AddSummon(isHero, record, cell);
}

Ref<Combat::CombatEntity> BattleArena::AddSummon(bool isHero, const Ref<Infos::Hero>& record,
                                                 std::optional<Vec2> cell) const {
    // The two functions share a signature, so the side is chosen once and the call below serves
    // both.
    const auto add = isHero ? BattleUnitComponentSystem::AddHero : BattleUnitComponentSystem::AddMonster;
    const Ref<Unit> unit = add(Units(), record, cell, true);
    // Adding may yield no unit; callers then get null and must check for it.
    if (!unit) {
        return nullptr;
    }
    BattleEntity& fighter = *unit->GetComponent<BattleEntity>();
    // A summoned fighter gets its seat from AutoSeatId, whereas the fighters present at the start
    // use the id of their record. Setup comes before the return because the caller is handed the
    // fighter's combat entity.
    BattleEntitySystem::Setup(fighter, BattleContextSystem::ContextOf(fighter).AutoSeatId(isHero), true);
    return fighter.CombatEntity;
}

void BattleArena::AddHealthBar(Combat::CombatEntity& combatant) {
    UnitUIComopnentSystem::AddHealthBar(*scene_->GetComponent<UnitUIComponent>(), combatant);
}

}  // namespace Kivo
