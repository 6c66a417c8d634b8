/*
 * Checks the hole that swallows chickens and returns their curse value as eggs, and that spits out
 * coins for gold earned while idle. A thrown chicken leaves the record first and the yard later;
 * its value is added up, each full 10 becomes an egg, and the lamps show the rest. A running timer
 * marks the hole as busy, so the tests wait for that to end before they count. Coins come from a
 * count in the record, from which Enter can lay them out again.
 */
#include "config/Language.h"
#include "game/player/HeroUtility.h"
#include "game/world/FarmTest.h"
#include "game/world/WorldEvents.h"
#include "game/world/hole/Coins.h"
#include "game/world/hole/Hole.h"
#include "game/world/hole/OnlineReward.h"
#include "game/world/hole/ThrowIn.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {
namespace {

struct CurseHole : FarmTest {
    Ref<Unit> Hole() const { return UnitComponentSystem::GetHole(*units); }
    // The timer exists just while the hole is working, so its presence is the busy sign.
    bool IsBusy() const { return static_cast<bool>(Hole()->GetComponent<HoleComponent>()->timer); }
    std::vector<Ref<CoinUnit>>& Coins() const { return units->GetComponent<CoinComponent>()->unitList; }

    // The share of lamps that are lit, from 0 to 1.
    float Lamps() const {
        const auto& lamps = Farm::Hole(*units).ProgressEffects;
        const auto lit = std::ranges::count_if(lamps, [](const auto& lamp) { return lamp->IsActiveSelf(); });
        return static_cast<float>(lit) / static_cast<float>(lamps.size());
    }
};

TEST_F(CurseHole, AThrownChickenComesBackAsOneEggForEachLimit) {
    // 24 with a limit of 10 gives two eggs and leaves 4, hence 0.4 of the lamps.
    record->Heros.at(2)->CurseValue = 24;
    Carry(*Chicken(2), Hole()->Position());
    // No tick has passed since the release: the record gives the chicken up at once, before its
    // unit is gone.
    EXPECT_FALSE(record->Heros.contains(2));
    ASSERT_TRUE(RunUntil([&] { return !Chicken(2) && !IsBusy(); }));
    RunFor(1000);

    EXPECT_FLOAT_EQ(Lamps(), 0.4f);
    ASSERT_EQ(units->Eggs.size(), 2u);
    const Vec3 first = Egg(3)->Position();
    EXPECT_EQ(ObjectOf(*Egg(3))->Position(), first);
    EXPECT_TRUE(StandsFree(*Egg(3)) && StandsFree(*Egg(4)));
    EXPECT_NE(Egg(4)->Position(), first);
    Enter();
    // The rebuilt farm puts the egg where it landed, so the landing place must have reached the
    // record.
    EXPECT_EQ(Egg(3)->Position(), first);
}

TEST_F(CurseHole, RefusesWithATipAndTheChickenLands) {
    const auto expectRefusal = [&](int text) {
        Carry(*Chicken(), Hole()->Position());
        Tick(3);
        EXPECT_EQ(Tip(), Language::GetString(text));
        RunFor(2000);
        EXPECT_TRUE(StandsFree(*Chicken()));
    };
    record->Heros.at(1)->Flag = HeroFlagType::Battle;
    expectRefusal(LanguageID::ForbidDelChicken);
    record->Heros.at(1)->Flag = HeroFlagType::Locked;
    expectRefusal(LanguageID::HeroLockedNotDelete);
    // Clears the lock so that the last refusal comes from the number of chickens: with 2 removed,
    // chicken 1 is the only one left.
    record->Heros.at(1)->Flag = HeroFlagType::None;
    MatchHelper::RemoveHeroNoEffect(*player, *units, 2);
    expectRefusal(LanguageID::LessHerosNotMatch);
}

TEST_F(CurseHole, TakesAChickenThatWasRunningHome) {
    HeroUtility::SetFlag(*record->Heros.at(2), HeroFlagType::Housing);
    Game::EventSystem().Publish(Events::HeroEnterHouse{scene, 2});
    Tick(5);
    Chicken(2)->AddComponent<HoleFlagComponent>();
    // A chicken that got home would be gone as well; the busy hole shows that it went in there.
    EXPECT_TRUE(RunUntil([&] { return !Chicken(2) && IsBusy(); }));
}

TEST_F(CurseHole, LeavingAtAnyMomentOfAThrowLosesNoEgg) {
    record->Heros.at(2)->CurseValue = 50;
    Chicken(2)->AddComponent<HoleFlagComponent>();
    // Nine rebuilds, after 1, 12, 23 and so on up to 89 ticks. The flag was set once, so the throw
    // has to be carried on from the record each time, and 50 / 10 must still give five eggs.
    for (int ticks = 1; ticks < 90; ticks += 11) {
        Tick(ticks);
        Enter();
    }
    RunUntil([&] { return !IsBusy(); });
    EXPECT_EQ(units->Eggs.size(), 5u);
}

TEST_F(CurseHole, IsNotLeftBusyByAnEggThatFails) {
    const Testing::ExpectedLog log;
    // With no egg rows the egg cannot be made. The value of 10 is then kept, which lights all
    // lamps, and the timer has to end all the same.
    tables->TbEgg = {};
    record->Heros.at(2)->CurseValue = 10;
    MatchHelper::RemoveHeroNoEffect(*player, *units, 2);
    EXPECT_TRUE(RunUntil([&] { return !IsBusy(); }));
    EXPECT_EQ(record->CurseValue, 10);
    EXPECT_EQ(Lamps(), 1);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(CurseHole, SpitsCoinsForIdleGoldAndTheyLandAroundIt) {
    // Two minutes at 7 gold each make 14, one coin for each.
    Engine::Time::ShiftDeviceClock(2 * TimeHelper::Minute);
    ASSERT_TRUE(RunUntil([&] { return !Coins().empty(); }));
    EXPECT_EQ(Coins().size(), 14u);
    EXPECT_EQ(record->OnlineReward.CountGold, 14);

    RunFor(6000);
    for (const Ref<CoinUnit>& coin : Coins()) {
        const Vec3 offset = CoinUnitSystem::GetPosition(*coin) - Hole()->Position();
        EXPECT_NEAR(offset.y, 0, 1);
        EXPECT_LT(glm::length(offset), 3 * Farm::Hole(*units).GetLanRadius());
    }
}

TEST_F(CurseHole, CoinsAreTrimmedAndClearedButOneInTheHoleStays) {
    // More gold than coins may lie around: 350 are laid out as 200, and the 20 added below push
    // out as many again.
    record->OnlineReward.CountGold = 350;
    Enter();
    EXPECT_EQ(Coins().size(), 200u);
    CoinComponentSystem::JetGolds(*units->GetComponent<CoinComponent>(), 20);
    ASSERT_TRUE(RunUntil([&] { return Coins().size() == 200; }));
    // A coin stores its place in the list, so trimming has to renumber the ones that move.
    for (int index = 0; index < 200; ++index) {
        ASSERT_EQ(Coins()[index]->index, index);
    }

    CoinComponentSystem::JetGolds(*units->GetComponent<CoinComponent>(), 1);
    // Held separately because the reset empties the list. The coin has dropped into the hole by
    // then and must live on, although the list no longer has it.
    const Ref<CoinUnit> fallen = Coins().back();
    RunFor(2000);
    CoinUnitSystem::SetPosition(*fallen, Hole()->Position());
    Tick(2);
    OnlineComponentSystem::ResetTimer(*scene->GetComponent<OnlineComponent>());
    EXPECT_TRUE(Coins().empty());
    EXPECT_FALSE(fallen->IsDisposed());
}

}  // namespace
}  // namespace Kivo
