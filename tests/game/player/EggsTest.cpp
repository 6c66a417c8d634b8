/*
 * Checks how eggs are drawn and hatched, in the yard and in the incubator. Random draws are
 * measured as shares over many tries, and the other tests fix the weights or pools so that the
 * result is certain. A yard egg takes parts from its parents, while an incubator egg waits in a
 * queue until a slot is free. Failing calls are checked by comparing the whole record as text
 * before and after.
 */
#include "game/player/Eggs.h"
#include "game/player/Heroes.h"
#include "game/player/Incubators.h"
#include "game/player/PlayerTest.h"
#include "game/player/Rolls.h"

namespace Kivo {
namespace {

using namespace PlayerComponentSystem;
using HeroUtility::GetPartIDs;
using HeroUtility::SlotIds;
using Eggs = PlayerTest;
using Incubator = PlayerTest;

// Draws 20,000 times and allows each share to be off by 0.015, which is 300 draws. For a share of
// 0.25 the standard deviation is about 61 draws, so chance alone will hardly ever fail the test.
void ExpectShares(const std::function<int()>& draw, const std::map<int, double>& shares) {
    constexpr int kDraws = 20'000;
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[draw()];
    }
    // Must come before the loop, whose counts[value] adds an entry for a value never drawn. This
    // check also catches values that should not turn up.
    EXPECT_EQ(counts.size(), shares.size());
    for (const auto& [value, share] : shares) {
        EXPECT_NEAR(counts[value], share * kDraws, 0.015 * kDraws) << value;
    }
}

TEST_F(Eggs, DrawsFollowTheirWeights) {
    Parameters().NormalEggQualityProbID = {60, 30, 10};
    Parameters().MutationProbID = 25;
    for (const auto& [part, weight] : {std::pair(1, 1), {2, 0}, {3, 3}, {4, 50}}) {
        tables->TbPartpool.Add({.Id = 100 + part, .PoolId = 7, .Weight = weight, .PartId = part});
    }

    // A weight of 0 is never drawn, and 5 against 15 gives a quarter and three quarters. If the
    // weights add up to nothing, a quality still comes back, here 2.
    ExpectShares([] { return PlayerUtility::RandQuality(std::array{5, 0, 15}); }, {{1, 0.25}, {3, 0.75}});
    ExpectShares([] { return PlayerUtility::RandQuality(std::array{0, 0}); }, {{2, 1}});
    // Part 4 is excluded despite its weight of 50, which leaves 1 against 3.
    ExpectShares([] { return PlayerUtility::RandPartFromPool(7, std::array{4}); }, {{1, 0.25}, {3, 0.75}});
    // Model 11 has no part of the second quality, so its 30 drops out and 60 against 10 remains.
    ExpectShares([] { return PlayerUtility::ReRandPart(11); }, {{11, 6 / 7.0}, {311, 1 / 7.0}});
    // A mutation comes in 25 of 100 eggs and strikes one of four slots, so slot 3 changes in 1/4 x
    // 1/4 = 1/16 of them.
    ExpectShares([] { return PlayerUtility::RandNormalEggParts(1).at(3).Id; }, {{13, 15 / 16.0}, {23, 1 / 16.0}});
}

TEST_F(Eggs, TheFirstEggIsWhiteAndHatchesUnderItsOwnId) {
    const auto egg = AddEgg(*player, {1}, 3);
    // The quality weights {0, 1} allow only the second quality, yet at level 1 the egg is config
    // 1. With the level at 2, as at the end, the weights decide.
    EXPECT_EQ(std::tuple(egg->Id, egg->ConfigId, egg->CoopPoint, record->IncubationTimes), std::tuple(2, 1, 3, 1));

    EXPECT_FALSE(EggSpeed(*player, 99));
    EXPECT_TRUE(EggSpeed(*player, 2));
    EXPECT_EQ(PlayerUtility::GetRemainTime(*egg), 0);
    const auto chick = AddHeroByEgg(*player, 2);
    EXPECT_EQ(chick->Id, 2);
    EXPECT_EQ(GetPartIDs(chick->Parts), (SlotIds{11, 12, 13, 34}));
    EXPECT_EQ(record->Exp, 4);
    // Hatching used up the egg, so a second try finds none and throws.
    EXPECT_ANY_THROW(AddHeroByEgg(*player, 2));

    record->Level = 2;
    EXPECT_EQ(AddEgg(*player, {1}, 0)->ConfigId, 2);
}

TEST_F(Eggs, ACursedPartIsNeverInheritedAndAMutationIsAlwaysNew) {
    const auto egg = AddEgg(*player, {AddChicken({11, 32, 13, 14})->Id}, 0);
    // Slot 2 can't take the cursed 32, so it gets 22 from the variation pool and is marked as a
    // mutation.
    EXPECT_EQ(GetPartIDs(egg->Parts), (SlotIds{11, 22, 13, 14}));
    EXPECT_TRUE(egg->Parts.at(2).Mutation);

    Parameters().MutationProbID = 100;
    for (const int slot : PartType::kSlots) {
        // Each variation pool now holds the parent's own part and one of set 1 with equal weight.
        // A mutation that could repeat the parent's part would often leave no id below 20, so
        // exactly one in every round shows that the own part is left out.
        tables->TbPartpool.Add({.Id = 100 + slot, .PoolId = 20 + slot, .Weight = 1, .PartId = 10 + slot});
    }
    const int parent = AddChicken({21, 22, 23, 24})->Id;
    for (int round = 0; round < 50; ++round) {
        EXPECT_EQ(
            std::ranges::count_if(GetPartIDs(AddEgg(*player, {parent}, 0)->Parts), [](int id) { return id < 20; }), 1);
    }
}

TEST_F(Eggs, EachCurseEggRaisesThePriceOfTheNext) {
    record->CurseValue = 130;
    EXPECT_EQ(GetPartIDs(AddCurseEgg(*player)->Parts), (SlotIds{31, 32, 33, 34}));
    // The first egg costs 50 and the second 80, which brings 130 down to 0. After the last price
    // in the list, 80 stays the price.
    EXPECT_EQ(record->CurseValue, 80);
    EXPECT_TRUE(AddCurseEgg(*player));
    EXPECT_FALSE(AddCurseEgg(*player));
    EXPECT_EQ(PlayerUtility::GetCurseValueLimit(*player), 80);
    EXPECT_EQ(GetCurseEggCount(*player), 2);
}

TEST_F(Eggs, ARollThatFailsTakesNeitherEggNorCurseValue) {
    record->CurseValue = 50;
    AddIncubatorEgg(*player, 1);
    const int yardEgg = AddEgg(*player, {1}, 0)->Id;
    // No curse egg of the second quality exists, and no attribute 99, so all three rolls below
    // must fail. The eggs are added beforehand, because making them needs working tables.
    Parameters().CurseEggQualityProbID = {0, 1};
    Testing::Edit(tables->TbPart, 13).BaseAttributes = {99};

    const std::string before = Text();
    EXPECT_ANY_THROW(AddCurseEgg(*player));
    EXPECT_ANY_THROW(IncubatorFinish(*player, 1));
    EXPECT_ANY_THROW(AddHeroByEgg(*player, yardEgg));
    EXPECT_EQ(Text(), before);
}

TEST_F(Incubator, SecondEggWaitsUntilTheSlotIsFree) {
    EXPECT_FALSE(IncubatorSpeed(*player, 1));
    AddIncubatorEgg(*player, 2);
    AddIncubatorEgg(*player, 1);
    const auto slot = record->IncubatorSlots.at(1);
    EXPECT_EQ(slot->EggID, 1);
    EXPECT_TRUE(IncubatorSpeed(*player, 1) && IncubatorAdSpeed(*player, 1));

    // Moves the clock on, so that the new BeginTime can be told from the old one.
    Skip(100);
    EXPECT_EQ(IncubatorFinish(*player, 1)->EggConfigId, 2);
    // The waiting egg moves into the same slot with its own start time, and nothing of the first
    // egg's speeding is carried over.
    EXPECT_EQ(std::tuple(slot->Id, slot->EggID, slot->BeginTime, slot->AdTimes, slot->Speeded),
              std::tuple(1, 2, TimeHelper::ClientNowSeconds(), 0, false));
    // No time has passed for this egg, yet it hatches, so the caller has to check the wait.
    EXPECT_EQ(IncubatorFinish(*player, 1)->Id, 3);
    EXPECT_FALSE(IncubatorFinish(*player, 1));
}

TEST_F(Incubator, ASlotWhoseEggIsLostStaysAsItIs) {
    AddIncubatorEgg(*player, 1);
    // The slot still names egg 1, which no longer exists.
    record->IncubatorEggs.clear();
    const std::string before = Text();
    EXPECT_FALSE(IncubatorFinish(*player, 1));
    EXPECT_EQ(Text(), before);
}

TEST_F(Incubator, EggsTakeTheLowestEmptySlotAndANewSlotTakesTheOldestEgg) {
    UnLockIncubator(*player, 3);
    // Slot 1 is open from the start, so this changes nothing. Eggs 1 and 2 go to slots 1 and 3,
    // while 3 and 4 wait, and slot 2 takes egg 3 as soon as it opens.
    UnLockIncubator(*player, 1);
    for (int egg = 0; egg < 4; ++egg) {
        AddIncubatorEgg(*player, 1);
    }
    EXPECT_TRUE(UnLockIncubator(*player, 2));
    EXPECT_FALSE(UnLockIncubator(*player, 2));
    for (const auto& [slot, egg] : {std::pair(1, 1), {3, 2}, {2, 3}}) {
        EXPECT_EQ(record->IncubatorSlots.at(slot)->EggID, egg);
    }
}

}  // namespace
}  // namespace Kivo
