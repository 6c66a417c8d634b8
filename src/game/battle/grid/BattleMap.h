#pragma once

#include <optional>
#include <vector>

#include "engine/scene/ReferenceCollector.h"
#include "game/unit/Unit.h"

namespace Kivo {

/// A cell is (column, row), in whole numbers. Row 0 is the one nearest to the camera.
using GridCells = std::vector<Vec2>;

/// The grid on the battle scene: the player's half, the neutral rows, then the opponents' half. A unit stands on a
/// square block of cells, which is named by its lowest cell. The grid knows where units were placed, not where the
/// fight has taken them: that is the `MapSnapshotComponent`.
struct BattleMapComponent final : Entity, IAwake<> {
    Vec3 Min{0};  ///< Its corners in the world.
    Vec3 Max{0};
    int Length = 0;  ///< Whole world units along x,
    int Width = 0;   ///< and along z.
    Vec3 GridUnitSize{1};
    int GridXSize = 0;
    int GridZSize = 0;
    int GridZFreeSize = 0;
    std::vector<int64_t> UnitIds;  ///< Column after column; 0 is a free cell.
};

/// The keys of the battle scene's object "Data". Throws in any other scene.
Engine::ReferenceCollector& BattleSceneKeys();

/// The cells of a block, column after column.
GridCells BlockCells(Vec2 minPos, int side);

namespace BattleMapComponentSystem {

// Sizes, as (columns, rows)

Vec2 Size(const BattleMapComponent& self);
/// Where the cells end that the faction may stand on.
Vec2 GridSize(const BattleMapComponent& self, Faction faction = Faction::Player);
int FirstOpponentRow(const BattleMapComponent& self);
float GridUnitSide(const BattleMapComponent& self);

// Finding room

/// The block lies within the faction's bounds.
bool IsFreeGridPos(const BattleMapComponent& self, Faction faction, Vec2 minPos, int size);
/// And nobody stands on it.
bool IsVaildGridPos(const BattleMapComponent& self, Faction faction, Vec2 minPos, int size);
/// And nobody else does.
bool IsVaildGridPos(const BattleMapComponent& self, int64_t unitId, Faction faction, Vec2 minPos, int size);

/// The first free block: for the player, from the front row back and from left to right.
std::optional<Vec2> GetFreePosition(const BattleMapComponent& self, Faction faction, int size);
std::optional<Vec2> RandomFreePosition(const BattleMapComponent& self, Faction faction, int size);

// Between cells and the world. What lies outside the grid gives zero.

/// The middle of the cells from one corner to the other.
Vec3 WorldPosition(const BattleMapComponent& self, Vec2 minPos, Vec2 maxPos);
Vec3 WorldPosition(const BattleMapComponent& self, Vec2 minPos, int length = 1);
Vec2 LocalGridPos(const BattleMapComponent& self, Vec3 point);
/// The cells that a unit of `size` covers when it stands at `center`.
GridCells LocalGridPos(const BattleMapComponent& self, Vec3 center, int size);
/// An opponent's rows are counted from the far edge.
Vec2 GridPosLocalToWorld(const BattleMapComponent& self, Faction faction, Vec2 cell, int size);

/// These look only at the area's lower corner, which must lie strictly inside the grid.
bool IsVaildArea(const BattleMapComponent& self, Vec3 center, int length);
bool IsVaildCricleArea(const BattleMapComponent& self, Vec3 center, float radius);

// Who stands where. These throw for a cell outside the grid.

void SetUnitGridPos(BattleMapComponent& self, Vec2 cell, int64_t unitId);
void SetUnitGirdPos(BattleMapComponent& self, Vec2 minPos, int length, int64_t unitId);
void ResetUnitGridPos(BattleMapComponent& self, Vec2 minPos, int length);
/// Frees every cell on which a block of `size` of that faction may start.
void ResetGridPos(BattleMapComponent& self, Faction faction, int size = 1);
void Reset(BattleMapComponent& self);

/// Empty for a free cell.
Ref<Kivo::Unit> Unit(const BattleMapComponent& self, Vec2 cell);
GridCells UnitGridPosList(const Kivo::Unit& unit);

// Dragging: the finger is on `cell`, at `point` in the world

/// The block that is centred nearest to the finger. It may stick out of the grid.
Vec2 CalcUnitMinPos(const BattleMapComponent& self, Vec2 cell, int length, Vec3 point);
/// Those cells of that block which the player's unit may take; all of them, when it may be dropped there.
GridCells CalcVaildPositions(const BattleMapComponent& self, int64_t unitId, Vec2 cell, int length, Vec3 point);

}  // namespace BattleMapComponentSystem

void RegisterBattleMap(TypeList& types);

}  // namespace Kivo
