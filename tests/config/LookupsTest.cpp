/*
 * Fills small tables by hand and checks what the static lookups answer for rows that exist, are
 * missing or lie outside the range. The fixture makes new tables for each test, so every test
 * starts empty and adds just the rows it needs. Rows often go in out of order, to show that the
 * answers depend on their keys.
 */
#include "config/Language.h"
#include "config/Lookups.h"
#include "support/TestTables.h"

namespace Kivo {
namespace {

using testing::ElementsAre;

struct Lookups : testing::Test {
    Testing::TestTables tables;
};

TEST_F(Lookups, TheLastBreedingPriceRepeatsAndAGapCosts500) {
    EXPECT_EQ(IncubationCostConfigUtility::GetCost(1), 500);
    tables->TbIncubationCost.Add({.Count = 4, .Cost = 40});
    tables->TbIncubationCost.Add({.Count = 2, .Cost = 20});

    // Count 3 lies in a gap and costs the default 500, while 9 lies past the highest count and
    // repeats its 40. Counts below the first row cost 500 too.
    for (const auto& [count, gold] : {std::pair(-1, 500), {1, 500}, {2, 20}, {3, 500}, {4, 40}, {9, 40}}) {
        EXPECT_EQ(IncubationCostConfigUtility::GetCost(count), gold) << count;
    }
}

TEST_F(Lookups, AMissingRankTakesTheRowAboveOrTheTop) {
    EXPECT_FALSE(PlayerLevelConfigUtility::GetExpectConfig(1));
    for (const int id : {5, 1, 10, 2}) {
        tables->TbRank.Add({.Id = id, .ChickenBattle = id + 1});
    }

    // With rows 1, 2, 5 and 10, level 3 takes row 5 and level 6 takes row 10. Level 0 takes the
    // lowest row, and 11 the highest.
    for (const auto& [level, row] : {std::pair(0, 1), {2, 2}, {3, 5}, {6, 10}, {11, 10}}) {
        EXPECT_EQ(PlayerLevelConfigUtility::GetExpectConfig(level)->Id, row) << level;
    }
    EXPECT_EQ(PlayerLevelConfigUtility::GetMaxLevel(), 10);
    EXPECT_EQ(RankConfigUtility::ChickBattleNum(0), 2);
    // Unlike GetExpectConfig, this does not move up to row 5, which would give 6; a missing rank
    // counts 0.
    EXPECT_EQ(RankConfigUtility::ChickBattleNum(3), 0);
}

TEST_F(Lookups, PartLevelsAddUpAndSkipMissingRows) {
    const auto summary = [](int level) {
        const PartLevelSums sums = PartlevelConfigUtility::GetSums(level);
        // The -1 marks a level without a cost, so that all the fields can be compared at once.
        return std::tuple(sums.exists, sums.prevLevelNeed, sums.currLevelNeed, sums.addAttack,
                          sums.cost ? sums.cost->Num : -1);
    };
    const auto add = [&](int id) {
        tables->TbPartlevel.Add({.Id = id, .Level = id, .Cost = {2, 100 * id}, .Need = 10 * id, .AddAtt = id});
    };
    const Testing::ExpectedLog log;

    add(1);
    add(3);
    // Level 2 is missing and adds nothing: 10 is needed before level 3 and 10 + 30 with it. The
    // attack is that of the levels below, and the cost is that of level 3 alone.
    EXPECT_EQ(summary(3), std::tuple(true, 10, 40, 1, 300));
    add(2);
    EXPECT_EQ(summary(0), std::tuple(true, 0, 0, 0, -1));
    // With row 2 in place the needs become 10 + 20 = 30 and 30 + 30 = 60, and the attack 1 + 2 =
    // 3.
    EXPECT_EQ(summary(3), std::tuple(true, 30, 60, 3, 300));
    // The sum stops at level 4, the first one past the table, which is why only one warning
    // follows instead of one for each number up to INT_MAX.
    EXPECT_EQ(summary(INT_MAX), std::tuple(false, 60, 60, 3, -1));
    EXPECT_THAT(log.warnings, ElementsAre("part level confing not found: 2", "part level confing not found: 4"));
}

TEST_F(Lookups, ALostBattlePaysAShareForEachEnemyAndNothingWithoutABattleRow) {
    tables->TbBattle.Add({.Id = 1, .Time = 45, .Npclist = {{}, {}, {}}});
    tables->TbLevel.Add({.Id = 1, .BattleId = 1, .NextId = 2, .CloseReward = 100});
    tables->TbLevel.Add({.Id = 2, .BattleId = 99, .CloseReward = 100});

    // 100 shared among three enemies, rounded down. Level 2 names a battle that has no row, so
    // there is nobody to share among and the price is 0.
    EXPECT_EQ(LevelConfigUtility::GetNPCPrice(1), 33);
    EXPECT_EQ(LevelConfigUtility::GetNPCPrice(2), 0);
    EXPECT_EQ(BattleConfigUtility::GetBattleTime(99), 60);
    EXPECT_EQ(LevelConfigUtility::NextLevel(1)->Id, 2);
    EXPECT_FALSE(LevelConfigUtility::NextLevel(2));
}

TEST_F(Lookups, AMissingTextIsEmptyAndLogged) {
    tables->TbLanguage.Add({.Id = 1, .Langs = {{"en", "Level {0}"}, {"zh-cn", "第{0}关"}}});
    tables->TbLanguage.Add({.Id = 2, .Langs = {{"en", "Hello"}}});
    const Testing::ExpectedLog log;

    EXPECT_EQ(Language::Format(1, 12), "第12关");
    // The text exists in English only. There is no fallback to another language, and the log tells
    // this case from an id that is missing altogether.
    EXPECT_EQ(Language::GetString(2), "");
    EXPECT_EQ(Language::GetString(3), "");
    EXPECT_THAT(log.errors, ElementsAre("not find language id:2, language:zh-cn", "not find language id:3"));
}

}  // namespace
}  // namespace Kivo
