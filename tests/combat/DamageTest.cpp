/*
 * Follows damage from its parts to its result: stacked modifiers, the limits of health, the rolls,
 * and then whole hits with defence, criticals, blocks, shields, rebounds and shared pain. The
 * first tests use bare values, while those on DamageTest seat units and read what they lost. Their
 * figures rest on a default attack of 100 and a default health of 1000.
 */
#include "FightTest.h"
#include "combat/core/Chance.h"

namespace Fraymo::Combat {
namespace {

using DamageTest = FightTest;

// An attribute of exactly 1 can still fail its roll, as the Chance test shows, so certainty needs
// more than 1.
constexpr float kAlways = 2;

TEST(FloatNumeric, AppliesItsFourStacksInOrder) {
    FloatNumeric numeric;
    const auto half = MakeRef<FloatModifier>(50);
    numeric.SetBase(100);
    numeric.AddAddModifier(MakeRef<FloatModifier>(20));
    numeric.AddPctAddModifier(half);
    numeric.AddFinalAddModifier(MakeRef<FloatModifier>(10));
    numeric.AddFinalPctAddModifier(MakeRef<FloatModifier>(10));
    // 100 + 20 is 120, half as much again is 180, 10 more is 190, and 10 % on top gives 209.
    EXPECT_EQ(numeric.Value, 209);

    // The same modifier is now in the stack twice, and removing it takes out one entry. Losing
    // both would give 143.
    numeric.AddPctAddModifier(half);
    numeric.RemovePctAddModifier(half);
    EXPECT_EQ(numeric.Value, 209);

    // The final percentage scales the final bonus too.
    FloatNumeric power;
    power.SetBase(1000);
    power.AddPctAddModifier(MakeRef<FloatModifier>(10));
    EXPECT_EQ(power.Value, 1100);
    power.AddFinalPctAddModifier(MakeRef<FloatModifier>(-50));
    EXPECT_EQ(power.Value, 550);
    // The bonus joins before the final percentage: (1100 + 100) * 0.5 is 600, where adding it last
    // would give 650.
    power.AddFinalAddModifier(MakeRef<FloatModifier>(100));
    EXPECT_EQ(power.Value, 600);
}

TEST(HealthPoint, StaysBetweenNothingAndItsMaximum) {
    HealthPoint health;
    health.SetMaxValue(100);
    health.Reset();
    health.Minus(37);
    EXPECT_FLOAT_EQ(health.Percent(), 0.63f);
    health.Minus(500);
    EXPECT_EQ(health.Value, 0);
    health.Add(500);
    EXPECT_EQ(health.Value, 100);

    // A lower maximum does not cut the value at once. The value is above 80 and does not count as
    // full until the next Add, even one of 0, brings it down.
    health.SetMaxValue(80);
    EXPECT_FALSE(health.IsFull());
    health.Add(0);
    EXPECT_EQ(health.Value, 80);

    health.SetMaxValue(101);
    // Half of 101 is 50.5, and the fraction is dropped.
    EXPECT_EQ(health.PercentHealth(50), 50);
}

// The edges of the rolls are part of the game's balance, odd as some of them are.
TEST(Chance, EachKindOfRollHasItsOwnEdges) {
    const auto successes = [](const std::function<bool()>& roll) {
        // Seeded anew for each row, so a row gives the same count wherever it stands in the table.
        Engine::Random::Seed(7);
        int count = 0;
        for (int i = 0; i < 2000; ++i) {
            count += roll() ? 1 : 0;
        }
        return count;
    };
    enum Expect { Never, Sometimes, Always };
    // The kinds disagree at the ends: an attribute of 1 may fail while a trigger of 100% cannot,
    // and an effect of 0% may succeed while a trigger of 0% cannot.
    const struct {
        const char* roll;
        std::function<bool()> draw;
        Expect expect;
    } cases[] = {
        {"attribute 0.01", [] { return Chance::Roll(0.01f); }, Never},
        {"attribute 0.011", [] { return Chance::Roll(0.011f); }, Sometimes},
        {"attribute 1", [] { return Chance::Roll(1); }, Sometimes},
        {"attribute 1.01", [] { return Chance::Roll(1.01f); }, Always},
        {"trigger 0%", [] { return Chance::Triggers("0%"); }, Never},
        {"trigger 1%", [] { return Chance::Triggers("1%"); }, Sometimes},
        {"trigger 100%", [] { return Chance::Triggers("100%"); }, Always},
        {"effect -1%", [] { return Chance::Applies("-1%"); }, Never},
        {"effect 0%", [] { return Chance::Applies("0%"); }, Sometimes},
        {"effect 99%", [] { return Chance::Applies("99%"); }, Always},
    };
    for (const auto& row : cases) {
        const int count = successes(row.draw);
        const Expect seen = count == 0 ? Never : count == 2000 ? Always : Sometimes;
        EXPECT_EQ(seen, row.expect) << row.roll << ": " << count;
    }
}

TEST_F(DamageTest, ABasicAttackRoundsUpAtEveryStep) {
    const struct {
        float attack, defence, critical, block, dodge;
        int damage;
    } cases[] = {
        {100, 150, 0, 0, 0, 1},         {7, 0, 0, kAlways, 0, 4},         {7, 0, kAlways, 0, 0, 11},
        {7, 0, kAlways, kAlways, 0, 6}, {100, 0, 0, kAlways, kAlways, 0},
    };
    // Defence above the attack still leaves 1. A block halves 7 to 3.5, which becomes 4; a
    // critical makes it 10.5, so 11; both together make 11 and then 5.5, so 6. A dodge outdoes a
    // block and leaves 0.
    for (const auto& row : cases) {
        CombatEntity& attacker = AddHero({.attack = row.attack, .critical = row.critical});
        CombatEntity& target = AddMonster();
        target.Attributes().AttackDefense().SetBase(row.defence);
        target.Attributes().Block().SetBase(row.block);
        target.Attributes().DaReduce().SetBase(0.5f);
        target.Attributes().Dodge().SetBase(row.dodge);

        attacker.DamageActionAbility->Hit(target, DamageSource::Attack);

        EXPECT_EQ(Lost(target), row.damage);
    }
}

TEST_F(DamageTest, AFormulaIsTruncatedAndOnlyASkillIsMultipliedWhenCritical) {
    const struct {
        const char* formula;
        DamageSource source;
        bool critical;
        int damage;
    } cases[] = {
        {"12.9", DamageSource::Skill, false, 12},
        {"-3.7", DamageSource::Skill, false, -3},
        {"自身攻击力 + 1", DamageSource::Skill, true, 152},
        {"自身攻击力 + 1", DamageSource::Buff, true, 101},
        {"目标最大生命值 / 4 + 技能等级", DamageSource::Skill, false, 250},
        {"1e30 * 1e30", DamageSource::Skill, true, 1000},
    };
    // The fraction goes towards zero, so -3.7 gives -3. A critical skill turns 101 into 151.5,
    // rounded up to 152, while a buff stays at 101. The last formula overflows a float and takes
    // the whole health.
    for (const auto& row : cases) {
        CombatEntity& target = AddMonster();
        const auto effect = MakeRef<DamageEffect>();
        effect->DamageValueFormula = std::string(row.formula);
        effect->CanCrit = row.critical;

        AddHero({.critical = kAlways}).DamageActionAbility->Hit(target, row.source, effect);

        EXPECT_EQ(Lost(target), row.damage) << row.formula;
    }
}

TEST_F(DamageTest, AShieldAbsorbsUntilItBreaks) {
    CombatEntity& attacker = AddMonster({.position = {0, 0, 6}});
    CombatEntity& owner = AddHero();
    // The shield holds 0.3 of the 1000 health, so 300. The first hit leaves 100 of it; the second
    // breaks it and 150 gets through.
    SkillFactory::CreateStatus(owner, Status(R"({"ID": "Shield", "ExtendParams": "0.3"})"));

    Hurt(attacker, owner, 200);
    EXPECT_EQ(Lost(owner), 0);
    Hurt(attacker, owner, 250);
    EXPECT_EQ(Lost(owner), 150);
    EXPECT_FALSE(owner.HasStatus("Shield"));
    EXPECT_TRUE(owner.IsSpelling());
}

TEST_F(DamageTest, AReboundCanKillTheAttackerOnce) {
    CombatEntity& attacker = AddMonster({.health = 30});
    CombatEntity& owner = AddHero();
    SkillFactory::CreateStatus(owner, Status(R"({"ID": "Rebound", "ExtendParams": "0.2"})"));

    Hurt(attacker, owner, 101);
    // A fifth of 101 is 20.2, rounded up to 21. That part goes back to the attacker and is taken
    // off the owner's loss.
    EXPECT_EQ(Lost(owner), 80);
    EXPECT_EQ(Lost(attacker), 21);

    // The attacker has 9 left, so the second rebound kills it; the hit after that strikes the dead
    // and must not count as another death.
    Hurt(attacker, owner, 101);
    Hurt(owner, attacker, 101);
    EXPECT_TRUE(attacker.IsDie());
    EXPECT_EQ(deaths, 1);
}

TEST_F(DamageTest, TwoWhoShareTheirPainWithEachOtherDoNotPassItOnForEver) {
    const auto link = Skill(R"({"Id": 1018, "AffectTargetType": "EnemyTeam", "ExtendParams": "0.3,5",
                                "SkillExecutionAsset": "Skills/SkillExecution_1018"})");
    CombatEntity& hero = AddHero();
    CombatEntity& monster = AddMonster();
    hero.Target = monster;
    monster.Target = hero;
    SkillFactory::CreateSkill(hero, link)->Fire();
    SkillFactory::CreateSkill(monster, link)->Fire();

    Hurt(monster, hero, 100);

    // The hero passes on 30 of the 100, and the monster returns 9 of those 30. There it stops: the
    // 9 is not shared again, and the two losses still add up to 100.
    EXPECT_EQ(Lost(hero), 70 + 9);
    EXPECT_EQ(Lost(monster), 30 - 9);
}

}  // namespace
}  // namespace Fraymo::Combat
