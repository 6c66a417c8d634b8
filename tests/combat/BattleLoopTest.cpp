#include "FightTest.h"

namespace Fraymo::Combat {
namespace {

using BattleLoopTest = FightTest;

TEST_F(BattleLoopTest, AHeroWalksUpToTheNearestEnemyAndPecksAtItsOwnPace) {
    CombatEntity& hero = AddHero({.position = {0, 0, -3}});
    const CombatEntity& near = AddMonster({.position = {0, 0, 2.4f}, .idle = true});
    const CombatEntity& far = AddMonster({.position = {3, 0, 6}, .idle = true});
    context->StartBattle();

    RunFor(4000);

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
    Hurt(hero, taunter, 5000);
    Tick(5);
    EXPECT_EQ(hero.Target, &farthest);
}

TEST_F(BattleLoopTest, TheDeadStayDeadThoughTheirPendingHitLands) {
    CombatEntity& hero = AddHero();
    CombatEntity& attacker = AddMonster({.position = {0, 0, 1}});
    AddMonster({.position = {0, 0, 7}, .idle = true});
    context->StartBattle();
    RunFor(100);

    Hurt(hero, attacker, 5000);
    RunFor(1000);
    attacker.Damage();

    EXPECT_TRUE(attacker.IsDie());
    EXPECT_EQ(Lost(hero), 100);
    EXPECT_EQ(deaths, 1);
}

TEST_F(BattleLoopTest, OneWhoIsSeatedWithoutHealthDiesByTheUsualRoad) {
    AddHero();
    AddMonster({.position = {0, 0, 6}, .health = 0});

    ASSERT_TRUE(FightToTheEnd());
    EXPECT_EQ(won, true);
    EXPECT_TRUE(context->HeroEntities.empty());
}

TEST_F(BattleLoopTest, ABombThatIsStillTickingKeepsTheBattleGoing) {
    CombatEntity& hero = AddHero({.health = 1, .idle = true});
    CombatEntity& bomber = AddMonster({.position = {0, 0, 1}});
    SkillFactory::CreateStatus(bomber, Status(R"({"ID": "SelfExplosion_Trigger"})"));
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

        FightToTheEnd();

        EXPECT_EQ(won, timeCounts ? std::optional(false) : std::nullopt);
    }
}

}  // namespace
}  // namespace Fraymo::Combat
