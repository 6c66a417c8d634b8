/*
 * Checks the player's income and limits: goods, experience, level rewards, idle gold, room for
 * chickens and the battle team. Time passes only through Skip, which shifts the device clock, so
 * idle gold can be checked to the second, even with the clock set back or far ahead.
 * CountOnlineReward banks the whole minutes gone by, GetOnlineReward pays the bank and the minutes
 * since, and GetEarningsTimes tells the minutes not yet banked. The player starts with 100 gold
 * and earns 3 a minute.
 */
#include "framework/timer/TimeHelper.h"
#include "game/player/Goods.h"
#include "game/player/PlayerTest.h"
#include "game/player/Progress.h"
#include "game/player/Team.h"

namespace Kivo {
namespace {

using namespace PlayerComponentSystem;
using ResouceIDs::GOLD;
using Economy = PlayerTest;

TEST_F(Economy, SpendingIsRefusedWhenShortAndEmptiesTheEntry) {
    EXPECT_FALSE(DelGoods(*player, GOLD, 101));
    // A negative amount is accepted but changes nothing, so it can't be used to gain gold.
    EXPECT_TRUE(DelGoods(*player, GOLD, -5));
    EXPECT_EQ(GetGoods(*player, GOLD), 100);
    EXPECT_TRUE(DelGoods(*player, GOLD, 100));
    EXPECT_FALSE(record->GoodsDic.contains(GOLD));

    // Clears the changes noted while spending, so the empty list below speaks for adding 0 alone.
    // That call makes an entry but reports no change.
    CheckUpdate(*player);
    AddGoods(*player, GOLD, 0);
    EXPECT_TRUE(record->GoodsDic.contains(GOLD));
    EXPECT_TRUE(player->updateFlag.Resouces.empty());
}

TEST_F(Economy, ExperiencePassesSeveralLevelsAndStopsAtTheTop) {
    AddExp(*player, 25);
    // Each level costs 10, so 25 passes two levels and leaves 5. The next 100 make 105, and one
    // more level leaves 95, which stay as they are because level 4 is the last row.
    EXPECT_EQ(std::tuple(record->Level, record->Exp, GetTotalExp(*player)), std::tuple(3, 5, 25));
    AddExp(*player, 100);
    EXPECT_EQ(std::tuple(record->Level, record->Exp), std::tuple(4, 95));
    // Each level passed pays the Diamon of the row left behind, so rows 1, 2 and 3 pay and row 4
    // does not.
    EXPECT_EQ(GetGoods(*player, ResouceIDs::YUANBAO), 10 + 1 + 2 + 3);
}

TEST_F(Economy, NothingWrapsAround) {
    // Gold is already at 100, so this sum alone would pass the range of an int. The steps below do
    // the same for experience, for minutes times IdleGold, and for banked gold plus waiting gold,
    // and each must stop at INT_MAX.
    AddGoods(*player, GOLD, INT_MAX);
    AddExp(*player, INT_MAX);
    AddExp(*player, INT_MAX);
    Testing::Edit(tables->TbLevel, 1).IdleGold = INT_MAX;
    Skip(600);
    CountOnlineReward(*player);
    Skip(600);
    GetOnlineReward(*player);
    EXPECT_EQ(GetGoods(*player, GOLD), INT_MAX);
    EXPECT_EQ(GetTotalExp(*player), INT_MAX);
}

TEST_F(Economy, ALevelRewardIsClaimedOnceAndNotAhead) {
    using namespace LevelRewardFlags;
    // The player is at level 1, so the reward of level 2 is still out of reach. Each flag is
    // claimed on its own, so taking the diamonds leaves the gold unclaimed.
    EXPECT_FALSE(GetLevelReward(*player, 2, DIAMOND_FLAG));
    EXPECT_TRUE(GetLevelReward(*player, 1, DIAMOND_FLAG));
    EXPECT_FALSE(GetLevelReward(*player, 1, DIAMOND_FLAG));
    EXPECT_FALSE(IsGotLevelReward(*player, 1, GOLD_FLAG));
}

TEST_F(Economy, BankingKeepsLeftoverSecondsAndCollectingDropsThem) {
    Skip(90);
    CountOnlineReward(*player);
    // Banking at 90 seconds took one minute and left 30, and 30 + 45 = 75 gives the next.
    // Collecting pays both, 100 + 2 x 3 = 106, and drops the last 15 seconds. Had they stayed, the
    // 59 below would make another minute.
    Skip(45);
    EXPECT_EQ(PlayerUtility::GetEarningsTimes(*player), 1);
    GetOnlineReward(*player);
    EXPECT_EQ(GetGoods(*player, GOLD), 106);
    Skip(59);
    EXPECT_EQ(PlayerUtility::GetEarningsTimes(*player), 0);
}

TEST_F(Economy, IdleGoldStopsAtItsCapAndIgnoresAClockSetBack) {
    Skip(-3600);
    EXPECT_EQ(PlayerUtility::GetEarningsTimes(*player), 0);
    for (int round = 0; round < 2; ++round) {
        // The first round ends only six hours past the login, because the clock was an hour
        // behind, and banks 360 minutes. The second would bring 780, so the cap of 480 must hold
        // for the bank as a whole and not for each count.
        Skip(7 * 3600);
        CountOnlineReward(*player);
    }
    EXPECT_EQ(record->OnlineReward.CountGold, 8 * 60 * 3);
}

TEST_F(Economy, AClockSetBackNeverMovesTheLastCountBack) {
    Skip(3600);
    GetOnlineReward(*player);
    const int64_t collected = record->OnlineReward.LastGetTime;

    // Back by eight hours, as a start of the game with the clock set back banks and collects.
    Skip(-8 * 3600);
    CountOnlineReward(*player);
    GetOnlineReward(*player);
    EXPECT_EQ(record->OnlineReward.LastGetTime, collected);

    // The gold comes again once the clock has passed the collection, and only for the time since.
    Skip(8 * 3600 + 90);
    EXPECT_EQ(PlayerUtility::GetEarningsTimes(*player), 1);
    CountOnlineReward(*player);
    // Banking moves the time on by whole minutes only, so 30 of the 90 seconds still count toward
    // the next one. The gold shows just the first hour's pay, since this last minute is banked but
    // not collected.
    EXPECT_EQ(record->OnlineReward.LastGetTime, collected + 60);
    EXPECT_EQ(GetGoods(*player, GOLD), 100 + 60 * 3);
}

TEST_F(Economy, AClockThatRanAheadHoldsIdleGoldBackForTheCapAtMost) {
    constexpr int64_t kHour = 3600;
    // Must match MaxCountEarningsTimes, which the test tables set to 8 hours.
    constexpr int64_t kCap = 8 * kHour;
    constexpr int64_t kYear = 365 * 24 * kHour;
    struct Jump {
        const char* name;
        int64_t ahead;  ///< The clock is set this far ahead, the gold is collected, and the clock is put right.
        int64_t after;  ///< The farm banks at once, and this much later...
        int minutes;    ///< ...this much gold waits.
    };
    // A last collection up to the cap ahead stays where it is, and one further ahead is brought
    // back to the cap. So a second beyond the cap still gives 1 minute after kCap + 60, where the
    // uncorrected time would leave 59 seconds and give 0. After 30 days, 10 hours less the 8 held
    // back leave 120 minutes.
    const Jump jumps[] = {
        {"set back", -kCap, 90, 1},
        {"an hour ahead, whose gold is paid", kHour, kHour / 2, 0},
        {"an hour ahead, then the time since", kHour, 3 * kHour / 2, 30},
        {"the cap ahead, whose gold is paid", kCap, kCap, 0},
        {"the cap ahead, then the time since", kCap, kCap + 60, 1},
        {"a second beyond the cap", kCap + 1, kCap + 60, 1},
        {"30 days ahead", 30 * 24 * kHour, 10 * kHour, 2 * 60},
        {"10 years ahead, an hour later", 10 * kYear, kHour, 0},
        {"10 years ahead, 5 hours later", 10 * kYear, 5 * kHour, 0},
        {"10 years ahead, 9 hours later", 10 * kYear, 9 * kHour, 60},
    };
    for (const auto& [name, ahead, after, minutes] : jumps) {
        // Each row starts from now with an empty bank, so nothing carries over from the row
        // before.
        record->OnlineReward = {.LastGetTime = TimeHelper::ClientNowSeconds()};
        Skip(ahead);
        GetOnlineReward(*player);
        Skip(-ahead);
        // The eight hours run from this count, so it must come right after the clock is put right.
        CountOnlineReward(*player);
        Skip(after);
        EXPECT_EQ(PlayerUtility::GetEarningsTimes(*player), minutes) << name;
    }
}

TEST_F(Economy, WithoutALevelRowTheMinutesPassWithoutGold) {
    record->MainLine.levelId = 99;
    Skip(150);
    const Earnings earnings = PlayerUtility::GetEarnings(*player);
    EXPECT_EQ(std::tuple(earnings.hasLevel, earnings.timeMinus, earnings.goldNum), std::tuple(false, 2, 0));
    // Collecting uses up the two minutes even though they pay nothing, so they can't be paid
    // later, once a level row exists.
    GetOnlineReward(*player);
    EXPECT_EQ(std::pair(PlayerUtility::GetEarningsTimes(*player), GetGoods(*player, GOLD)), std::pair(0, 100));
}

TEST_F(Economy, OnlyLivingChickensTakeRoom) {
    const auto second = AddChicken();
    // Level 1 has room for 2 in the yard, so the second chicken fills it, and housing one frees
    // its place. A deleted chicken no longer counts as housed, even with the Housing flag still
    // set.
    EXPECT_TRUE(PlayerUtility::IsFullHeros(*player));
    HeroUtility::SetFlag(*second, HeroFlagType::Housing);
    EXPECT_FALSE(PlayerUtility::IsFullHeros(*player));
    EXPECT_EQ(GetHousingHeroCount(*player), 1);
    HeroUtility::SetFlag(*second, HeroFlagType::Deleted);
    EXPECT_EQ(GetHousingHeroCount(*player), 0);

    AddHouseSlotNum(*player, 2);
    // One house slot from the level and two added make 3, and with the yard's 2 that gives room
    // for 5.
    EXPECT_EQ(std::pair(GetHouseSlotNum(*player), GetMaxHeroNum(*player)), std::pair(3, 5));
}

TEST_F(Economy, ATeamMemberKeepsItsCellUntilTheTeamIsCleared) {
    const auto hero = record->Heros.at(1);
    HeroUtility::SetFlag(*hero, HeroFlagType::Battle);
    // The cell drops the fraction, so 2.9 becomes 2. Adding the same chicken again does not move
    // it, and 99, which is no chicken, is left out of the team's fight power.
    AddTeamMember(*player, 1, {2.9f, 3});
    AddTeamMember(*player, 1, {0, 0});
    AddTeamMember(*player, 99, {1, 1});
    EXPECT_EQ(TeamMember(*player, 1)->Pos.X, 2);
    EXPECT_EQ(GetTeamFight(*player), hero->TotalFight);

    ClearTeam(*player);
    EXPECT_FALSE(IsVaildTeam(*player));
    // Clearing the team also takes the Battle flag off its chickens.
    EXPECT_FALSE(HeroUtility::IsBattle(*hero));
}

}  // namespace
}  // namespace Kivo
