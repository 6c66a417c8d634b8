/*
 * Keeps the battle grid: which unit holds which cell, and how cells relate to points in the world.
 * Awake fills the measures from the scene's options, and the other functions work from those and
 * from `UnitIds`. Placement searches list the cells where a block may start, drop those that are
 * out of bounds or held, and return one; marking the cells is a separate call for the caller.
 * Dragging goes the other way, from a point in the world to a block and then to those of its cells
 * that are available.
 */
#include "game/battle/grid/BattleMap.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "game/battle/MapOptions.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/grid/MapIndicator.h"
#include "game/battle/grid/MapSnapshot.h"
#include "game/battle/grid/MapTrigger.h"

namespace Kivo {
namespace {

// Marks a free cell in `UnitIds`, so no real unit may have this id.
constexpr int64_t kNobody = 0;

/// The search for a free block starts this far beyond the middle of the faction's rows.
constexpr int kSearchRowOffset = 3;

struct BattleMapComponentAwakeSystem final : AwakeSystem<BattleMapComponent> {
    void Awake(BattleMapComponent& self) override {
        const MapOptions& options = *BattleSceneKeys().Require<MapOptions>("Map");
        self.GridUnitSize = options.UnitSize;
        self.GridXSize = options.GridXSize;
        self.GridZSize = options.GridZSize;
        self.GridZFreeSize = options.GridZFreeSize;

        self.Min = options.MinPos->Position();
        // One cell size per column and row: from x = -4, 8 columns of width 1 end at x = 4. The
        // height is then set to 0, whatever that of `Min` is.
        self.Max = self.Min + self.GridUnitSize * Vec3(self.GridXSize, 0, self.GridZSize);
        self.Max.y = 0;
        self.Length = Engine::ToInt(std::max(self.Max.x - self.Min.x, 1.0f));
        self.Width = Engine::ToInt(std::max(self.Max.z - self.Min.z, 1.0f));
        self.UnitIds.assign(static_cast<size_t>(self.GridXSize) * self.GridZSize, kNobody);

        // The Awake steps of the trigger and indicator components read the grid's sizes and corner
        // from this parent, so they are added only after those are set.
        self.AddComponent<MapTriggerComponent>();
        self.AddComponent<MapIndicatorComponent>();
        self.AddComponent<MapSnapshotComponent>();
    }
};

/// The rows on which a block may start, both included.
struct Rows {
    int start;
    int end;
};

// Taking `size` off the end keeps the block's last row in bounds: with 4 player rows, a block of 2
// may start on rows 0 to 2. A block too big for its rows gets an end below its start, and the
// loops over the rows then do nothing.
Rows RowsOf(const BattleMapComponent& map, Faction faction, int size) {
    using namespace BattleMapComponentSystem;
    return {.start = faction == Faction::Opponent ? FirstOpponentRow(map) - size : 0,
            .end = Engine::ToInt(GridSize(map, faction).y) - size};
}

/// Appends the cells of `row` on which a block of `size` may start.
void AppendRow(GridCells& cells, const BattleMapComponent& map, int row, int size) {
    // With 8 columns a block of 3 may start on columns 0 to 5. A block wider than the grid gets no
    // cell.
    for (int column = 0; column <= map.GridXSize - size; ++column) {
        cells.emplace_back(column, row);
    }
}

GridCells StartCells(const BattleMapComponent& map, Faction faction, int size) {
    const Rows rows = RowsOf(map, faction, size);
    GridCells cells;
    for (int row = rows.start; row <= rows.end; ++row) {
        AppendRow(cells, map, row, size);
    }
    return cells;
}

// With 10 rows, cell (2, 3) has the index 2 * 10 + 3 = 23. The explicit check is needed because a
// row that is too high would otherwise land in the next column.
size_t IndexOf(const BattleMapComponent& map, Vec2 cell) {
    const int x = Engine::ToInt(cell.x);
    const int z = Engine::ToInt(cell.y);
    if (x < 0 || x >= map.GridXSize || z < 0 || z >= map.GridZSize) {
        throw std::out_of_range(fmt::format("the cell ({}, {}) is outside the battle grid", x, z));
    }
    return static_cast<size_t>(x) * map.GridZSize + z;
}

bool IsStrictlyInside(const BattleMapComponent& map, Vec3 point) {
    return point.x > map.Min.x && point.x < map.Max.x && point.z > map.Min.z && point.z < map.Max.z;
}

/// From a unit's centre to the corner of what it covers, in whole cells.
Vec3 HalfBlock(const BattleMapComponent& map, int size) {
    // Whole cells only: size 1 gives 0 and size 3 gives 1, the distance from the middle cell to
    // the outer ones.
    const int cells = size / 2;
    return map.GridUnitSize * Vec3(cells, 0, cells);
}

}  // namespace

Engine::ReferenceCollector& BattleSceneKeys() {
    return Engine::KeysOf(*Engine::Scenes::Find("/Data"));
}

GridCells BlockCells(Vec2 minPos, int side) {
    GridCells cells;
    for (int x = 0; x < side; ++x) {
        for (int z = 0; z < side; ++z) {
            cells.push_back(minPos + Vec2(x, z));
        }
    }
    return cells;
}

namespace BattleMapComponentSystem {

Vec2 Size(const BattleMapComponent& self) {
    return {self.GridXSize, self.GridZSize};
}

// With 10 rows of which 2 are neutral, the player's end at (10 - 2) / 2 = 4. An opponent's bound
// is the far edge of the whole grid, so its lower limit comes from the rows that a search starts
// on.
Vec2 GridSize(const BattleMapComponent& self, Faction faction) {
    const int playerRows = (self.GridZSize - self.GridZFreeSize) / 2;
    return {self.GridXSize, faction == Faction::Opponent ? self.GridZSize : playerRows};
}

// When the rows do not divide evenly, the odd one goes to the opponents: of 11 rows with 2
// neutral, the player has 0 to 3 and the opponents 6 to 10.
int FirstOpponentRow(const BattleMapComponent& self) {
    return (self.GridZSize + self.GridZFreeSize) / 2;
}

float GridUnitSide(const BattleMapComponent& self) {
    return self.GridUnitSize.x;
}

// `beyond` is one past the last cell, hence `<=`: in 4 player rows, a block of 2 on row 2 reaches
// 4 and fits, while on row 3 it reaches 5 and does not.
bool IsFreeGridPos(const BattleMapComponent& self, Faction faction, Vec2 minPos, int size) {
    const Vec2 first = glm::trunc(minPos);
    const Vec2 beyond = first + Vec2(static_cast<float>(size));
    const Vec2 bounds = GridSize(self, faction);
    return first.x >= 0 && first.y >= 0 && beyond.x <= bounds.x && beyond.y <= bounds.y;
}

bool IsVaildGridPos(const BattleMapComponent& self, Faction faction, Vec2 minPos, int size) {
    // With `kNobody` as the unit, the test for its own cells becomes the test for a free cell.
    return IsVaildGridPos(self, kNobody, faction, minPos, size);
}

bool IsVaildGridPos(const BattleMapComponent& self, int64_t unitId, Faction faction, Vec2 minPos, int size) {
    const auto isAvailable = [&](Vec2 cell) {
        const int64_t holder = self.UnitIds[IndexOf(self, cell)];
        return holder == kNobody || holder == unitId;
    };
    // Bounds come first, because looking up a cell outside the grid throws. Cells that the unit
    // holds itself count as available, so it can move to a block that overlaps its present one.
    return IsFreeGridPos(self, faction, minPos, size) && std::ranges::all_of(BlockCells(minPos, size), isAvailable);
}

std::optional<Vec2> GetFreePosition(const BattleMapComponent& self, Faction faction, int size) {
    const Rows rows = RowsOf(self, faction, size);
    // Rows are tried from here down to the start, then from here up to the end. For rows 0 to 9
    // that is 7 down to 0, then 7 to 9; row 7 comes twice, which changes nothing as the first
    // match wins. For rows 0 to 3 the middle would be 4, so it is clamped and the order is 3 down
    // to 0.
    const int middle = (rows.start + rows.end) / 2 + kSearchRowOffset;
    GridCells cells;
    for (int row = std::min(middle, rows.end); row >= rows.start; --row) {
        AppendRow(cells, self, row, size);
    }
    for (int row = std::max(middle, rows.start); row <= rows.end; ++row) {
        AppendRow(cells, self, row, size);
    }

    const auto found =
        std::ranges::find_if(cells, [&](Vec2 cell) { return IsVaildGridPos(self, faction, cell, size); });
    return found != cells.end() ? std::optional(*found) : std::nullopt;
}

std::optional<Vec2> RandomFreePosition(const BattleMapComponent& self, Faction faction, int size) {
    GridCells cells = StartCells(self, faction, size);
    std::erase_if(cells, [&](Vec2 cell) { return !IsVaildGridPos(self, faction, cell, size); });
    // Without a cell left there is no index to draw.
    if (cells.empty()) {
        return std::nullopt;
    }
    return cells[Engine::Random::Range(0, static_cast<int>(cells.size()))];
}

Vec3 WorldPosition(const BattleMapComponent& self, Vec2 minPos, Vec2 maxPos) {
    const Engine::Rect grid{Vec2(0), Size(self)};
    if (!grid.Contains(minPos) || !grid.Contains(maxPos) || maxPos.x < minPos.x || maxPos.y < minPos.y) {
        return Vec3(0);
    }
    const Vec2 center = (minPos + maxPos) / 2.0f;
    // Half a cell is added because a cell's number stands for its lower edge. With cells of size 1
    // and `Min` at 0, columns 2 to 3 average 2.5 and give x = 3, the line between them.
    return self.Min + self.GridUnitSize / 2.0f + Vec3(center.x, 0, center.y) * self.GridUnitSize;
}

Vec3 WorldPosition(const BattleMapComponent& self, Vec2 minPos, int length) {
    // The far corner is the last cell inside the block, so a length of 1 makes both corners the
    // same cell.
    return WorldPosition(self, minPos, minPos + Vec2(static_cast<float>(length - 1)));
}

// A point outside gives (0, 0), which is also a real cell, so the result alone does not tell the
// two apart.
Vec2 LocalGridPos(const BattleMapComponent& self, Vec3 point) {
    if (point.x < self.Min.x || point.x > self.Max.x || point.z < self.Min.z || point.z > self.Max.z) {
        return Vec2(0);
    }
    const Vec3 offset = point - self.Min;
    return glm::floor(Vec2(offset.x / self.GridUnitSize.x, offset.z / self.GridUnitSize.z));
}

GridCells LocalGridPos(const BattleMapComponent& self, Vec3 center, int size) {
    GridCells cells;
    if (!IsVaildArea(self, center, size)) {
        return cells;
    }
    const Engine::Vec2i lower = LocalGridPos(self, center - HalfBlock(self, size));
    const Engine::Vec2i upper = LocalGridPos(self, center + HalfBlock(self, size));
    for (int x = lower.x; x <= upper.x; ++x) {
        for (int z = lower.y; z <= upper.y; ++z) {
            cells.emplace_back(x, z);
        }
    }
    return cells;
}

Vec2 GridPosLocalToWorld(const BattleMapComponent& self, Faction faction, Vec2 cell, int size) {
    return faction == Faction::Opponent ? Vec2(cell.x, static_cast<float>(self.GridZSize - 1 - size) - cell.y) : cell;
}

bool IsVaildArea(const BattleMapComponent& self, Vec3 center, int length) {
    return IsStrictlyInside(self, center - HalfBlock(self, length));
}

bool IsVaildCricleArea(const BattleMapComponent& self, Vec3 center, float radius) {
    return IsStrictlyInside(self, center - Vec3(radius, 0, radius));
}

void SetUnitGridPos(BattleMapComponent& self, Vec2 cell, int64_t unitId) {
    self.UnitIds[IndexOf(self, cell)] = unitId;
}

void SetUnitGirdPos(BattleMapComponent& self, Vec2 minPos, int length, int64_t unitId) {
    // Cells are written one by one, and a block that leaves the grid throws after the earlier ones
    // are marked. Check the bounds beforehand.
    for (const Vec2& cell : BlockCells(minPos, length)) {
        SetUnitGridPos(self, cell, unitId);
    }
}

void ResetUnitGridPos(BattleMapComponent& self, Vec2 minPos, int length) {
    SetUnitGirdPos(self, minPos, length, kNobody);
}

void ResetGridPos(BattleMapComponent& self, Faction faction, int size) {
    // These are start cells, not covered ones: with 8 columns and size 2, column 7 is not among
    // them.
    for (const Vec2& cell : StartCells(self, faction, size)) {
        SetUnitGridPos(self, cell, kNobody);
    }
}

void Reset(BattleMapComponent& self) {
    ResetGridPos(self, Faction::Player);
    ResetGridPos(self, Faction::Opponent);
}

// In this namespace the function's name hides the type, hence `Kivo::Unit`.
Ref<Kivo::Unit> Unit(const BattleMapComponent& self, Vec2 cell) {
    const auto units = self.DomainScene()->GetComponent<BattleUnitComponent>();
    return BattleUnitComponentSystem::Get(*units, self.UnitIds[IndexOf(self, cell)]);
}

GridCells UnitGridPosList(const Kivo::Unit& unit) {
    return BlockCells(unit.gridPos, unit.side);
}

Vec2 CalcUnitMinPos(const BattleMapComponent& self, Vec2 cell, int length, Vec3 point) {
    // An even block has no middle cell, so the half of the cell that the point is in decides. For
    // length 2 on column 4, a point right of the centre gives columns 4 and 5, and one left of it
    // gives 3 and 4. An odd length needs no shift: 3 on column 4 starts at 3.
    if (length % 2 == 0) {
        const Vec3 center = WorldPosition(self, cell);
        cell += Vec2(point.x > center.x ? 1 : 0, point.z > center.z ? 1 : 0);
    }
    const int half = length / 2;
    return cell - Vec2(half, half);
}

GridCells CalcVaildPositions(const BattleMapComponent& self, int64_t unitId, Vec2 cell, int length, Vec3 point) {
    GridCells cells = BlockCells(CalcUnitMinPos(self, cell, length, point), length);
    // Each cell is tested as a block of 1, so one bad cell removes only itself: a block of 2 with
    // one cell taken leaves 3.
    std::erase_if(cells, [&](Vec2 each) { return !IsVaildGridPos(self, unitId, Faction::Player, each, 1); });
    return cells;
}

}  // namespace BattleMapComponentSystem

void RegisterBattleMap(TypeList& types) {
    types.Add<MapOptions, BattleMapComponentAwakeSystem>();
}

}  // namespace Kivo
