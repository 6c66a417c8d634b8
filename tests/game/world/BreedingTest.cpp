/*
 * Follows a chicken through a coop: it is matched, goes in, an egg is entered in the record, the
 * egg appears in the yard and later hatches into a chicken with the same id. MatchFull starts the
 * whole course at once, whereas MatchFree brings the chicken in and waits for MatchPair, and can
 * be cancelled until then. The record runs ahead of the visible units, so the tests watch both,
 * and some call Enter in between to rebuild the farm from the record alone.
 */
#include "game/player/Eggs.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/world/FarmTest.h"
#include "game/world/UnitBuilders.h"
#include "game/world/WorldEvents.h"
#include "game/world/breeding/Hatch.h"
#include "game/world/breeding/Match.h"
#include "game/world/breeding/MatchHelper.h"
#include "game/world/movement/GroundLine.h"
#include "game/world/movement/Wander.h"

namespace Kivo {
namespace {

using namespace MatchComponentSystem;

// The fixture's chickens have ids 1 and 2, and eggs draw from the same numbers.
constexpr int kEgg = 3;

struct Breeding : FarmTest {
    MatchComponent& Match(int coop = 0) const { return *Coop(coop)->GetComponent<MatchComponent>(); }
    HatchComponent& Hatching(int egg = kEgg) const { return *Egg(egg)->GetComponent<HatchComponent>(); }
    // The unit and its match component each keep a state, and a coop is free when both are idle.
    bool CoopIsFree() const { return Coop()->state == UnitState::Idle && Match().State == MatchState::Idle; }

    // An ASSERT that fails here leaves this helper but not the test that called it.
    void LayEgg() {
        ASSERT_TRUE(MatchFull(Match(), *Chicken()));
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Egg(kEgg)); }));
    }
};

TEST_F(Breeding, AChickenGoesInAndAnEggRipensAndHatches) {
    ASSERT_TRUE(MatchFull(Match(), *Chicken()));
    const Handle<GameObject> line = Farm::TemplateOf(*Chicken()).Line;
    EXPECT_TRUE(line->IsActiveSelf());
    EXPECT_EQ(line->GetComponent<Engine::LineRenderer>()->points.size(), 2);
    // A busy coop takes no second chicken, a chicken on its way cannot be given to another coop,
    // and a full match can no longer be cancelled.
    EXPECT_FALSE(MatchFull(Match(), *Chicken(2)));
    EXPECT_FALSE(MatchFull(Match(1), *Chicken()));
    EXPECT_FALSE(CancelMatch(Match()));

    ASSERT_TRUE(RunUntil([&] { return record->Eggs.contains(kEgg); }));
    EXPECT_FALSE(ObjectOf(*Chicken())->IsActiveSelf());
    // The egg is already in the record but stays unseen for more than 2.4 s, while the chicken is
    // hidden.
    RunFor(2400);
    EXPECT_FALSE(Egg(kEgg));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Egg(kEgg)); }));
    EXPECT_TRUE(StandsFree(*Chicken()));
    EXPECT_FALSE(Chicken()->GetComponent<LineFlagComponent>());
    EXPECT_FALSE(line->IsActiveSelf());
    EXPECT_EQ(Coop()->state, UnitState::Match);

    HatchComponentSystem::Hatch(Hatching());
    // 28 s are enough for an egg of 30 s because ripening counts from the entry in the record, at
    // least 2.4 s before the egg appeared.
    RunFor(28'000);
    HatchComponentSystem::Hatch(Hatching());
    EXPECT_EQ(Chicken(kEgg)->Position(), Coop()->Position());
    EXPECT_FALSE(Chicken(kEgg)->GetComponent<AiComponent>()->enable);
    EXPECT_TRUE(CoopIsFree());
    EXPECT_EQ(record->Heros.at(kEgg)->Parents, std::vector{1});
}

TEST_F(Breeding, EveryCoopIsReachedFromAnywhere) {
    for (int round = 0; round < 40; ++round) {
        const int coop = round % static_cast<int>(units->CoopEntities.size());
        // Replaces the units, which is why coop and chicken are looked up again after it in every
        // round.
        Enter();
        ASSERT_TRUE(MatchFree(Match(coop), *Chicken()));
        ASSERT_TRUE(RunUntil([&] { return Match(coop).State == MatchState::MatchReady; })) << round;
        ASSERT_TRUE(CancelMatch(Match(coop)));
        EXPECT_TRUE(StandsFree(*Chicken())) << round;
    }
}

