/*
 * Plays whole fights in game time and checks what they leave behind: pay and progress after a win
 * or a loss, the clock, rebirths and summons, and the numbers drawn over a combatant. Tests change
 * the tables and the saved record before they enter, because the combatants are built from them on
 * entry. Where the outcome must not depend on blows, Kill fells a combatant directly, and the
 * fight then runs on until its state is no longer Running.
 */
#include "combat/action/DamageAction.h"
#include "combat/combatant/CombatEntityUtility.h"
#include "config/NumericType.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/battle/BattleTest.h"
#include "game/battle/fighters/Npc.h"
#include "game/battle/view/DamageText.h"
#include "game/battle/view/HealthBar.h"
#include "game/player/Analytics.h"
#include "game/player/Goods.h"
#include "game/player/save/SaveText.h"
#include "support/ExpectedLog.h"
#include "support/TestTables.h"

namespace Kivo {
namespace {

using Combat::DamageSource;

class BattleFight : public BattleTest {
protected:
    static constexpr int kRebirth = 2010;

    static int Gold() { return PlayerComponentSystem::GetGoods(*Player(), ResouceIDs::GOLD); }
    static int Diamonds() { return PlayerComponentSystem::GetGoods(*Player(), ResouceIDs::YUANBAO); }

    // Empties the health without a hit, so that no block, dodge or critical has a say, then has
    // the combatant act on it.
    static void Kill(Combat::CombatEntity& combatant) {
        combatant.CurrentHealth.Value = 0;
        combatant.DieIfOutOfHealth();
    }

    /// Fights with one chicken that has no skill but its rebirth.
    Ref<Combat::CombatEntity> StartWithRebirth() {
        const Ref<Infos::Hero> hero = Enlist({2, 0});
        // The record is stripped before Enter, which builds the combatant from it.
        hero->Skills.clear();
        hero->Skills.emplace(kRebirth, {.Id = kRebirth});
        Enter();
        StartFight();
        return Fight().GetHero(hero->Id);
    }

    static Ref<Infos::Hero> Npc(int kind) { return BattleLevelComponentSystem::BuildNpc(kMob, 1, kind, 1); }
};

/// Stands in for the platform session, which reports a won level to the platform.
struct ReportedProgress final : Analytics {
    ReportedProgress() { Instance = this; }
    // A copy that died would clear Instance while the first object still listens, so there are
    // none.
    ReportedProgress(const ReportedProgress&) = delete;
    ReportedProgress& operator=(const ReportedProgress&) = delete;
    ~ReportedProgress() { Instance = nullptr; }

    void EventLevelUp(int /*level*/) override {}
    void EventMissionPass(int mission, int gold, int yuanbao, int level) override {
        missions.push_back({mission, gold, yuanbao, level});
    }

