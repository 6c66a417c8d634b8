/*
 * Puts statuses on a hero or a monster, moves simulated time on and checks what is left of health,
 * attributes, casts and the result of the battle. Each status is written as JSON, so its numbers
 * stand beside the expected result, and it is either worn directly with no giver and no end or
 * given by a caster for some milliseconds. The hero has 1000 health and 100 attack and the monster
 * 10 attack, which tells by the size of a loss whose attack power was used. Whether a status goes
 * on before or after the battle starts matters for summons.
 */
#include "FightTest.h"
#include "combat/action/AttackAction.h"
#include "combat/skill/SkillExecution.h"
#include "combat/skill/SpellComponent.h"

namespace Fraymo::Combat {
namespace {

using testing::Contains;

/// The skill that raises a tombstone over one who falls with a rebirth still to come.
constexpr int kTombstoneSkill = 1038;

class StatusTest : public FightTest {
protected:
    // Builds the attack action by hand and applies it at once. The target is set on the action
    // only, so attacker.Target stays as it was; tests of follow-ups have to set that one
    // themselves.
    static void Peck(CombatEntity& attacker, CombatEntity& target) {
        const Ref<AttackAction> attack = attacker.AttackActionAbility->CreateAction();
        attack->Target = target;
        attack->ApplyAttack();
    }

    // Bypasses Give, so the status has neither a caster nor a duration and stays on for the whole
    // test.
    void Wear(std::string_view json) { SkillFactory::CreateStatus(hero, Status(json)); }

    /// A cast at a point that winds up for 0.3 s and then hurts every enemy there by 10.
    static SkillAbility& TeachBlast(CombatEntity& caster) {
        // The emitter finds its collider by the name "it", and that child starts inactive. Emitter
        // times are in seconds but AnimationPreSpellTime is in milliseconds: the wind-up ends at
        // 0.3 s and the collider appears 0.1 s later, so a blast that was not cancelled would have
        // hurt by 0.4 s.
        Engine::Assets::Add("Skills/SkillExecution_1", ReadTemplate(R"({"Timeline": {"duration": 1}, "children": [
            {"ColliderSpawnEmitter": {"time": 0.1, "ColliderName": "it", "ColliderType": "FixedPosition", "ExistTime": 0.05}},
            {"name": "it", "active": false, "SphereCollider": {"isTrigger": true, "radius": 1}}]})"));
        return *SkillFactory::CreateSkill(caster, Skill(R"({"Id": 1, "SkillSpellType": "Passive",
            "AffectTargetType": "EnemyTeam", "SkillExecutionAsset": "Skills/SkillExecution_1", "AnimationPreSpellTime": 300,
            "Effects": [{"DamageEffect": {"DamageValueFormula": "10"}}]})"));
    }

    // The order of these two members is the order in which the entities are created. Both are
    // idle, so the losses that are counted come from the blows and statuses of the test itself.
    CombatEntity& hero = AddHero({.idle = true});
    CombatEntity& monster = AddMonster({.position = {0, 0, 6}, .attack = 10, .idle = true});
};

TEST_F(StatusTest, EndingUndoesItsModifierItsControlAndItsChildren) {
    // Registered under its name because the curse below refers to its child by asset name. "{ms}"
    // is filled in from the Params of that reference, and "{0}" from the map passed to Give.
    Engine::Assets::Add("Poison", Status(R"({"ID": "Poison", "Effects": [{"DamageEffect":
        {"EffectTriggerType": "Interval", "Interval": "{ms}", "DamageValueFormula": "自身攻击力"}}]})"));
    const auto curse = Status(R"({"ID": "Curse", "ActionControlType": ["MoveForbid"],
        "AttributeType": "AttackPower", "ModifyType": "PercentAdd", "NumericValue": "{0}%",
        "ChildrenStatuses": [{"StatusConfigObject": "Poison", "Params": {"{ms}": "300"}}]})");

    // Takes 25 % off 100 for one second, which leaves 75.
    Give(monster, hero, curse, 1000, {{"{0}", "-25"}});
    EXPECT_EQ(hero.Attributes().AttackPower().Value, 75);
    EXPECT_FALSE(hero.Moveable());
    RunFor(3000);

    EXPECT_EQ(hero.Attributes().AttackPower().Value, 100);
    EXPECT_TRUE(hero.Moveable());
    EXPECT_TRUE(hero.TypeIdStatuses.empty());
    // The child ticks at 300, 600 and 900 ms and ends with its parent at 1000, although time ran
    // on to 3000. Each tick costs 10, the attack of the monster that gave the curse, not the 100
    // of the hero that bears it.
    EXPECT_EQ(Lost(hero), 3 * 10);
}

