/*
 * Puts a unit and its model on the battle grid. Both entry points end in the same routine, which
 * creates the model, marks the cells, writes faction and position to the unit, and then copies
 * that pose to the model. One is given the cell and sets `unit.side` first, since the marking
 * reads it; the other draws a free cell and leaves `unit.side` as it was.
 */
#include "game/battle/fighters/Placement.h"

#include "config/Lookups.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/grid/BattleMap.h"
#include "game/battle/view/HitBlinkEffect.h"
#include "game/player/FightPower.h"
#include "view/model/GameObjectUtility.h"
#include "view/model/HeroTemplate.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo::HeroGameObjectComponentSystem {
namespace {

// Euler angles in degrees: half a turn about the vertical axis.
constexpr Vec3 kFacingThePlayer{0, 180, 0};

BattleMapComponent& MapOf(const Unit& unit) {
    return *unit.DomainScene()->GetComponent<BattleMapComponent>();
}

/// Takes the cells that `unit.side` asks for.
void Stand(Unit& unit, Faction faction, const Infos::Hero& hero, Vec2 gridPos, bool summoned) {
    const Handle<GameObject> root = unit.GetParent<BattleUnitComponent>()->GameObject;
    // A fighter of a bigger block is big in its model; its transform keeps the scale of 1 that reach is measured by.
    const Handle<GameObject> model = GameObjectUtility::InstantiateHeroPrefab(root, hero, false, SideOf(hero) > 1);

    BattleMapComponent& map = MapOf(unit);
    // A summoned unit leaves the grid as it was, so later searches for room still see its cells as
    // free.
    if (!summoned) {
        BattleMapComponentSystem::SetUnitGirdPos(map, gridPos, unit.side, unit.Id);
    }
    unit.faction = faction;
    unit.gridPos = gridPos;
    // The middle of the whole block, not of its lowest cell: side 2 at cell (2, 1) is centred
    // between columns 2 and 3 and rows 1 and 2.
    unit.SetPosition(BattleMapComponentSystem::WorldPosition(map, gridPos, SideOf(hero)));
    if (faction == Faction::Opponent) {
        unit.SetRotation(Engine::FromEuler(kFacingThePlayer));
        const HeroTemplate& skeleton = *model->GetComponent<HeroTemplate>();
        skeleton.Wear(skeleton.npcMaterial);
    }

    // Copies the unit's pose, so it has to follow the position and rotation set above.
    model->SetLocalPose(unit.Position(), unit.Rotation(), Vec3(1));
    // Kinematic and without gravity, so that physics does not move the fighter. A body that the
    // prefab brings along keeps its own settings.
    if (!model->GetComponent<Engine::Rigidbody>()) {
        Engine::Rigidbody& body = *model->AddComponent<Engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
    }
    model->GetOrAddComponent<HitBlinkEffect>();
    unit.AddComponent<GameObjectComponent>(model, false);
}

}  // namespace

int SideOf(const Infos::Hero& hero) {
    // A side of 0 means that the record has none, and the archetype's is used. The result is at
    // least 1, so a block has at least one cell.
    return std::max(1, hero.Side != 0 ? hero.Side : ArmsConfigUtility::ArmsSideConfig(hero.Type));
}

void AddGameObjectComponent(Unit& unit, Faction faction, Infos::Hero& hero, Vec2 gridPos, bool summoned) {
    unit.side = SideOf(hero);
    Stand(unit, faction, hero, gridPos, summoned);
    hero.TotalFight = FightAttrsCalc::TotalFight(*PlayerComponentUtility::PlayerOf(unit), hero);
}

bool AddGameObjectComponentRandomGirdPosition(Unit& unit, Faction faction, const Infos::Hero& hero, bool summoned) {
    // The search comes before any change, so a full grid leaves the unit and the map untouched.
    const std::optional<Vec2> cell = BattleMapComponentSystem::RandomFreePosition(MapOf(unit), faction, SideOf(hero));
    if (!cell) {
        Log::Warning("Can not found FreeGridPos");
        return false;
    }
    Stand(unit, faction, hero, *cell, summoned);
    return true;
}

}  // namespace Kivo::HeroGameObjectComponentSystem