    std::vector<std::array<int, 4>> missions;
};

TEST_F(BattleFight, AWinPaysAndAdvancesAtOnceAndTheNextLevelIsBuiltInPlace) {
    Enlist({2, 3});
    Enter();
    const int gold = Gold();
    FightOut();

    // CloseReward 100 for the only opponent, and Gold 10.
    EXPECT_EQ(Gold() - gold, 110);
    EXPECT_EQ(Player()->Player->IncubatorEggs.size(), 1);
    // The player's progress moves on with the win, while the arena stays at level 1 until Reset.
    EXPECT_EQ(Player()->Player->MainLine.levelId, 2);
    EXPECT_EQ(Level().LevelId, 1);

    RunFor(3000);
    EXPECT_EQ(Gold() - gold, 110);
    BattleContextSystem::Reset(*CurrentScene()->GetComponent<BattleContext>());
    RunFor(100);
    EXPECT_EQ(Level().LevelId, 2);
    EXPECT_EQ(Units().Heros.Units.size(), 1);
    EXPECT_TRUE(Engine::Scenes::FindAll<HealthBar>().empty());
}

TEST_F(BattleFight, AWinWithNoIncubatorEggIdLeftPaysTheRestAndAdvances) {
    Enlist({2, 3});
    // The last id is used up, so the egg cannot be numbered: it is left out with one warning, and
    // the gold and the next level come all the same.
    Player()->Player->AutoId = INT_MAX;
    Enter();
    const int gold = Gold();
    const Testing::ExpectedLog log;
    FightOut();

    EXPECT_EQ(Gold() - gold, 110);
    EXPECT_TRUE(Player()->Player->IncubatorEggs.empty());
    EXPECT_EQ(Player()->Player->MainLine.levelId, 2);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_EQ(log.warnings.size(), 1);
}

TEST_F(BattleFight, AWonLevelIsReportedOnceWithWhatThePlayerHoldsAfterThePay) {
    const ReportedProgress platform;
    Enlist({2, 3});
    Enter();
    FightOut();
    RunFor(3000);

    // The mission is the level that was won, 1, though MainLine already stands at 2; gold and
    // diamonds are totals, not what was added.
    const std::array expected{1, Gold(), Diamonds(), Player()->Player->Level};
    EXPECT_EQ(platform.missions, std::vector{expected});
}

TEST_F(BattleFight, ALossPaysOnceForEachListedOpponentThatFell) {
    const ReportedProgress platform;
    const int hero = Enlist({2, 0})->Id;
    SetOpponents({Slot(kMob, 0, 0), Slot(kMob + 1, 1, 0), Slot(kMob + 2, 2, 0), Slot(kMob + 3, 3, 0)});
    Enter();
    const int gold = Gold();
    const int diamonds = Diamonds();
    StartFight();

    Kill(*Fight().GetMonster(kMob));
    Kill(*Fight().GetMonster(kMob + 1));
    // The same death told twice must not earn a second share.
    Fight().OnCombatEntityDead(*Fight().GetMonster(kMob));
    // A summon is not in the level's list of four, so its fall pays nothing.
    Kill(*Fight().Arena->Summon(false, Npc(kWeak)));
    Kill(*Fight().GetHero(hero));
    FightOut();

    // Each of the four listed opponents is worth 100 / 4 = 25 of CloseReward; two fell, so the
    // gold is 10 + 50 = 60.
    EXPECT_EQ(Gold() - gold, 10 + 2 * 25);
    EXPECT_EQ(Diamonds() - diamonds, 3);
    EXPECT_EQ(Player()->Player->MainLine.levelId, 1);
    EXPECT_TRUE(platform.missions.empty());
}

TEST_F(BattleFight, APauseDoesNotCostTheLastChickenItsRebirth) {
    const Ref<Combat::CombatEntity> hero = StartWithRebirth();
    Kill(*hero);
    RunFor(100);
    Engine::Time::SetTimeScale(0);
    // Ten seconds pass outside the game and none in it, so the rebirth neither comes nor is given
    // up.
    RunFor(10'000);
    ASSERT_EQ(Fight().State, Combat::BattleState::Running);

    Engine::Time::SetTimeScale(1);
    RunFor(2500);
    EXPECT_FALSE(hero->IsDie());
    EXPECT_EQ(Engine::Scenes::FindAll<HealthBar>().size(), 2);

    FightOut();
    EXPECT_TRUE(Fight().Win);
}

TEST_F(BattleFight, AChickenThatRisesAfterTheLastOpponentFellHasWon) {
    constexpr int kSelfExplosion = 2009;
    Testing::Edit(Tables().TbNpc, kMob).Skill = {kSelfExplosion};
    SetOpponents({Slot(kMob, 2, 0)});
    Kill(*StartWithRebirth());
    // The chicken is still down when the opponent falls, so for a while nobody stands on either
    // side; the rebirth has to be awaited before the fight is judged.
    RunFor(2000);
    Kill(*Fight().GetMonster(kMob));

    FightOut();
    EXPECT_TRUE(Fight().Win);
    EXPECT_EQ(Player()->Player->MainLine.levelId, 2);
}

TEST_F(BattleFight, RunningOutOfTimeLosesAndAPauseUsesNone) {
    Enlist({2, 0});
    // Both stand in the back row of their side, too far apart to settle the fight before the time
    // is up.
    SetOpponents({Slot(kMob, 2, 0)});
    Testing::Edit(Tables().TbBattle, 1).Time = 2;
    Enter();
    StartFight();
    Engine::Time::SetTimeScale(0);
    RunFor(5000);
    EXPECT_EQ(Fight().State, Combat::BattleState::Running);

    Engine::Time::SetTimeScale(1);
    RunFor(4000);
    EXPECT_TRUE(UIHelper::Get(CurrentScene(), UIType::UIBattleLose));
    EXPECT_EQ(Player()->Player->MainLine.levelId, 1);
}

TEST_F(BattleFight, NumbersThatAppearTogetherDoNotCoverEachOther) {
    const Ref<Combat::CombatEntity> victim = StartWithRebirth();
    for (const int damage : {10, 20, 30}) {
        Game::EventSystem().Publish(Events::BattleUnitLoseBlood{CurrentScene(), victim, damage});
    }
    std::set<float> heights;
    for (const Handle<DamageText>& number : Engine::Scenes::FindAll<DamageText>()) {
        heights.insert(number->Owner().Position().y);
    }
    EXPECT_EQ(heights.size(), 3);
}

TEST_F(BattleFight, AttributesReachTheCombatantInWorldUnitsWithTheirPercentages) {
    Enlist({2, 0});
    Testing::Edit(Tables().TbNpcLevelAttributes, {kWeak, 1}).NPCAttributes = {
        .Atk = 80, .Hp = 920, .Strength = 20, .Stamina = 50};
    Testing::Edit(Tables().TbBattle, 1).Npclist[0].Level = 3;
    Enter();
    StartFight();

    const Combat::CombatEntity& npc = *Fight().GetMonster(kMob);
    // Speed is in cells a second in the record and in world units a second in the fight, hence the
    // factor of one cell's width below.
    const float cellsASecond = Npc(kWeak)->Attributes[NumericType::Speed].Value;
    EXPECT_EQ(npc.CurrentHealth.Value, 1500);
    EXPECT_FLOAT_EQ(npc.Attributes().AttackPower().Value, 120);
    EXPECT_FLOAT_EQ(npc.Attributes().MoveSpeed().Value, cellsASecond * Map().GridUnitSize.x);
}

TEST_F(BattleFight, ASpeedBeyondAnyTableIsBroughtIntoRangeAtLoadAndTheFightGoesOn) {
    const int hero = Enlist({2, 0})->Id;
    // Just below the largest float, about 3.4028e38: it is finite and can be saved, but a factor
    // of little more than 1.0008 would make it infinite.
    Player()->Player->Heros.at(hero)->Attributes[NumericType::Speed].Value = 3.4e38f;
    Engine::Prefs::SetString(Player()->Player->Account, SaveText::Write(*Player()->Player));
    {
        const Testing::ExpectedLog log;
        PlayerComponentSystem::LoadData(*Player());
        EXPECT_EQ(log.warnings.size(), 1);
    }

    Enter();
    StartFight();
    EXPECT_FLOAT_EQ(Fight().GetHero(hero)->Attributes().MoveSpeed().Value, 1e6f * Map().GridUnitSize.x);
    FightOut();
    EXPECT_EQ(Player()->Player->MainLine.levelId, 2);
}

/// Each end of the range that a save's attributes are brought into, in every attribute of a chicken and of its parts.
class BattleFightAtTheEnd : public BattleFight, public testing::WithParamInterface<float> {};

TEST_P(BattleFightAtTheEnd, OfTheSavedAttributesRunsItsCourse) {
    const Ref<Infos::Hero> hero = Enlist({2, 0});
    // Both ends are included, and the loop relies on the ids between them running without gaps.
    for (int id = NumericType::Attack; id <= NumericType::AttackSpeed; ++id) {
        hero->Attributes[id] = {.Id = id, .Value = GetParam()};
        for (auto& [slot, part] : hero->Parts) {
            part.Attributes[id] = {.Id = id, .Value = GetParam()};
        }
    }
    Enter();
    StartFight();
    Combat::AttributeComponent& combat = Fight().GetHero(hero->Id)->Attributes();
    for (Combat::FloatNumeric* numeric : {&combat.HealthPoint(), &combat.AttackPower(), &combat.AttackSpeed(),
                                          &combat.MoveSpeed(), &combat.AttackRange()}) {
        EXPECT_TRUE(std::isfinite(numeric->Value));
    }
    // There is nothing to compare: a fight that these values kept from ending would never return
    // from here.
    FightOut();
}

INSTANTIATE_TEST_SUITE_P(Range, BattleFightAtTheEnd, testing::Values(1e6f, -1e6f));

TEST_F(BattleFight, ASummonFightsWithItsOwnRecordOrIsNotAddedAtAll) {
    Enlist({2, 0});
    Enter();
    StartFight();
    Combat::Arena& arena = *Fight().Arena;
    for (const bool isHero : {true, false}) {
        // All four share the id kMob, so the health shows that a summon takes its values from the
        // record it is given, not from another unit with the same id.
        EXPECT_EQ(arena.Summon(isHero, Npc(kWeak))->CurrentHealth.Value, 5);
        EXPECT_EQ(arena.Summon(isHero, Npc(kDeadly))->CurrentHealth.Value, 9000);
    }

    // Marks every cell as taken, so that the next summon finds no place.
    std::ranges::fill(Map().UnitIds, 1);
    const Testing::ExpectedLog log;
    EXPECT_EQ(arena.Summon(true, Npc(kWeak)), nullptr);
    // One chicken, one opponent and the four summons; the refused one left no unit behind.
    EXPECT_EQ(Units().ChildCount(), 6);
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Can not found FreeGridPos"});
}

TEST_F(BattleFight, ABossIsBigInItsBodyAndItsReachIsThatOfItsBodyAtScaleOne) {
    const int hero = Enlist({2, 0})->Id;
    SetOpponents({Slot(kBoss, 2, 1)});
    Enter();
    StartFight();
    const Ref<Combat::CombatEntity> boss = Fight().GetMonster(kBoss);
    const Ref<Combat::CombatEntity> chicken = Fight().GetHero(hero);

    const float drawn = Combat::CombatEntityUtility::BodyScale(*boss).x;
    EXPECT_GT(drawn, Combat::CombatEntityUtility::BodyScale(*chicken).x);
    // Only the body is enlarged. The entity's own scale stays 1, and Radius carries the size
    // instead.
    EXPECT_EQ(boss->LocalScale(), Vec3(1));
    EXPECT_FLOAT_EQ(boss->Radius(), drawn * chicken->Radius());

    constexpr float kRange = 1.5f;
    const float reach = boss->Radius() + chicken->Radius() + kRange;
    // A hundredth to each side of the limit, so that rounding does not decide; both directions
    // must agree.
    for (const auto& [distance, within] : {std::pair{reach - 0.01f, true}, {reach + 0.01f, false}}) {
        chicken->ModelObject->SetPosition(boss->ModelPosition() + Vec3(distance, 0, 0));
        EXPECT_EQ(boss->IsWithinReach(*chicken, kRange), within) << distance;
        EXPECT_EQ(chicken->IsWithinReach(*boss, kRange), within) << distance;
    }
}

TEST_F(BattleFight, TheNearestUsableCellIsBesideTheCombatant) {
    const int hero = Enlist({2, 1})->Id;
    Enlist({1, 1});
    Enter();
    StartFight();
    // No time has passed since the start, so both chickens still stand where they were enlisted:
    // (1, 1) is taken, and (2, 0) is a free cell next to (2, 1).
    EXPECT_EQ(Fight().Arena->SearchCloseUsableNode(*Fight().GetHero(hero), 1), Vec2(2, 0));
}

TEST_F(BattleFight, GapsInTheTablesCostOnlyWhatTheyLack) {
    Enlist({2, 0});
    // One gap is a skill listed twice, the other an opponent whose id 123 has no NPC; each costs
    // one warning.
    Testing::Edit(Tables().TbNpc, kMob).Skill = {2001, 2001};
    SetOpponents({Slot(kMob, 0, 0), Slot(123, 1, 0)});
    const Testing::ExpectedLog log;
    Enter();
    EXPECT_EQ(Units().Monsters.Units.size(), 1);
    EXPECT_EQ(log.warnings.size(), 2);

    // With no such level the team is still set up, but the fight never starts and its state stays
    // None.
    Player()->Player->MainLine.levelId = 9999;
    Enter();
    StartFight();
    EXPECT_EQ(Units().Heros.Units.size(), 1);
    EXPECT_EQ(Fight().State, Combat::BattleState::None);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(BattleFight, EachKindOfHitShowsItsOwnNumber) {
    const int hero = Enlist({2, 0})->Id;
    Enter();
    StartFight();
    const Ref<Combat::CombatEntity> victim = Fight().GetHero(hero);

    // A plain attack shows no number, even a critical one; a block goes before a critical, and a
    // dodge shows M in place of the damage.
    const struct {
        DamageSource source;
        bool critical, block, dodge;
        std::string shown;
    } cases[] = {
        {DamageSource::Attack, false, false, false, ""},    {DamageSource::Attack, true, false, false, ""},
        {DamageSource::Attack, true, true, false, "D-120"}, {DamageSource::Attack, false, false, true, "M"},
        {DamageSource::Skill, false, false, false, "-120"}, {DamageSource::Buff, true, false, false, "C-120"},
    };
    for (const auto& [source, critical, block, dodge, shown] : cases) {
        const auto hit = victim->DamageActionAbility->CreateAction();
        hit->DamageSource = source;
        hit->DamageValue = 120;
        hit->IsCritical = critical;
        hit->IsBlock = block;
        hit->IsDodge = dodge;
        Game::EventSystem().Publish(Events::BattleUnitDamage{CurrentScene(), nullptr, victim, hit});

        const Handle<DamageText> number = Engine::Scenes::FindFirst<DamageText>();
        EXPECT_EQ(number ? number->text : "", shown);
        if (number) {
            // Gone at once, else the next case could find this number instead of its own.
            number->Owner().DestroyImmediate();
        }
    }
}

}  // namespace
}  // namespace Kivo
