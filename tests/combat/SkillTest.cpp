/*
 * Casts single skills among three fighters in a line and checks who is hit, when and how hard. The
 * skills are written as JSON, taught to a caster and set off with a target, a list, a point or
 * Fire; RunFor then lets wind-ups, time lines and flights play out. A test that needs its own time
 * line adds it as an asset before it teaches the skill. The fighters start idle, so the health
 * they lose can be put down to what the test sets off.
 */
#include "FightTest.h"
#include "combat/ability/HomingTasks.h"
#include "combat/action/AttackAction.h"
#include "combat/movement/Knockback.h"
#include "combat/skill/SkillSearchTarget.h"
#include "combat/skill/SpellAction.h"
#include "combat/skill/SpellComponent.h"

namespace Fraymo::Combat {
namespace {

class SkillTest : public FightTest {
protected:
    /// A skill that does 10 damage, with the given fields on top.
    SkillAbility& Teach(std::string_view fields) {
        // The doubled braces come out of fmt as single ones. The given fields land behind a comma,
        // so there has to be at least one.
        return *SkillFactory::CreateSkill(hero, Skill(fmt::format(R"({{"AffectTargetType": "EnemyTeam",
            "Effects": [{{"DamageEffect": {{"DamageValueFormula": "10"}}}}], {}}})",
                                                                  fields)));
    }

    /// Gives skill 1 a time line of a second with one marker.
    static void AddTimeline(std::string_view colliderType) {
        // A second call puts another time line under the same name. The emitter's ColliderName has
        // to match the name of the child. With the marker at 0.9 of 1 second, a thing that still
        // has to fly can arrive after the time line is over.
        Engine::Assets::Add("Skills/SkillExecution_1",
                            ReadTemplate(fmt::format(R"({{"Timeline": {{"duration": 1}}, "children": [
            {{"ColliderSpawnEmitter": {{"time": 0.9, "ColliderName": "it", "ColliderType": "{}", "ExistTime": 0.05}}}},
            {{"name": "it", "active": false, "SphereCollider": {{"isTrigger": true, "radius": 1}}}}]}})",
                                                     colliderType)));
    }

    /// Three strikes of 10, half a second apart.
    SkillAbility& TeachShadowStrikes() {
        return *SkillFactory::CreateSkill(hero, Skill(R"({"Id": 1002, "AffectTargetType": "EnemyTeam",
            "TargetFilterCount": 5, "ExtendParams": "0.5,3,1",
            "Effects": [{"CustomEffect": {}}, {"DamageEffect": {"DamageValueFormula": "10"}}]})"));
    }

    /// Throws at `near` and gives the number of hits a second later.
    template <class Projectile>
    int HitsOf() {
        int hits = 0;
        const auto task = hero.CreateChild<Projectile>(HomingProjectileData{near, GameObject::Create("dart"), 0});
        task->OnEnterCallback = [&hits] { ++hits; };
        task->ExecuteTaskAsync().Coroutine();
        RunFor(1000);
        // The callback refers to the local counter, so the task has to go before the method
        // returns.
        Entity::Destroy(*task);
        return hits;
    }

    bool IsCasting() const { return !hero.GetTypeChildren<SpellAction>().empty(); }
    SpellComponent& Spells() const { return *hero.GetComponent<SpellComponent>(); }

    // The enemies stand 3 and 9.03 metres from the hero. The nearer one has more health, so that
    // orders by distance and by health give different answers. NextFight clears these fighters
    // away, and a test that calls it has to seat its own.
    CombatEntity& hero = AddHero({.position = {0, 0, -3}, .idle = true});
    CombatEntity& near = AddMonster({.position = {0, 0, 0}, .health = 500, .idle = true});
    CombatEntity& far = AddMonster({.position = {0, 0, 6.03f}, .health = 300, .idle = true});
};

TEST_F(SkillTest, ACooldownCountsWholeSecondsAndATriggerHasToFireFirst) {
    // Whole seconds are taken from both times: 5 to wait less 3 already passed leaves 2, so the
    // skill is not ready at 1950 ms but is at 2050. With the fractions kept, 1.6 seconds would be
    // enough and the first check would fail.
    const SkillAbility& plain = Teach(R"("Id": 1, "CoolDownTime": 5500, "InitCoolDownTime": 3900)");
    const SkillAbility& counter = Teach(R"("Id": 2,
        "SkillTriggerParams": {"SkillTriggerType": "ActionPointType", "ActionPointType": "PostReceiveDamage"})");

    RunFor(1950);
    EXPECT_FALSE(plain.IsVaild() || counter.IsVaild());
    Hurt(near, hero, 1);
    RunFor(100);
    EXPECT_TRUE(plain.IsVaild() && counter.IsVaild());
}

