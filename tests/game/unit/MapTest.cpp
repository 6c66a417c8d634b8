/*
 * Checks the grid that tells which cells are walkable and which units stand on them, and the
 * search for free room built on it. MapOf turns text rows into a map, ReplaceGrids puts a unit's
 * box on it, and the queries then answer by cell or by box. Cells are numbered row by row, z *
 * width + x, so the last cell of one row and the first of the next have neighbouring numbers
 * without touching; several cases depend on that difference.
 */
#include <set>

#include "game/unit/FreeSpace.h"
#include "support/EngineTest.h"

namespace Kivo {
namespace {

using namespace MapComponentSystem;
using testing::ElementsAre;

/// Cells of size 1 from the origin; the first row is z = 0, and '#' is not walkable.
Ref<MapComponent> MapOf(const std::vector<std::string>& rows, Vec3 firstCoop = {0.5f, 0, 0.5f}) {
    // The width comes from the first row, so all rows must be equally long and there must be at
    // least one.
    const int width = static_cast<int>(rows.front().size());
    const int depth = static_cast<int>(rows.size());
    // The grid is placed by its centre; half the size puts its corner at the origin. Cell centres
    // then lie at 0.5, 1.5 and so on, and cutting off the fraction gives the column and row of the
    // text.
    const Engine::GridGraph grid({Vec3(width, 0, depth) / 2.0f, width, depth, 1}, [&](Vec3 center) {
        return Engine::GridGraph::Node{rows[static_cast<size_t>(center.z)][static_cast<size_t>(center.x)] != '#'};
    });
    const auto map = MakeRef<MapComponent>();
    Setup(*map, grid, firstCoop);
    return map;
}

Ref<MapComponent> OpenMap() {
    return MapOf(std::vector<std::string>(6, "......"));
}

Bounds Box(float minX, float minZ, float maxX, float maxZ) {
    return {{minX, 0, minZ}, {maxX, 1, maxZ}};
}

/// Well inside one cell.
Bounds CellBox(float x, float z) {
    return Box(x + 0.2f, z + 0.2f, x + 0.8f, z + 0.8f);
}

TEST(Map, TheWalkableAreaStartsNearTheFirstCoopAndSpreadsDiagonallyButNotAroundTheEdge) {
    const std::vector<std::string> rows{"###.", ".##.", "##.#", "####"};
    // The start cell is blocked, so the search begins at the nearest walkable one, cell 10, and
    // goes on to 7 diagonally and to 3. Cell 4 stays out although its number follows 3, because it
    // lies at the other end of the next row.
    EXPECT_THAT(MapOf(rows, {3.5f, 0, 3.5f})->nodeList, ElementsAre(3, 7, 10));
    EXPECT_THAT(MapOf(rows, {0.5f, 0, 0.5f})->nodeList, ElementsAre(4));
    EXPECT_THAT(MapOf(rows, {-3, 0, 0})->nodeList, ElementsAre());
    EXPECT_THAT(MapOf({"##"})->nodeList, ElementsAre());
}

TEST(Map, AnEdgeOnABorderBetweenCellsGoesToTheEvenCell) {
    const auto map = OpenMap();
    // Cell centres are half a unit off the borders, so an edge at 3 becomes 2.5 and rounds to 2,
    // while an edge at 4 becomes 3.5 and rounds to 4: halves go to the even number.
    EXPECT_EQ(GetOutRectFromBounds(*map, Box(0.5f, 0.5f, 3, 1)).max.x, 2);
    EXPECT_EQ(GetOutRectFromBounds(*map, Box(0.5f, 0.5f, 4, 1)).max.x, 4);
    // The part left of the map is cut off, and the cells come column by column: 0 and 6 for x = 0,
    // then 1 and 7.
    EXPECT_THAT(GetNodesOutRegion(*map, Box(-9, 0.5f, 1.5f, 1.5f)), ElementsAre(0, 6, 1, 7));
}

TEST(Map, OverlapsGoByTheBoxesAndNameEachUnitOnceInOrder) {
    const auto map = OpenMap();
    ReplaceGrids(*map, Box(0.2f, 0.2f, 2.3f, 2.3f), 9);
    ReplaceGrids(*map, Box(1.2f, 0.2f, 2.8f, 1.8f), 5);
    // Shares cell (2, 2) with unit 9, but their boxes end at 2.3 and begin at 2.6. Sharing a cell
    // is therefore not enough for an overlap.
    ReplaceGrids(*map, Box(2.6f, 2.6f, 2.9f, 2.9f), 3);
    ReplaceGrids(*map, CellBox(0, 0), 2);

    // The 99 shows that results are added behind what the vector holds. Unit 5 was placed before
    // 2, yet the ids come in ascending order.
    std::vector<int64_t> found{99};
    EXPECT_TRUE(XZIntersects(*map, 9, found));
    EXPECT_THAT(found, ElementsAre(99, 2, 5));
    EXPECT_FALSE(XZIntersects(*map, 9, 3));

    // Placing a unit again has to take it off its old cells, or 9 would still find 2 in the
    // corner.
    ReplaceGrids(*map, CellBox(5, 5), 2);
    RemoveGrids(*map, 5);
    found.clear();
    EXPECT_FALSE(XZIntersects(*map, 9, found));
    EXPECT_TRUE(XZIntersects(*map, Box(0, 0, 2.7f, 2.7f), found));
    EXPECT_THAT(found, ElementsAre(3, 9));
}

TEST(Map, AdjacencyCountsDiagonalsButNotTheEndsOfRows) {
    const auto map = OpenMap();
    ReplaceGrids(*map, CellBox(5, 1), 1);
    // Unit 1 is in cell 11, the end of its row. (0, 2) is cell 12, and (6, 1) would come out as 12
    // too if x were not checked against the width; neither is adjacent.
    for (const auto& [cell, adjacent] :
         {std::pair(Vec2(4, 2), true), {{5, 1}, true}, {{3, 1}, false}, {{0, 2}, false}, {{6, 1}, false}}) {
        ReplaceGrids(*map, CellBox(cell.x, cell.y), 2);
        EXPECT_EQ(IsIntersectsOrAdjacent(*map, 1, 2), adjacent) << cell.x << ", " << cell.y;
    }
    EXPECT_FALSE(IsIntersectsOrAdjacent(*map, 1, 77));
}

TEST(Map, AUnitIsOutsideWhenAnyOfItIsOffTheWalkableArea) {
    const auto map = MapOf({"..#", "..."});
    // A unit that was never placed counts as outside.
    EXPECT_TRUE(IsOutside(*map, 1));
    // One uncovered or blocked cell is enough. The last box has edges that no int can hold and
    // must still be judged outside.
    for (const auto& [box, outside] : {std::pair(Box(0.2f, 0.2f, 1.8f, 1.8f), false),
                                       {CellBox(2, 0), true},
                                       {Box(-0.5f, 0.2f, 0.8f, 0.8f), true},
                                       {Box(0.2f, -0.5f, 0.8f, 0.8f), true},
                                       {Box(-1e20f, 0, 1e20f, 1), true}}) {
        ReplaceGrids(*map, box, 1);
        EXPECT_EQ(IsOutside(*map, 1), outside) << box.min.x << ", " << box.min.z;
    }
}

TEST(Map, GridBoundsSnapAFootprintToItsCells) {
    const auto map = OpenMap();
    Bounds box;
    ReplaceGrids(*map, Box(1.2f, 2.4f, 3.3f, 2.9f), 1);
    EXPECT_TRUE(GetGridBounds(*map, 1, box));
    // x from 1.2 to 3.3 touches cells 1 to 3, so the bounds run from 1 to 4. The height is kept
    // from the box.
    EXPECT_EQ(std::pair(box.min, box.max), std::pair(Vec3(1, 0, 2), Vec3(4, 1, 3)));

    // Off the grid there are no cells to snap to: the result is false, and box receives the
    // footprint as it was given.
    ReplaceGrids(*map, CellBox(20, 20), 1);
    EXPECT_FALSE(GetGridBounds(*map, 1, box));
    EXPECT_EQ(box.min, CellBox(20, 20).min);

    ReplaceGrids(*map, CellBox(1, 1), 1);
    EXPECT_TRUE(GetGridBounds(*map, 1, box));
    EXPECT_EQ(std::pair(box.min, box.max), std::pair(Vec3(1, 0, 1), Vec3(2, 1, 2)));
}

TEST(FreeSpace, ABlockNeedsWholeFreeCells) {
    const auto map = MapOf({"...#", "#..."});
    ReplaceGrids(*map, CellBox(3, 1), 1);
    // 2.1 needs three cells in a row, and with the last cell of the second row taken just the
    // first row has them. Their middle is 1.5; the height of 9 plays no part.
    EXPECT_EQ(RandFreeSpace(*map, {2.1f, 9, 0.5f}), Vec3(1.5f, 0, 0.5f));
    EXPECT_EQ(RandFreeSpace(*map, {2, 0, 2}), Vec3(2, 0, 1));
    EXPECT_EQ(RandFreeSpace(*map, {3, 0, 2}), std::nullopt);
    EXPECT_EQ(RandFreeSpace(*map, Vec3(1e30f)), std::nullopt);
}

TEST(FreeSpace, TheNearSearchPrefersTheAskersOwnCellThenAnyOfTheNearestRing) {
    const auto map = OpenMap();
    const Vec3 here(2.5f, 0, 2.5f);
    ReplaceGrids(*map, CellBox(2, 2), 1);
    // The asker's own footprint does not block it, so the exact point comes back.
    EXPECT_EQ(RandFreeSpace(*map, 1, here, Vec3(0.5f)), here);
    EXPECT_EQ(RandFreeSpace(*map, 1, {-5, 0, 0}, Vec3(0.5f)), std::nullopt);

    ReplaceGrids(*map, CellBox(2, 2), 2);
    // Unit 2 now blocks cell 14, leaving its eight neighbours. With even picks, 200 draws miss one
    // of them with a chance far below one in a million.
    std::set<int> cells;
    for (int i = 0; i < 200; ++i) {
        cells.insert(GetNodeIndexInPoint(*map, RandFreeSpace(*map, 1, here, Vec3(0.5f)).value()));
    }
    EXPECT_THAT(cells, ElementsAre(7, 8, 9, 13, 15, 19, 20, 21));
}

}  // namespace
}  // namespace Kivo
