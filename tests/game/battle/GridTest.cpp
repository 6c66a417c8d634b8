/*
 * Checks the grid under a fight: which blocks of cells a unit may take, which cells a finger
 * means, and what becomes of units that are placed badly. The grid is five cells wide and ten
 * deep. Rows 0 to 3 are the player's, and an opponent's slot counts its rows from the far end, row
 * 9, so Slot(kMob, 2, 3) stands on (2, 6).
 */
#include "game/battle/BattleTest.h"
#include "game/battle/grid/MapIndicator.h"
#include "game/battle/grid/UnitDrag.h"
#include "game/player/Team.h"
#include "support/ExpectedLog.h"
#include "view/model/HeroTemplate.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {
namespace {

using namespace BattleMapComponentSystem;
using BattleUnitComponentSystem::GetHero;
using BattleUnitComponentSystem::GetMonster;

class BattleGrid : public BattleTest {
protected:
    /// Drags the unit across the cells, and lets go beside the grid.
    static void Drag(const Ref<Kivo::Unit>& unit, const GridCells& path) {
        Game::EventSystem().Publish(Events::BattleTouchBeginDrag{unit});
        for (const Vec2& cell : path) {
            Game::EventSystem().Publish(
                Events::BattleTouchDrag{unit, Vec3(1, 0, 0), GridHit{cell, WorldPosition(Map(), cell)}});
        }
        Game::EventSystem().Publish(Events::BattleTouchEndDrag{unit});
    }
};

TEST_F(BattleGrid, ABlockMustLieWhollyOnFreeCellsOfItsFaction) {
    Enlist({0, 3});
    Enter();

    // The cell is the block's lowest corner. Side 2 from (3, 2) ends in column 4 and fits, while
    // from (4, 2) it needs column 5, and from (0, 2) it covers the chicken on (0, 3). The opponent
    // from SetUp holds (2, 6).
    const struct {
        Faction faction;
        Vec2 cell;
        int side;
        bool fits;
    } cases[] = {
        {Faction::Player, {3, 2}, 2, true},    {Faction::Player, {4, 2}, 2, false},
        {Faction::Player, {1, 4}, 1, false},   {Faction::Player, {0, 2}, 2, false},
        {Faction::Player, {-1, 0}, 2, false},  {Faction::Player, {0, -1}, 2, false},
        {Faction::Opponent, {0, 9}, 1, true},  {Faction::Opponent, {0, 9}, 2, false},
        {Faction::Opponent, {2, 6}, 1, false},
    };
    for (const auto& [faction, cell, side, fits] : cases) {
        EXPECT_EQ(IsVaildGridPos(Map(), faction, cell, side), fits) << cell.x << ", " << cell.y << " x" << side;
    }
    EXPECT_EQ(GetFreePosition(Map(), Faction::Player, 1), Vec2(1, 3));
}

TEST_F(BattleGrid, AnEvenBlockIsCentredOnTheCornerNearestToTheFinger) {
    Enter();
    const Vec3 center = WorldPosition(Map(), {3, 2});
    const Vec3 step(0.1f, 0, 0.1f);
    EXPECT_EQ(CalcUnitMinPos(Map(), {3, 2}, 2, center + step), Vec2(3, 2));
    EXPECT_EQ(CalcUnitMinPos(Map(), {3, 2}, 2, center - step), Vec2(2, 1));
    // The finger asks for the block from (-1, -1) to (0, 0); its three cells off the grid are left
    // out.
    EXPECT_EQ(CalcVaildPositions(Map(), -1, {0, 0}, 2, WorldPosition(Map(), {0, 0}) - step), (GridCells{{0, 0}}));
}

TEST_F(BattleGrid, ADraggedChickenLandsOnTheLastFreeCellUntilTheFightBegins) {
    const int id = Enlist({0, 0})->Id;
    Enlist({2, 1});
    Enter();
    const Ref<Kivo::Unit> unit = GetHero(Units(), id);

    // The first cell is free, the second belongs to the other chicken, so the unit stays on (1,
    // 1).
    Drag(unit, {{1, 1}, {2, 1}});
    EXPECT_EQ(unit->Position(), WorldPosition(Map(), {1, 1}));
    EXPECT_EQ(BattleMapComponentSystem::Unit(Map(), {1, 1}), unit);
    EXPECT_EQ(BattleMapComponentSystem::Unit(Map(), {0, 0}), nullptr);
    EXPECT_EQ(PlayerComponentSystem::TeamMember(*Player(), id)->Pos.X, 1);
    EXPECT_FALSE(MapIndicatorComponentSystem::Of(*unit).AreaRender->IsActiveSelf());

    StartFight();
    Drag(unit, {{4, 0}});
    EXPECT_EQ(unit->Position(), WorldPosition(Map(), {1, 1}));
}

TEST_F(BattleGrid, BadCellsMoveAChickenAndCostAnOpponent) {
    const int astray = Enlist({7, -2})->Id;
    // Enlisted second, yet it keeps (0, 3): the stray chicken has to make do with (1, 3).
    const int settled = Enlist({0, 3})->Id;
    SetOpponents(
        {Slot(kBoss, 0, 1), Slot(kMob, 1, 0), Slot(kMob + 1, 5, 0), Slot(kMob + 2, 4, 3), Slot(kMob + 2, 3, 3)});
    // The boss covers rows 8 and 9 and with them the cell of kMob, kMob + 1 lies in column 5, and
    // the last slot repeats an id: these three are dropped, with a warning each.
    const Testing::ExpectedLog log;
    Enter();

    EXPECT_EQ(GetHero(Units(), settled)->gridPos, Vec2(0, 3));
    EXPECT_EQ(GetHero(Units(), astray)->gridPos, Vec2(1, 3));
    EXPECT_EQ(Units().Monsters.Units.size(), 2);
    EXPECT_EQ(GetMonster(Units(), kMob + 2)->gridPos, Vec2(4, 6));
    EXPECT_EQ(BattleMapComponentSystem::Unit(Map(), {1, 9}), GetMonster(Units(), kBoss));
    EXPECT_GT(ObjectOf(*GetMonster(Units(), kBoss))->GetComponent<HeroTemplate>()->AvatarBone->WorldScale().x, 1);
    EXPECT_EQ(log.warnings.size(), 3);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace Kivo