TEST_F(SkillTest, ASkillThatIsReadyDuringTheCastersOwnCastGoesOffAfterIt) {
    AddTimeline("TargetFly");
    // An initial time equal to the cooldown makes both skills ready at once, so only the cast
    // under way can hold them back.
    const Ref<SkillConfigObject> rows[] = {
        Skill(R"({"Id": 2, "AffectTargetType": "EnemyTeam", "TargetFilterType": "DistanceFarthest", "SpellRange": 20,
            "InitCoolDownTime": 5000, "CoolDownTime": 5000,
            "Effects": [{"DamageEffect": {"DamageValueFormula": "10"}}]})"),
        Skill(R"({"Id": 1002, "AffectTargetType": "EnemyTeam", "TargetFilterCount": 5, "ExtendParams": "0.5,3,1",
            "InitCoolDownTime": 5000, "CoolDownTime": 5000,
            "Effects": [{"CustomEffect": {}}, {"DamageEffect": {"DamageValueFormula": "10"}}]})"),
    };
    for (const Ref<SkillConfigObject>& config : rows) {
        NextFight();
        CombatEntity& caster = AddHero({.position = {0, 0, -3}, .idle = true});
        CombatEntity& pecked = AddMonster({.position = {0, 0, 0}, .health = 500, .idle = true});
        const CombatEntity& spared = AddMonster({.position = {0, 0, 6}, .idle = true});
        SkillAbility& longCast = *SkillFactory::CreateSkill(
            caster,
            Skill(R"({"Id": 1, "SkillSpellType": "Passive", "SkillExecutionAsset": "Skills/SkillExecution_1"})"));
        const SkillAbility& ready = *SkillFactory::CreateSkill(caster, config);
        const Testing::ExpectedLog log;

        caster.GetComponent<SpellComponent>()->SpellWithTarget(longCast, pecked);
        context->StartBattle();
        caster.Idle();
        RunFor(800);
        ASSERT_TRUE(caster.IsSpelling());
        EXPECT_EQ(Lost(spared), 0) << config->Id;
        // The long cast lists no effects, so this loss comes from ordinary attacks, which go on
        // during a cast.
        EXPECT_GT(Lost(pecked), 0) << config->Id;

        RunFor(1800);
        EXPECT_GT(Lost(spared), 0) << config->Id;
        // The timer counts up from the moment the skill goes off. Below 1.7 at 2.6 seconds means
        // that it went off no earlier than 0.9, about when the long cast ended.
        EXPECT_LT(ready.CooldownTimer, 1.7f) << config->Id;
        EXPECT_TRUE(log.warnings.empty()) << config->Id;
    }
}

TEST_F(SkillTest, TheSearchOrdersTheEnemiesThatCanBeTargeted) {
    // It would be both the farthest and the one with the lowest health, and so win two of the
    // cases if it could be targeted.
    SkillFactory::CreateStatus(AddMonster({.position = {0, 0, 7}, .health = 1}), Status(R"({"ID": "Invincible"})"));
    const std::pair<const char*, CombatEntity*> cases[] = {
        {"RandomTarget", &near}, {"DistanceClosest", &near}, {"DistanceFarthest", &far},
        {"HPLowest", &far},      {"HPHighest", &near},
    };
    for (const auto& [order, expected] : cases) {
        const SkillAbility& skill = Teach(fmt::format(R"("Id": 1, "TargetFilterType": "{}")", order));
        EXPECT_EQ(SkillSearchTarget::Invoke(*context, hero, skill), Combatants{expected}) << order;
    }
}

TEST_F(SkillTest, EachKindOfMarkerReachesWhatItShouldEvenAfterItsExecutionHasEnded) {
    // One hit takes 10. Near stands on the line from the hero to far: TargetFly passes it by,
    // while ForwardFly hits both.
    const struct {
        const char* type;
        int nearLoses, farLoses;
    } cases[] = {{"FixedPosition", 0, 10},
                 {"FixedDirection", 0, 0},
                 {"TargetFly", 0, 10},
                 {"ForwardFly", 10, 10},
                 {"MultipleTargetsFly", 10, 10}};
    for (const auto& row : cases) {
        AddTimeline(row.type);
        SkillAbility& skill = Teach(R"("Id": 1, "SkillExecutionAsset": "Skills/SkillExecution_1")");
        // Losses are counted from full health, so a case must not inherit those of the one before.
        near.RefillHealth();
        far.RefillHealth();

        if (std::string_view(row.type) == "TargetFly") {
            Spells().SpellWithTarget(skill, far);
        } else if (std::string_view(row.type) == "MultipleTargetsFly") {
            Spells().SpellWithTargets(skill, {near, far});
        } else {
            Spells().SpellWithPoint(skill, far.Position);
        }
        RunFor(4500);

        EXPECT_EQ(Lost(near), row.nearLoses) << row.type;
        EXPECT_EQ(Lost(far), row.farLoses) << row.type;
        EXPECT_EQ(Lost(hero), 0) << row.type;
    }
}