TEST_F(StatusTest, GivingItAgainRestartsATimedOneAndLeavesAPermanentOnePermanent) {
    const auto mark = Status(R"({"ID": "Mark"})");
    // Put on without a duration, so the 100 ms given next must not turn it into a timed one.
    SkillFactory::CreateStatus(hero, mark);
    Give(hero, hero, mark, 100);
    Give(hero, monster, mark, 1000);
    RunFor(800);
    // Given again at 800 ms, the mark now ends at 1300. It is still there at 1200, past its first
    // end at 1000, as a single status rather than two, and it is gone at 1400.
    Give(hero, monster, mark, 500);

    RunFor(400);
    EXPECT_EQ(monster.TypeIdStatuses.at("Mark").size(), 1u);
    RunFor(200);
    EXPECT_FALSE(monster.HasStatus("Mark"));
    EXPECT_TRUE(hero.HasStatus("Mark"));
}

TEST_F(StatusTest, ADamageTriggerWithoutACasterComesFromItsOwnerAndDoesNotSetItselfOff) {
    Wear(R"({"ID": "Brittle", "Effects": [{"DamageEffect": {"EffectTriggerType": "Action",
             "ActionPointType": "PostReceiveDamage", "DamageValueFormula": "自身攻击力"}}]})");

    Hurt(monster, hero, 1);

    // 1 from the blow and 100 from the trigger, which uses the hero's own attack because nobody
    // gave the status. The trigger's damage is itself received damage; if it counted, it would set
    // off the next one without end.
    EXPECT_EQ(Lost(hero), 101);
}

TEST_F(StatusTest, AnIntervalShorterThanAFrameFiresOnceAFrame) {
    Wear(R"({"ID": "Fast", "Effects": [{"DamageEffect":
             {"EffectTriggerType": "Interval", "Interval": "1", "DamageValueFormula": "1"}}]})");

    // A frame lasts longer than the 1 ms interval, yet the missed intervals are not made up for:
    // ten frames cost 10.
    Tick(10);

    EXPECT_EQ(Lost(hero), 10);
}

TEST_F(StatusTest, TheNoDamageConditionFiresOnceForEachQuietStretchAndEndsWithItsStatus) {
    Give(hero, hero, Status(R"({"ID": "Rest", "Effects": [{"CureEffect": {"EffectTriggerType": "Condition",
        "ConditionType": "WhenInTimeNoDamage", "ConditionParam": "1", "CureValueFormula": "5"}}]})"),
         6000);
    // Blows at 500, 1000, 1500 and 2000 ms leave no gap long enough for the condition, so 40
    // health is lost and none is cured.
    for (int i = 0; i < 4; ++i) {
        RunFor(500);
        Hurt(monster, hero, 10);
    }

    // One long quiet stretch cures 5 once, not once a second: 40 - 5 = 35.
    RunFor(3500);
    EXPECT_EQ(Lost(hero), 35);
    Hurt(monster, hero, 10);
    // The blow at 5500 ms begins a new stretch, but the status ends at 6000, before that stretch
    // is long enough. The loss stays at 35 + 10.
    RunFor(3000);
    EXPECT_EQ(Lost(hero), 45);
}

TEST_F(StatusTest, ABashNeedsATargetAndDoesNotFollowItselfUp) {
    // The follow-up skill is looked up by this asset name, so it has to be registered before a
    // blow can set it off.
    Engine::Assets::Add("Skills/SkillConfigs/Skill_1013_重击", Skill(R"({"Id": 1013, "SkillSpellType": "Passive",
        "AffectTargetType": "EnemyTeam", "Effects": [{"DamageEffect": {"DamageValueFormula": "7"}}]})"));
    Wear(R"({"ID": "Bash_Trigger", "ExtendParams": "1"})");

    Hurt(hero, monster, 1);
    EXPECT_EQ(Lost(monster), 1);
    hero.Target = monster;
    Hurt(hero, monster, 1);
    // Two blows of 1 and a single bash of 7. The bash also does damage to the monster, and a
    // second 7 would show that it had followed itself up.
    EXPECT_EQ(Lost(monster), 2 + 7);
}

