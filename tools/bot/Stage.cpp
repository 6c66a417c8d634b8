/*
 * Starts the game on a virtual clock and gives the bot a player, an arena and real battles. The
 * constructor's order matters: start scene, launch, tables, player, arena. After that time moves
 * in two ways: Pass jumps the clock without running the game, while TickUntil runs the game tick
 * by tick until a condition holds.
 */
#include "bot/Stage.h"

#include "app/StartGame.h"
#include "combat/Register.h"
#include "config/Register.h"
#include "config/cfg/Tables.h"
#include "framework/Init.h"
#include "framework/Register.h"
#include "game/battle/BattleContext.h"
#include "game/battle/Register.h"
#include "game/player/Register.h"
#include "game/player/Team.h"
#include "game/unit/Register.h"
#include "shell/Register.h"
#include "shell/SceneChange.h"
#include "view/Register.h"

namespace Bot {

using namespace Kivo;

namespace {

constexpr int64_t kClockStartMs = 1'800'000'000'000;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr float kDoubleSpeed = 2;
// Ten minutes' worth of ticks, the limit for one wait.
constexpr int kMostTicks = 10 * kMinute * Engine::Time::kTicksPerSecond;

TypeList TypesWithoutScreens() {
    TypeList types;
    for (const auto registerFolder : {RegisterFramework, RegisterConfig, RegisterPlayer, RegisterShell, RegisterUnits,
                                      RegisterView, RegisterCombat, RegisterBattle, RegisterStartUp}) {
        registerFolder(types);
    }
    return types;
}

// Null until the launch has made the scene, which is why the constructor ticks until it is there.
Ref<Scene> FindZoneScene() {
    const auto scenes = Game::Scene()->Children();
    return scenes.empty() ? nullptr : scenes.front().As<Scene>();
}

DromTask<> BuildArena(Scene& zoneScene) {
    const Ref<Scene> scene =
        co_await SceneChangeHelper::SceneChangeTo(zoneScene, std::string(SceneName::Battle), IdGenerater::GenerateId());
    BattleContextSystem::BuildScene(*scene);
}

}  // namespace

Stage::Stage(const std::filesystem::path& assets, const std::filesystem::path& tables, uint64_t seed)
    : runtime_({.assets = assets, .seed = seed, .virtualClockMs = kClockStartMs}) {
    Engine::Scenes::Load("Init");
    Engine::Scenes::Find("/Global")->KeepAcrossScenes();
    Init::Launch(TypesWithoutScreens());
    TickUntil([] { return static_cast<bool>(FindZoneScene()); });

    // An empty path keeps the tables that the launch has set. Others must be in place before the
    // player is made below.
    if (!tables.empty()) {
        cfg::SetCurrentTables(std::make_shared<cfg::Tables>(cfg::FolderLoader(tables)));
    }
    player_ = FindZoneScene()->AddComponent<PlayerComponent>(std::string("bot"));
    EnterArena();
}

void Stage::EnterArena() {
    // Starts the coroutine without waiting for it; the ticks below carry it to its end. The new
    // scene must already be the player's current one when the next line reads it.
    BuildArena(*FindZoneScene()).Coroutine();
    arena_ = PlayerComponentSystem::CurrentScene(Player());
    TickUntil([&] { return static_cast<bool>(arena_->GetComponent<BattleContext>()); });
}

void Stage::TickUntil(const std::function<bool()>& done) {
    // The condition is tested before the first tick, so one that already holds costs no time. A
    // wait that never ends turns into an exception.
    for (int ticks = 0; !done(); ++ticks) {
        if (ticks == kMostTicks) {
            throw std::runtime_error("the game does not get on");
        }
        runtime_.Tick();
    }
}

Seconds Stage::Now() const {
    // Whole seconds, rounded down: 1999 milliseconds after the start is still 1.
    return (Engine::Time::DeviceClockMs() - kClockStartMs) / kMillisecondsPerSecond;
}

void Stage::Pass(Seconds time) {
    Engine::Time::ShiftDeviceClock(time * kMillisecondsPerSecond);
}

Fight Stage::FightLevel() {
    // Read before the battle begins, so the record shows the level and team that went into it.
    Fight fight{.level = Player().Player->MainLine.levelId,
                .power = PlayerComponentSystem::GetTeamFight(Player()),
                .teamSize = PlayerComponentSystem::TeamMemberCount(Player())};

    // The models of the fight before go at the end of a tick.
    BattleContext& battle = *arena_->GetComponent<BattleContext>();
    BattleContextSystem::Reset(battle);
    runtime_.Tick();

    // As the in-battle screen does.
    Engine::Time::SetTimeScale(Player().Player->isFast ? kDoubleSpeed : 1);
    const double begin = Engine::Time::GameTime();
    Game::EventSystem().Publish(Events::BattleStart{arena_});
    TickUntil([&] { return battle.Context->IsGameOver(); });
    // The length is in game time, while `end` is on the device clock, so the one cannot be
    // subtracted from the other to find the start.
    fight.length = Engine::Time::GameTime() - begin;
    fight.won = battle.Context->Win;
    fight.end = Now();
    return fight;
}

}  // namespace Bot
