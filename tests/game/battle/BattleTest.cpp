/*
 * Builds the small world that the battle tests share: a logged-in player, opponents without skills
 * and a first level with round rewards, written into the tables that the game itself reads. A test
 * first enlists chickens and picks opponents, then enters the arena, where the units are built,
 * and only then starts the fight and lets game time run.
 */
#include "game/battle/BattleTest.h"

#include "app/EnterBattle.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/player/Team.h"
#include "support/TestTables.h"

namespace Kivo {

void BattleTest::SetUp() {
    Start();
    Login("fighter");

    using enum cfg::arms::SkeletonType;
    for (const int id : {kMob, kMob + 1, kMob + 2, kMob + 3, kBoss}) {
        Tables().TbNpc.Add({id, id == kBoss ? BASICEN : BASICE, 201, 202, 203, 204});
    }
    Tables().TbNpcLevelAttributes.Add({kWeak, kWeak, 1, {.Atk = 1, .Hp = 5}});
    Tables().TbNpcLevelAttributes.Add({kDeadly, kDeadly, 1, {.Atk = 9000, .Hp = 9000}});
    Testing::Edit(Tables().TbLevel, 1) = {
        .Id = 1, .BattleId = 1, .NextId = 2, .CloseReward = 100, .Gold = 10, .Diamon = 3, .Egg = 1};
    SetOpponents({Slot(kMob, 2, 3)});
}

cfg::Tables& BattleTest::Tables() {
    // The game holds its tables as const; casting that away lets a test change the very rows that
    // the game reads.
    return const_cast<cfg::Tables&>(cfg::CurrentTables());
}

cfg::battle::npc BattleTest::Slot(int id, int x, int y, int kind) {
    return {.Id = id, .X = x, .Y = y, .Level = 1, .Npctype = kind, .Skeletontype = 1};
}

void BattleTest::SetOpponents(std::vector<cfg::battle::npc> slots) {
    Testing::Edit(Tables().TbBattle, 1).Npclist = std::move(slots);
}

Ref<Infos::Hero> BattleTest::Enlist(Vec2 cell) {
    const Ref<Infos::Hero> hero = PlayerComponentSystem::AddHero(*Player(), 201, 102, 203, 104);
    HeroUtility::SetFlag(*hero, HeroFlagType::Battle);
    PlayerComponentSystem::AddTeamMember(*Player(), hero->Id, cell);
    return hero;
}

void BattleTest::Enter() {
    EnterBattleHelper::EnterPvPAsync(*ZoneScene()).Coroutine();
    RunFor(1000);
}

void BattleTest::StartFight() {
    Game::EventSystem().Publish(Events::BattleStart{CurrentScene()});
}

void BattleTest::FightOut() {
    StartFight();
    // A fight that is not Running, because it never began or is over, returns at once.
    while (Fight().State == Combat::BattleState::Running) {
        RunFor(100);
    }
}

}  // namespace Kivo
