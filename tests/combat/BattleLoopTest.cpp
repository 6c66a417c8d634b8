/*
 * Plays short fights tick by tick and checks whom the fighters target, how they walk, make room
 * and are pushed, and how a battle ends. A test seats its units, gives them statuses, lets time
 * run through Tick, RunFor or FightToTheEnd, and then reads targets, positions and lost health.
 * Tests that go through several cases call NextFight first, so that no unit of one case stands in
 * the way of the next.
 */
#include "FightTest.h"
#include "combat/movement/Knockback.h"
#include "combat/movement/MoveComponent.h"
#include "combat/movement/RvoAgentComponent.h"

namespace Fraymo::Combat {
namespace {

using BattleLoopTest = FightTest;

// The models of two who stand may overlap by this share of the smaller one's radius, and by more only while they part.
constexpr float kStandingOverlap = 0.1f;
// The longest run of ticks for which a standing pair may overlap by more than the share above.
constexpr int kPartingTicks = Time::kTicksPerSecond / 3;

// The agent's radius with its elbow room, scaled to the world: two models stand clear of each
// other when their centres are at least the sum of these apart.
float ModelRadius(const CombatEntity& unit) {
    const Engine::PathAgent& agent = unit.GetComponent<MoveComponent>()->Agent();
    return (agent.radius + agent.elbowRoom) * unit.LocalScale().x;
}

// The body without elbow room; what ModelRadius adds to it is the part that two fighters may let
// overlap.
float BodyRadius(const CombatEntity& unit) {
    return unit.Radius() * unit.LocalScale().x;
}

TEST_F(BattleLoopTest, AHeroWalksUpToTheNearestEnemyAndPecksAtItsOwnPace) {
    CombatEntity& hero = AddHero({.position = {0, 0, -3}});
    const CombatEntity& near = AddMonster({.position = {0, 0, 2.4f}, .idle = true});
    const CombatEntity& far = AddMonster({.position = {3, 0, 6}, .idle = true});
    context->StartBattle();

    RunFor(4000);

    // It stops 2.4 m short of the near monster after walking 3 m. Three pecks of 100 fit into the
    // rest of the 4 s, and none goes to the far one.
    EXPECT_NEAR(hero.Position.z, 0, 0.1f);
    EXPECT_EQ(Lost(near), 300);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(BattleLoopTest, ATauntOutranksAKeenEyeWhileItsCasterLives) {
    CombatEntity& hero = AddHero({.ranged = true});
    AddMonster({.position = {0, 0, 2}, .idle = true});
    CombatEntity& taunter = AddMonster({.position = {0, 0, 4}, .idle = true});
    const CombatEntity& farthest = AddMonster({.position = {0, 0, 6}, .idle = true});
    SkillFactory::CreateStatus(hero, Status(R"({"ID": "Hawkeye"})"));
    Give(taunter, hero, Status(R"({"ID": "Ridicule"})"), 9000);
    context->StartBattle();

    Tick();
    EXPECT_EQ(hero.Target, &taunter);
    // The taunt was given for 9 s, so it is the death of its caster that ends it here, and the
    // keen eye then picks the one at 6 m.
    Hurt(hero, taunter, 5000);
    Tick(5);
    EXPECT_EQ(hero.Target, &farthest);
}

TEST_F(BattleLoopTest, TheInvisibleAmbushTheFarthestInViewAndThenTargetAsUsual) {
    CombatEntity& hero = AddHero({.position = {0, 0, -3}});
    const CombatEntity& inView = AddMonster({.position = {0, 0, 3}, .idle = true});
    const CombatEntity& aside = AddMonster({.position = {3.5f, 0, 2.5f}, .idle = true});
    AddMonster({.position = {0, 0, 0}, .idle = true});
    Give(hero, hero, Status(R"({"ID": "Invisible", "ExtendParams": "1,1,15"})"), 9000);
    context->StartBattle();

    Tick();
    // The one aside is farther, at 6.5 m against 6 m, but out of view, and the nearest, at 3 m, is
    // passed over. After a single tick the chosen one is already in range.
    EXPECT_EQ(hero.Target, &inView);
    EXPECT_TRUE(hero.IsTargetInRange());

    // From here the one aside is nearest, at 1.5 m against 3.6 m and 4.0 m. The status still runs,
    // so a second ambush would show as another target.
    hero.ModelObject->SetPosition({3.5f, 0, 1});
    hero.Idle();
    Tick();
    EXPECT_EQ(hero.Target, &aside);
}

TEST_F(BattleLoopTest, OneWhoMakesNoHeadwaySqueezesAndThenDecidesAnew) {
    CombatEntity& hero = AddHero();
    AddMonster({.position = {0, 0, 6}, .idle = true});
    const float radius = hero.Radius();
    context->StartBattle();
    // The hero walks during each tick and is put back after it, so it is trying to move and gets
    // nowhere.
    const auto holdFor = [&](int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            Tick();
            hero.ModelObject->SetPosition(Vec3(0));
        }
    };

    // Within 50 ticks it must have made itself narrower, and within 15 more it must be back at
    // exactly its first radius, ready to choose again.
    holdFor(50);
    EXPECT_LT(hero.Radius(), radius);
    holdFor(15);
    EXPECT_EQ(hero.Radius(), radius);
}

TEST_F(BattleLoopTest, ThoseWhoStopInsideEachOtherPartAtOnceAndAllStayInReach) {
    // Eight heroes crowd around one big idle monster, and those at the back squeeze through those at the front.
    std::vector<CombatEntity*> heroes;
    for (int i = 0; i < 8; ++i) {
        // Two rows of four: x runs over -2.1, -0.7, 0.7 and 2.1, and the whole-number division i /
        // 4 puts the first four at z = -6 and the others at -7.2.
        heroes.push_back(&AddHero({.position = {-2.1f + 1.4f * static_cast<float>(i % 4), 0, -6.0f - 1.2f * (i / 4)}}));
    }
    // So much health keeps the target alive through all 8 s; if it died, the heroes would have
    // nothing to stay in reach of.
    CombatEntity& target = AddMonster({.position = {0, 0, 2}, .health = 1e7f, .idle = true});
    const float radius = heroes.front()->Radius();
    std::vector<CombatEntity*> everybody = heroes;
    everybody.push_back(&target);
    context->StartBattle();

    // For each pair, the ticks for which both have stood overlapping by more than the share; for each hero, whether
    // it stood in reach of its target at the last tick.
    std::map<std::pair<size_t, size_t>, int> overlapping;
    std::map<const CombatEntity*, bool> reached;
    int longest = 0;
    for (int tick = 0; tick < 8 * Time::kTicksPerSecond; ++tick) {
        Tick();
        for (size_t i = 0; i < everybody.size(); ++i) {
            for (size_t j = i + 1; j < everybody.size(); ++j) {
                const CombatEntity& a = *everybody[i];
                const CombatEntity& b = *everybody[j];
                const float ra = ModelRadius(a);
                const float rb = ModelRadius(b);
                const float depth = ra + rb - glm::distance(a.ModelPosition(), b.ModelPosition());
                const bool stand =
                    !a.GetComponent<MoveComponent>()->IsMoving() && !b.GetComponent<MoveComponent>()->IsMoving();
                int& ticks = overlapping[{i, j}];
                // A run ends as soon as either one walks or the overlap is small enough, so this
                // counts ticks in a row and not a total. With two radii of 0.5, a depth above 0.05
                // counts.
                ticks = stand && depth > kStandingOverlap * std::min(ra, rb) ? ticks + 1 : 0;
                longest = std::max(longest, ticks);
            }
        }
        for (CombatEntity* hero : heroes) {
            const bool stands = !hero->GetComponent<MoveComponent>()->IsMoving();
            const bool inReach = hero->Target == &target && hero->IsTargetInRange();
            // reached still holds the tick before. A hero that walks off by itself passes; one
            // that stood in reach, still stands and is now out of reach was shoved.
            EXPECT_FALSE(reached[hero] && stands && !inReach) << "one who stood in reach was moved out of it";
            reached[hero] = stands && inReach;
        }
    }

    EXPECT_LE(longest, kPartingTicks);
    for (const CombatEntity* hero : heroes) {
        // Whoever squeezed through the front row must have its full radius back by now.
        EXPECT_EQ(hero->Radius(), radius);
        EXPECT_TRUE(reached[hero]);
    }
}

TEST_F(BattleLoopTest, TwoWhoStandOnOneSpotPartNoFasterThanEitherWalks) {
    // One that cannot walk cannot make room either, so the other makes all of it. Two who fight each other back off
    // only until no more than their wings and tails overlap, and so stay in reach.
    struct Case {
        float speed;
        float otherSpeed;
        // 0 sets no limit: at 0.3 m/s each, the two gain at most 0.6 m in the second that is
        // watched, so that case checks the speed alone.
        int partedWithinTicks;
        bool fight = false;
    };
    const std::vector<Case> cases = {
        {3, 3, kPartingTicks}, {3, 2, kPartingTicks},       {3, 0, Time::kTicksPerSecond / 2},
        {0.3f, 0.3f, 0},       {3, 3, kPartingTicks, true}, {3, 0, Time::kTicksPerSecond / 2, true},
    };
    for (const auto& [speed, otherSpeed, partedWithinTicks, fight] : cases) {
        NextFight();
        const std::array pair{&AddHero({.position = {0, 0, 0}, .speed = speed, .idle = true}),
                              &AddMonster({.position = {0, 0, 0.02f}, .speed = otherSpeed, .idle = true})};
        const float models = ModelRadius(*pair[0]) + ModelRadius(*pair[1]);
        const float bodies = BodyRadius(*pair[0]) + BodyRadius(*pair[1]);
        // Fighters may come closer than their bodies' sum by as much as the models' sum exceeds
        // it. With models of 1.4 and bodies of 1.1 together, they need to be 0.8 apart instead of
        // 1.4.
        const float apart = fight ? bodies - (models - bodies) : models;
        if (fight) {
            pair[0]->Target = pair[1];
            pair[1]->Target = pair[0];
        }

        int parted = 0;
        // Stops at the first tick at which they have parted; parted stays 0 if a whole second is
        // not enough.
        for (int tick = 1; tick <= Time::kTicksPerSecond && parted == 0; ++tick) {
            const std::array before{pair[0]->ModelPosition(), pair[1]->ModelPosition()};
            Tick();
            for (size_t i = 0; i < pair.size(); ++i) {
                const float walked = pair[i]->Attributes().MoveSpeed().Value * Time::DeltaTime();
                // The factor only absorbs rounding. For a speed of 0 the limit is 0, so the one
                // that cannot walk must not be shifted at all.
                ASSERT_LE(glm::distance(before[i], pair[i]->ModelPosition()), walked * 1.001f)
                    << "at " << speed << " and " << otherSpeed << " m/s, tick " << tick;
            }
            const float gap = glm::distance(pair[0]->ModelPosition(), pair[1]->ModelPosition()) - apart;
            // Parted means apart to within the overlap that standing units are allowed, a tenth of
            // the first one's model radius.
            parted = gap > -kStandingOverlap * ModelRadius(*pair[0]) ? tick : 0;
        }
        if (partedWithinTicks > 0) {
            EXPECT_GT(parted, 0) << speed << " and " << otherSpeed << " m/s" << (fight ? ", fighting" : "");
            EXPECT_LE(parted, partedWithinTicks) << speed << " and " << otherSpeed << " m/s";
        }
        RunFor(500);
        for (const CombatEntity* unit : pair) {
            EXPECT_TRUE(unit->IsTargetInRange()) << speed << " and " << otherSpeed << " m/s";
        }
    }
}

TEST_F(BattleLoopTest, OneThatAStatusHoldsStillMakesNoRoomButIsStillPushed) {
    // Two 0.3 m apart; the left one may be pushed to the left, from the right, by 1.5 m.
    struct Case {
        const char* name;
        bool rightIsHeld;
        bool pushed;
        float leftMoves;
        float rightMoves;  ///< Negative: until the two stand clear of each other.
    };
    const auto freeze = Status(R"({"ID": "Freeze", "ActionControlType": ["MoveForbid"]})");
    // The first row names Case so that the list has a type; the other rows take theirs from it.
    for (const auto& [name, rightIsHeld, pushed, leftMoves, rightMoves] : {
             Case{"both held", true, false, 0, 0},
             {"beside one that is held", false, false, 0, -1},
             {"both held, one pushed", true, true, 1.5f, 0},
         }) {
        NextFight();
        CombatEntity& left = AddHero({.position = {0, 0, 0}, .idle = true});
        CombatEntity& right = AddHero({.position = {0.3f, 0, 0}, .idle = true});
        const CombatEntity& pusher = AddMonster({.position = {2, 0, 0}, .idle = true});
        Give(left, left, freeze, 5000);
        if (rightIsHeld) {
            Give(right, right, freeze, 5000);
        }
        context->StartBattle();
        if (pushed) {
            // The pusher stands to the right of both, so the push runs towards negative x: 1.5 m
            // in 0.3 s.
            pusher.KnockbackActionAbility->Push({left}, 1.5f, 0.3f);
        }

        RunFor(1000);
        EXPECT_NEAR(-left.ModelPosition().x, leftMoves, 0.1f) << name;
        // What the right one must walk when it makes all the room: with model radii of 0.7 each,
        // 1.4 less the 0.3 they began with is 1.1. The value -1 in the row only selects this and
        // is not a distance.
        const float clear = ModelRadius(left) + ModelRadius(right) - 0.3f - leftMoves;
        EXPECT_NEAR(right.ModelPosition().x - 0.3f, rightMoves < 0 ? clear : rightMoves, 0.02f) << name;
    }
}

TEST_F(BattleLoopTest, OneThatTwoStatusesHoldStillWalksOnlyOnceBothHaveEnded) {
    // Frozen for 2 s, it is also stunned, or knocked back by a push that holds it for 0.3 s.
    struct Case {
        const char* name;
        const char* status;
        uint32_t ms;
    };
    // Both second statuses end long before the freeze. If the end of either one lifted the whole
    // hold, the hero would set off while still frozen.
    for (const auto& [name, status, ms] : {
             Case{"stunned", R"({"ID": "Stun", "ActionControlType": ["MoveForbid", "AttackForbid"]})", 500},
             {"knocked back", R"({"ID": "KnockBack", "ExtendParams": "1,0.3", "ActionControlType": ["MoveForbid"]})",
              300},
         }) {
        NextFight();
        CombatEntity& hero = AddHero({.position = {0, 0, -3}});
        CombatEntity& monster = AddMonster({.position = {0, 0, 6}, .idle = true});
        context->StartBattle();
        Give(hero, hero, Status(R"({"ID": "Freeze", "ActionControlType": ["MoveForbid"]})"), 2000);
        Give(monster, hero, Status(status), ms);

        RunFor(500);
        // Taken at 500 ms, when the push is over, so the way it was knocked back does not count as
        // walking.
        const Vec3 held = hero.ModelPosition();
        // This ends at 1900 ms, 100 ms before the freeze does; the next 600 ms leave about half a
        // second of free walking, enough for more than 1 m.
        RunFor(1400);
        EXPECT_LT(glm::distance(hero.ModelPosition(), held), 0.01f) << name;
        EXPECT_FALSE(hero.GetComponent<MoveComponent>()->IsMoving()) << name;
        RunFor(600);
        EXPECT_GT(glm::distance(hero.ModelPosition(), held), 1) << name;
    }
}

TEST_F(BattleLoopTest, AWalkerGoesRoundThoseWhoStandInItsWayAndPressesIntoNoneOfThem) {
    // Its target stands behind a row of its friends: a pair with a gap narrower than a body, or a wall of four.
    struct Case {
        const char* name;
        std::vector<float> row;  ///< Where the friends stand, across its way.
    };
    for (const auto& [name, row] :
         {Case{"a narrow gap", {-0.69f, 0.69f}}, {"a wall", {-1.65f, -0.55f, 0.55f, 1.65f}}}) {
        NextFight();
        // Placed 0.1 off the middle of rows that are symmetrical, so the way round is a little
        // shorter on one side.
        CombatEntity& walker = AddMonster({.position = {0.1f, 0, 3}});
        std::vector<const CombatEntity*> friends;
        for (const float x : row) {
            friends.push_back(&AddMonster({.position = {x, 0, 0}, .idle = true}));
        }
        // It must outlive the walker's way, as the loop waits for the walker to have this very
        // target in range.
        const CombatEntity& target = AddHero({.position = {0, 0, -3}, .health = 1e7f, .idle = true});
        context->StartBattle();

        float deepest = 0;
        bool reached = false;
        for (int tick = 0; tick < 6 * Time::kTicksPerSecond && !reached; ++tick) {
            Tick();
            for (const CombatEntity* other : friends) {
                // The width is the friend's, since a walker that squeezes has a smaller radius of
                // its own. At a radius of 0.5, the quarter allowed below is 0.25 m.
                const float width = 2 * other->Radius();
                const float overlap = width - glm::distance(walker.ModelPosition(), other->ModelPosition());
                // The first second is left out; from then on the deepest overlap is kept as a
                // share of the friend's width.
                deepest = tick >= Time::kTicksPerSecond ? std::max(deepest, overlap / width) : deepest;
            }
            reached = walker.Target == &target && walker.IsTargetInRange();
        }
        EXPECT_TRUE(reached) << name;
        EXPECT_LE(deepest, 0.25f) << name;
    }
}

TEST_F(BattleLoopTest, APushedFighterGoesStraightPastThoseWhoStandAndNobodyMakesRoomWithIt) {
    CombatEntity& pusher = AddMonster({.position = {0, 0, -2}, .idle = true});
    CombatEntity& pushed = AddHero({.position = {0, 0, 0}, .idle = true});
    const CombatEntity& bystander = AddHero({.position = {0.5f, 0, 1.5f}, .idle = true});
    context->StartBattle();
    Tick();

    pusher.KnockbackActionAbility->Push({pushed}, 3, 0.5f);
    // One tick short of the half second that the push lasts, so the fighter is under the push at
    // every check. Its x must stay exactly 0 although the bystander stands just 0.5 m beside its
    // path.
    for (int tick = 0; tick < Time::kTicksPerSecond / 2 - 1; ++tick) {
        Tick();
        ASSERT_EQ(pushed.ModelPosition().x, 0) << "at " << pushed.ModelPosition().z;
    }
    EXPECT_NEAR(pushed.ModelPosition().z, 3, 0.15f);
    EXPECT_NE(bystander.ModelPosition(), Vec3(0.5f, 0, 1.5f)) << "it stands, and makes room for those it meets";
}

TEST_F(BattleLoopTest, AStrollerKeepsNearThePlaceWhereItStood) {
    CombatEntity& hero = AddHero({.idle = true});
    hero.AddComponent<MotionComponent>(2.0f, 0.2f);

    float farthest = 0;
    for (int tick = 0; tick < 600; ++tick) {
        Tick();
        // The larger of the two axes is taken, so the limit is a square about the start and not a
        // circle. The lower limit shows that it did stroll.
        farthest = std::max({farthest, std::abs(hero.Position.x), std::abs(hero.Position.z)});
    }

    EXPECT_GT(farthest, 0.5f);
    EXPECT_LT(farthest, 2.1f);
}

TEST_F(BattleLoopTest, TheDeadStayDeadThoughTheirPendingHitLands) {
    CombatEntity& hero = AddHero();
    CombatEntity& attacker = AddMonster({.position = {0, 0, 1}});
    // A second monster out of the way, so that the attacker's death does not end the battle.
    AddMonster({.position = {0, 0, 7}, .idle = true});
    context->StartBattle();
    RunFor(100);

    Hurt(hero, attacker, 5000);
    RunFor(1000);
    // Lands the hit by hand, as a strike begun before the death would. The hero is to have lost
    // one hit of 100 in all, and the death is to be counted once.
    attacker.Damage();

    EXPECT_TRUE(attacker.IsDie());
    EXPECT_EQ(Lost(hero), 100);
    EXPECT_EQ(deaths, 1);
}

TEST_F(BattleLoopTest, OneWhoIsSeatedWithoutHealthDiesByTheUsualRoad) {
    AddHero();
    // With no health from the start, it never takes the blow that would kill it, yet it has to be
    // counted as dead or the battle could not be won.
    AddMonster({.position = {0, 0, 6}, .health = 0});

    ASSERT_TRUE(FightToTheEnd());
    EXPECT_EQ(won, true);
    // The heroes are cleared away after a win too, so an empty list does not tell who lost.
    EXPECT_TRUE(context->HeroEntities.empty());
}

TEST_F(BattleLoopTest, ABombThatIsStillTickingKeepsTheBattleGoing) {
    CombatEntity& hero = AddHero({.health = 1, .idle = true});
    CombatEntity& bomber = AddMonster({.position = {0, 0, 1}});
    SkillFactory::CreateStatus(bomber, Status(R"({"ID": "SelfExplosion_Trigger"})"));
    // The only monster is dead before the fight runs. Ending it there would be a win; the bomb has
    // to go off first and take the hero's single point of health.
    Hurt(hero, bomber, 5000);

    ASSERT_TRUE(FightToTheEnd());
    EXPECT_EQ(won, false);
}

TEST_F(BattleLoopTest, RunningOutOfTimeIsALossOnlyWhereTimeCounts) {
    for (const bool timeCounts : {true, false}) {
        NextFight();
        AddHero({.idle = true});
        AddMonster({.idle = true});
        context->MaxTime = 2;
        context->EnableTimeOut = timeCounts;

        // The result is not asserted, because without a time limit two idle fighters never finish.
        // won must then be empty, not the false of the case before.
        FightToTheEnd();

        EXPECT_EQ(won, timeCounts ? std::optional(false) : std::nullopt);
    }
}

}  // namespace
}  // namespace Fraymo::Combat