TEST_F(StatusTest, NoFollowUpIsCastWithoutATarget) {
    int casts = 0;
    hero.ListenActionPoint(ActionPointType::PreSpell, [&casts](ActionExecution&) { ++casts; });
    for (const char* id : {"Bleeding_Trigger", "BloodSuck_Trigger", "EarthQuake_Trigger"}) {
        // The doubled braces are how fmt writes a literal brace; only the inner pair takes the id.
        Wear(fmt::format(R"({{"ID": "{}"}})", id));
    }

    // The blow lands on the monster, but hero.Target is still empty, and the follow-ups go by
    // that.
    Peck(hero, monster);
    EXPECT_EQ(casts, 0);
    hero.Target = monster;
    Peck(hero, monster);
    EXPECT_GT(casts, 0);
}

TEST_F(StatusTest, TheKillBlowIsForWeakEnemiesOnly) {
    Wear(R"({"ID": "Kill_Trigger", "ExtendParams": "0.2"})");
    CombatEntity& ally = AddHero({.health = 110, .idle = true});
    // Set so that the first blow leaves the monster above the share of health in ExtendParams and
    // the second brings it down to the limit. The ally is left with very little by one blow and
    // still must not set off a cast.
    monster.CurrentHealth.Value = 400;

    Peck(hero, ally);
    Peck(hero, monster);
    EXPECT_FALSE(hero.IsSpelling());
    Peck(hero, monster);
    EXPECT_TRUE(hero.IsSpelling());
    RunFor(2000);

    EXPECT_TRUE(monster.IsDie());
    EXPECT_FALSE(ally.IsDie());
}

TEST_F(StatusTest, SummonsThatAreBroughtAlongWaitUntilEverybodyIsSeated) {
    Wear(R"({"ID": "Clone", "ExtendParams": "2,0.5,0.25"})");
    Wear(R"({"ID": "Call", "ExtendParams": "0.3,0.3"})");
    // The battle has not started, so both statuses hold their summons back.
    EXPECT_EQ(context->HeroCount(), 1);

    context->StartBattle();

    // The hero, two clones and one called hero. The first number of the clone's parameters is how
    // many, the next two are shares of attack and health: 100 * 0.5 = 50 and 1000 * 0.25 = 250.
    // The called one comes last and has 100 * 0.3 = 30 attack.
    ASSERT_EQ(context->HeroCount(), 4);
    EXPECT_EQ(context->GetHero(3)->Attributes().AttackPower().Value, 50);
    EXPECT_EQ(context->GetHero(3)->CurrentHealth.Value, 250);
    EXPECT_EQ(context->GetHero(4)->Attributes().AttackPower().Value, 30);
}