TEST_F(SkillTest, AHomingProjectileThatIsHalfAStepAwayHitsInsteadOfHoppingOver) {
    hero.ModelObject->SetPosition(Vec3(0));
    // A distance of 0 leaves no direction to fly in. One hit in each case means that the dart
    // neither misses nor strikes twice.
    for (const float distance : {0.0f, 0.1f, 0.3f, 0.5f, 1.1f, 2.5f}) {
        near.ModelObject->SetPosition({0, 0, distance});
        EXPECT_EQ(HitsOf<CastTargetFlyProjectileTask>(), 1) << distance;
        EXPECT_EQ(HitsOf<CastTargetTrackingProjectileTask>(), 1) << distance;
    }
}

TEST_F(SkillTest, ANumberedSkillWithoutTargetsEndsItsCast) {
    for (const auto& [id, params] : {std::pair{1001, "500"}, {1002, "0.5,3,1"}, {1018, "0.5,5"}}) {
        SkillAbility& skill = Teach(fmt::format(
            R"("Id": {0}, "ExtendParams": "{1}", "SkillExecutionAsset": "Skills/SkillExecution_{0}")", id, params));

        Spells().SpellWithTargets(skill, {});
        Tick(2);

        // Stops at the first cast that hangs, since it would get in the way of the next skill.
        ASSERT_FALSE(IsCasting() || hero.IsSpelling()) << id;
    }
}

TEST_F(SkillTest, ShadowStrikesStopWithTheirCaster) {
    TeachShadowStrikes().Fire();
    // Falls before a single tick has run. The two seconds that follow are longer than three
    // strikes at half a second each.
    hero.Die();

    RunFor(2000);

    EXPECT_EQ(Lost(near) + Lost(far), 0);
    EXPECT_FALSE(IsCasting());
}

TEST_F(SkillTest, SharedPainEndsWithEitherOfTheTwoAndLeavesALaterCastRunning) {
    AddTimeline("TargetFly");
    SkillAbility& later = Teach(R"("Id": 1, "SkillExecutionAsset": "Skills/SkillExecution_1")");
    SkillAbility& link =
        Teach(R"("Id": 1018, "ExtendParams": "0.5,5", "SkillExecutionAsset": "Skills/SkillExecution_1018")");

    Spells().SpellWithTarget(link, near);
    Spells().SpellWithTarget(later, far);
    near.Die();
    Tick(2);
    // The full 100 reach the hero, so the broken link takes no share of it, while the later cast
    // is still going on.
    Hurt(far, hero, 100);
    EXPECT_EQ(Lost(hero), 100);
    EXPECT_TRUE(hero.IsSpelling());

    RunFor(3000);
    // Counted once the later cast is over, so that the rise below comes from the link alone.
    const auto objects = GameObject::Stage().ChildCount();
    Spells().SpellWithTarget(link, far);
    EXPECT_GT(GameObject::Stage().ChildCount(), objects);
    hero.Die();
    Tick(2);
    EXPECT_FALSE(IsCasting());
    EXPECT_EQ(GameObject::Stage().ChildCount(), objects);
}

TEST_F(SkillTest, TwoExecutionsOfOneSkillBothRunToTheirEnd) {
    AddTimeline("TargetFly");
    SkillAbility& skill =
        Teach(R"("Id": 1, "SkillExecutionAsset": "Skills/SkillExecution_1", "AnimationPreSpellTime": 500)");
    Spells().SpellWithTargetAwait(skill, near);
    RunFor(400);
    // Begins within the 500 ms wind-up of the first. That one has a second of time line to follow
    // and lasts until about 1.5 seconds, so the hero is still casting at 1.2. Two hits of 10 make
    // the 20 at the end.
    Spells().SpellWithTargetAwait(skill, far);

    RunFor(800);
    EXPECT_TRUE(hero.IsSpelling());
    RunFor(2000);
    EXPECT_FALSE(hero.IsSpelling());
    EXPECT_EQ(Lost(near) + Lost(far), 20);
}