TEST_F(Breeding, TheFeeMayComeBeforeOrAfterTheChickenIsInside) {
    MatchFree(Match(0), *Chicken(1));
    // Paid while the chicken is still on its way; the egg must follow without another call. Coop 1
    // below takes the other order and is paid when its chicken waits inside.
    EXPECT_TRUE(MatchPair(Match(0)));
    Carry(*Chicken(2), Coop(1)->Position());
    ASSERT_TRUE(RunUntil([&] { return Match(1).State == MatchState::MatchReady && record->Eggs.size() == 1; }));

    EXPECT_TRUE(MatchPair(Match(1)));
    EXPECT_FALSE(MatchPair(Match(1)));
    // No tick has passed since the payment, so the second egg enters the record within MatchPair.
    EXPECT_EQ(record->Eggs.size(), 2u);
}

TEST_F(Breeding, ACancelAtAnyMomentOfADropLeavesTheChickenOutside) {
    // Each round cancels one tick later, from the moment of letting go up to 39 ticks after it.
    for (int ticks = 0; ticks < 40; ++ticks) {
        Carry(*Chicken(), Coop()->Position() + Vec3(0.8f, 0, 0.8f));
        Tick(ticks);
        // Keeps the chicken from walking, so that it stands outside because of the cancel and not
        // because it wandered there.
        Chicken()->GetComponent<AiComponent>()->enable = false;
        ASSERT_TRUE(CancelMatch(Match())) << ticks;
        RunFor(1500);
        EXPECT_TRUE(StandsFree(*Chicken())) << ticks;
        EXPECT_TRUE(CoopIsFree());
    }
}

TEST_F(Breeding, ACoopThatCannotLayOrLosesItsChickenIsFreeAgain) {
    const Testing::ExpectedLog log;
    MatchFull(Match(), *Chicken(2));
    UnitComponentSystem::RemoveHero(*units, 2);
    EXPECT_TRUE(CoopIsFree());

    // Without egg rows the laying fails. That must log one error, let the chicken out and free the
    // coop instead of keeping both waiting.
    tables->TbEgg = {};
    MatchFull(Match(), *Chicken());
    EXPECT_TRUE(RunUntil([&] { return CoopIsFree(); }));
    EXPECT_TRUE(StandsFree(*Chicken()));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(Breeding, AChickenCalledHomeLaysItsEggFirst) {
    MatchFull(Match(), *Chicken());
    HeroUtility::SetFlag(*record->Heros.at(1), HeroFlagType::Housing);
    Game::EventSystem().Publish(Events::HeroEnterHouse{scene, 1});
    // The call comes while the chicken is in the coop. It leaves the yard in the end, but the egg
    // has to be there by then.
    EXPECT_TRUE(RunUntil([&] { return !Chicken(); }));
    EXPECT_TRUE(Egg(kEgg));
}

TEST_F(Breeding, LeavingDuringTheLovePhaseKeepsTheEgg) {
    MatchFull(Match(2), *Chicken());
    // Stops between the entry in the record and the appearance of the egg. Enter then has to place
    // it at its coop, and the 3 s show that no second one follows.
    RunUntil([&] { return record->Eggs.contains(kEgg); });
    Enter();
    RunFor(3000);
    EXPECT_EQ(units->Eggs.size(), 1u);
    EXPECT_EQ(Egg(kEgg)->Position(), Coop(2)->Position());
    EXPECT_EQ(Coop(2)->state, UnitState::Match);
}

TEST_F(Breeding, AnEggFinishedEarlyInAFullYardStaysRipe) {
    LayEgg();
    // Two chickens and this one fill the yard of 3. Its id is taken from the result since the egg
    // already has 3.
    const int third = PlayerComponentSystem::AddNewHero(*player, 0, record->Heros.at(1)->Parts)->Id;
    HatchComponentSystem::Incubation(Hatching());
    Enter();
    EXPECT_EQ(Hatching().State, HatchState::Hatch);

    PlayerComponentSystem::RemoveHero(*player, third);
    // The ripe egg waited through the rebuild and hatches once there is room.
    HatchComponentSystem::Hatch(Hatching());
    EXPECT_TRUE(Chicken(kEgg));
}

TEST_F(Breeding, ASuperChickenIsNeitherChosenNorTakenByACoop) {
    // Gives chicken 1 the full set of one table row, and the edit below makes that row count as
    // super. Both chickens are idle, so the parts alone rule it out.
    record->Heros.at(1)->Parts = HeroUtility::MakeParts(tables->TbChicken[1].ModelId.BySlot());
    Testing::Edit(tables->TbChicken, 1).FourSkill = 1;
    std::vector<Ref<Unit>> candidates;
    EXPECT_TRUE(MatchHelper::RandIdleHeroUnits(*units, candidates, 1));
    EXPECT_EQ(candidates, std::vector{Chicken(2)});

    Carry(*Chicken(), Coop()->Position());
    EXPECT_TRUE(RunUntil([&] { return StandsFree(*Chicken()); }));
    EXPECT_TRUE(CoopIsFree());
}

}  // namespace
}  // namespace Kivo