TEST_F(StatusTest, NobodyIsSummonedWithoutACellOrBeyondTheLimit) {
    const Testing::ExpectedLog log;
    // Started first, so that each status below summons as soon as it is put on.
    context->StartBattle();
    hasFreeCells = false;
    Wear(R"({"ID": "Call", "ExtendParams": "1,1"})");
    Wear(R"({"ID": "Clone", "ExtendParams": "1,1,1"})");
    EXPECT_EQ(context->HeroCount(), 1);

    hasFreeCells = true;
    // Asks for more clones than fit. Those up to the unit limit are made, and the rest end in a
    // warning instead of an error.
    Wear(R"({"ID": "MulClone", "ExtendParams": "15,1,1"})");
    EXPECT_EQ(context->HeroCount(), tables->TbSetup.begin()->BattleMaxUnitCount);
    EXPECT_THAT(log.warnings, Contains("StatusClone::CloneEntities: Hero MaxUnitLimit."));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(StatusTest, ARebirthKeepsTheLastHeroInTheFightAndThenHasToCoolDown) {
    // The parameters are the wait before rising in ms, the share of health on rising and the
    // cool-down in ms.
    Wear(R"({"ID": "Reborn", "ExtendParams": "1000,0.7,3000"})");
    context->StartBattle();
    Hurt(monster, hero, 5000);
    RunFor(1100);
    // The result is an optional, so this checks that the battle is undecided, not that it was
    // lost.
    EXPECT_FALSE(won);
    EXPECT_EQ(hero.CurrentHealth.Value, 700);
    EXPECT_TRUE(hero.ModelObject->IsActiveSelf());

    // A second hero keeps the battle going while the first one lies waiting for its cool-down.
    AddHero({.idle = true});
    RunFor(1000);
    Hurt(monster, hero, 5000);
    // The second fall is at 2100 ms. With no cool-down the hero would be up at 3100, but it is
    // still down at 4800 and rises only by 5200.
    RunFor(2700);
    EXPECT_TRUE(hero.IsDie());
    RunFor(400);
    EXPECT_FALSE(hero.IsDie());
}

TEST_F(StatusTest, TheLastHeroRisesThoughItFellInTheMiddleOfACastButFallsForGoodWhileItsRebirthCoolsDown) {
    Wear(R"({"ID": "Reborn", "ExtendParams": "2500,0.7,10000"})");
    Engine::Assets::Add("Skills/SkillExecution_1", ReadTemplate(R"({"Timeline": {"duration": 1}})"));
    SkillAbility& cast = *SkillFactory::CreateSkill(
        hero, Skill(R"({"Id": 1, "SkillSpellType": "Passive", "SkillExecutionAsset": "Skills/SkillExecution_1"})"));
    context->StartBattle();
    const Testing::ExpectedLog log;

    hero.GetComponent<SpellComponent>()->SpellWithTarget(cast, monster);
    // Halfway through the one-second cast, so the tombstone has to take the place of an execution
    // that is still running.
    RunFor(500);
    Hurt(monster, hero, 5000);
    ASSERT_TRUE(hero.IsSpelling());
    EXPECT_EQ(hero.CurrentSkillExecution->GetAbility<SkillAbility>()->SkillConfig->Id, kTombstoneSkill);

    // 2600 ms is just past the wait of 2500, while the cool-down of 10000 still rules out a second
    // rebirth.
    RunFor(2600);
    EXPECT_FALSE(hero.IsDie());
    EXPECT_FALSE(won.has_value());
    EXPECT_TRUE(log.warnings.empty());

    // Only its tombstone keeps it in the fight now.
    Hurt(monster, hero, 5000);
    RunFor(2700);
    EXPECT_FALSE(won.has_value());
    RunFor(200);
    // True only if there is a result and it is a defeat; an undecided battle would fail here too.
    EXPECT_EQ(won, false);
}

TEST_F(StatusTest, WhoFallsWhileWindingUpACastCastsNothingAndRisesFromItsTombstoneIfItHasARebirth) {
    Wear(R"({"ID": "Reborn", "ExtendParams": "2500,0.7,3000"})");
    CombatEntity& plain = AddHero({.position = {1.5f, 0, 0}, .idle = true});
    context->StartBattle();
    const Testing::ExpectedLog log;

    for (CombatEntity* caster : {&hero, &plain}) {
        caster->GetComponent<SpellComponent>()->SpellWithPointAwait(TeachBlast(*caster), monster.Position);
    }
    // Both casters are hit 100 ms into a wind-up of 300, before anything has been cast.
    RunFor(100);
    Hurt(monster, hero, 5000);
    Hurt(monster, plain, 5000);

    // Long enough for both blasts to have landed had they survived their casters.
    RunFor(1000);
    EXPECT_EQ(Lost(monster), 0);
    ASSERT_TRUE(hero.IsSpelling());
    EXPECT_EQ(hero.CurrentSkillExecution->GetAbility<SkillAbility>()->SkillConfig->Id, kTombstoneSkill);
    EXPECT_FALSE(plain.IsSpelling());
    EXPECT_TRUE(plain.GetTypeChildren<SkillExecution>().empty());

    RunFor(1600);
    EXPECT_FALSE(hero.IsDie());
    EXPECT_FALSE(won.has_value());
    EXPECT_EQ(Lost(monster), 0);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(StatusTest, TheSideOfAHeroThatIsAboutToRiseWinsWhenTheLastOpponentFallsMeanwhile) {
    Wear(R"({"ID": "Reborn", "ExtendParams": "2500,0.7,3000"})");
    context->StartBattle();
    Hurt(monster, hero, 5000);
    RunFor(500);
    EXPECT_FALSE(won.has_value());

    // The hero is still down at this point and would rise at 2500 ms. The win at about 600
    // therefore does not wait for it.
    Hurt(hero, monster, 5000);
    RunFor(100);
    EXPECT_EQ(won, true);
}

TEST_F(StatusTest, AChildThatOnlyHasTheIdOfAClassIsNotUsedAsThatClass) {
    Engine::Assets::Add("Invisible", Status(R"({"ID": "Invisible"})"));
    // The asset name and the ID differ here, so neither the reference nor the ID may turn the
    // child into the class of that name.
    Engine::Assets::Add("Swing", Status(R"({"ID": "Swing_Trigger"})"));
    Wear(
        R"({"ID": "Parent", "ChildrenStatuses": [{"StatusConfigObject": "Invisible"}, {"StatusConfigObject": "Swing"}]})");
    const Testing::ExpectedLog log;
    hero.Idle();
    context->StartBattle();

    RunFor(2000);

    // The warning shows that the hero tried a swing attack and had no ability for it.
    EXPECT_THAT(log.warnings,
                Contains("SpellComponent::SpellWithSwingAttack: CombateEntity ID = 1 not found abiliby."));
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace Fraymo::Combat