TEST_F(SkillTest, AnAreaCastWithoutAWindUpKeepsTheOthersOutUntilItIsOver) {
    AddTimeline("TargetFly");
    Engine::Assets::Add("Skills/SkillExecution_2", Engine::Assets::LoadAny("Skills/SkillExecution_1"));
    const auto teachArea = [this](int id, int windUpMs) -> SkillAbility& {
        return Teach(fmt::format(R"("Id": {}, "TargetSelectType": "CircleAreaSelect", "PointerSelectOriginType": "Self",
            "CircleAreaRadius": 10, "SkillExecutionAsset": "Skills/SkillExecution_{}", "AnimationPreSpellTime": {})",
                                 id, id, windUpMs));
    };

    {
        const Testing::ExpectedLog log;
        // Both enemies are within the radius of 10, but without a wind-up only the near one is
        // hit, and a single warning tells of the cast that was kept out.
        teachArea(1, 0).Fire();
        RunFor(2000);
        EXPECT_EQ(log.warnings, std::vector<std::string>{"CurrentSkillExecution is not null."});
    }
    EXPECT_EQ(Lost(near), 10);
    EXPECT_EQ(Lost(far), 0);

    // With a wind-up both casts get through: near goes from 10 to 20 and far from 0 to 10.
    teachArea(2, 300).Fire();
    RunFor(2500);
    EXPECT_EQ(Lost(near), 20);
    EXPECT_EQ(Lost(far), 10);
}

TEST_F(SkillTest, ShadowStrikesStayWithTheLastTargetAndTheCasterTakesNoDamage) {
    TeachShadowStrikes().Fire();

    RunFor(1400);
    // At 1.4 seconds the strikes are still going on and these 100 are lost on the hero; at 1.7
    // they are over and the 1 counts.
    Hurt(near, hero, 100);
    RunFor(300);
    Hurt(near, hero, 1);

    EXPECT_EQ(Lost(near), 10);
    // The first strike falls on near, the second on far, and with nobody new left the third stays
    // with far.
    EXPECT_EQ(Lost(far), 20);
    EXPECT_EQ(Lost(hero), 1);
}

TEST_F(SkillTest, AChargePushesTheEnemyItMeetsAndHurtsTheChargerAtTheEdge) {
    SkillAbility& charge = Teach(R"("Id": 1023, "ExtendParams": "10,0.5,3")");
    charge.Fire();
    RunFor(1000);
    EXPECT_EQ(Lost(near), 10);
    EXPECT_NEAR(near.Position.z, 3, 0.15f);

    // Turned to the right, the hero meets no one and runs until its body touches the edge at x
    // 3.75, where the 10 damage falls on itself.
    hero.ModelObject->LookAt(hero.Position + Engine::kRight);
    charge.Fire();
    RunFor(1000);
    EXPECT_EQ(Lost(hero), 10);
    EXPECT_NEAR(hero.Position.x, kField.max.x - hero.Radius(), 0.25f);
}

TEST_F(SkillTest, ALeapArcsOverTheFieldAndLandsBesideItsTarget) {
    AddTimeline("FixedPosition");
    // The text of the skill names no execution asset; the test's time line is put under the number
    // of the skill instead.
    Engine::Assets::Add("Skills/SkillExecution_1024", Engine::Assets::LoadAny("Skills/SkillExecution_1"));
    hero.Target = far;
    Teach(R"("Id": 1024, "ExtendParams": "0.6,3")").Fire();

    RunFor(300);
    // Half of the 0.6 seconds in the air, at the top of the arc.
    EXPECT_NEAR(hero.ModelPosition().y, 1.5f, 0.1f);
    RunFor(1500);
    EXPECT_EQ(hero.Position.y, 0);
    // Two radii short of the target's centre, so that the two bodies just touch.
    EXPECT_NEAR(hero.Position.z, 6.03f - 2 * hero.Radius(), 1e-3);
    EXPECT_EQ(Lost(near), 0);
}

TEST_F(SkillTest, WhatALeaperSetsOffInTheAirDoesNotTakeThePlaceOfItsLanding) {
    AddTimeline("FixedPosition");
    Engine::Assets::Add("Skills/SkillExecution_1024", Engine::Assets::LoadAny("Skills/SkillExecution_1"));
    SkillFactory::CreateStatus(hero, Status(R"({"ID": "EarthQuake_Trigger", "ExtendParams": "1"})"));
    SkillAbility& other =
        Teach(R"("Id": 1, "SkillExecutionAsset": "Skills/SkillExecution_1", "AnimationPreSpellTime": 400)");
    SkillAbility& leap = Teach(R"("Id": 1024, "ExtendParams": "0.6,3")");
    hero.Target = far;
    RunFor(100);
    const Testing::ExpectedLog log;

    // It waits for what the leaper is winding up; taking off all the same, it keeps that from beginning.
    Spells().SpellWithTargetAwait(other, near);
    EXPECT_FALSE(leap.IsVaild());
    leap.Fire();

    // No other skill may be chosen in the air; a peck still lands, but sets off no quake.
    RunFor(300);
    EXPECT_FALSE(other.IsVaild());
    const Ref<AttackAction> peck = hero.AttackActionAbility->CreateAction();
    peck->Target = near;
    peck->ApplyAttack();
    // Kept for the end, where an unchanged loss shows that the other skill did not hit near after
    // all.
    const int pecked = Lost(near);
    EXPECT_GT(pecked, 0);

    // Now 700 ms after the take-off, past the 0.6 seconds in the air. The other skill's wind-up of
    // 400 ms ran out on the way, and the one warning below is its refused start.
    RunFor(400);
    ASSERT_TRUE(hero.IsSpelling());
    EXPECT_EQ(hero.CurrentSkillExecution->SkillAbility().SkillConfig->Id, 1024);
    RunFor(1500);
    EXPECT_EQ(Lost(far), 10);
    EXPECT_EQ(Lost(near), pecked);
    EXPECT_TRUE(other.IsVaild());
    EXPECT_EQ(log.warnings, std::vector<std::string>{"CurrentSkillExecution is not null."});
}

TEST_F(SkillTest, ALeaperThatFallsInTheAirNeitherLandsNorFightsOn) {
    AddTimeline("FixedPosition");
    Engine::Assets::Add("Skills/SkillExecution_1024", Engine::Assets::LoadAny("Skills/SkillExecution_1"));
    hero.Target = far;
    Teach(R"("Id": 1024, "ExtendParams": "0.6,3")").Fire();
    context->StartBattle();

    RunFor(300);
    Hurt(near, hero, 5000);
    Tick(1);
    // An empty optional does not equal false, so this asks for a result and for that result to be
    // a loss.
    EXPECT_EQ(won, false);
    RunFor(1500);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(SkillTest, APushGoesStraightAwayAtItsPaceAndStopsAtTheEdgeOfTheField) {
    near.ModelObject->SetPosition({1, 0, 0});
    RunFor(20);
    // Any state but Idle will do here, so that the return to Idle at the end of the push can be
    // seen.
    near.State = far.State = States::Seeking;
    hero.KnockbackActionAbility->Push({near, far}, 3, 0.5f);

    RunFor(250);
    const Vec3 halfWay = near.ModelPosition();
    // Half of the 0.5 seconds, so half of the 3 metres. The hero is 1 to the side and 3 behind,
    // which gives the push its slope of 1 to 3.
    EXPECT_NEAR(glm::distance(halfWay, {1, 0, 0}), 1.5f, 0.15f);
    EXPECT_NEAR((halfWay.x - 1) / halfWay.z, 1 / 3.0f, 1e-3);
    EXPECT_EQ(halfWay.y, 0);
    // From z 6.03 the edge at 7.5 is 1.47 metres away, which takes 0.245 seconds at 6 metres a
    // second. Far has therefore stopped already, while near is still moving.
    EXPECT_EQ(far.State, States::Idle);
    EXPECT_LE(far.Position.z, kField.max.y);
    EXPECT_GT(far.Position.z, kField.max.y - 0.15f);

    RunFor(500);
    EXPECT_NEAR(glm::distance(near.ModelPosition(), {1, 0, 0}), 3, 0.15f);
    EXPECT_EQ(near.State, States::Idle);
}

TEST_F(SkillTest, AThrowStaysInsideTheField) {
    Give(hero, far, Status(R"({"ID": "Crit", "ExtendParams": "9,0.5,2"})"), 500);
    EXPECT_FALSE(far.CanBeTarget());

    RunFor(1000);

    // The whole body stays inside, so the centre comes to rest one radius short of the edge.
    EXPECT_NEAR(far.Position.z, kField.max.y - far.Radius(), 1e-4);
}

}  // namespace
}  // namespace Fraymo::Combat
