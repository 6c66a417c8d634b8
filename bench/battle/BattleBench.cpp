/*
 * Measures how much faster than real time a fight of 10 against 10 runs. The game is started and
 * sent to the arena once; each iteration then lines up fresh fighters off the clock, publishes the
 * start and ticks until the fight is over. Game time over wall time gives the ratio held against
 * the target.
 */
#include "bench/Suite.h"
#include "bench/WholeGame.h"
#include "config/Lookups.h"
#include "game/battle/BattleContext.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/grid/BattleMap.h"
#include "game/player/FightPower.h"
#include "game/player/Heroes.h"
#include "ui/battle/UIBattleHomeUtility.h"
#include "ui/home/UIHome.h"

namespace Bench {
namespace {

using namespace Kivo;

constexpr int kFightersPerSide = 10;
constexpr int kFights = 3;
constexpr double kLeastSpeed = 100;

/// Chickens that wear a whole set each, and so have its skills.
Ref<Infos::Hero> NewFighter(PlayerComponent& player, size_t number) {
    // The number wraps round the sets: with 12 of them, fighter 13 wears set 1.
    const auto& sets = ChickenConfigUtility::GetConfigs().DataList();
    const auto [head, body, wing, tail] = sets[number % sets.size()].ModelId.BySlot();
    return PlayerComponentSystem::AddHero(player, head, body, wing, tail);
}

// Clears the context, the units and the map before adding anyone, so that no fight starts with
// what the last one left. One side wears sets 0 to 9, the other 10 to 19, wrapped.
void LineUp(Scene& arena) {
    PlayerComponent& player = *PlayerComponentUtility::PlayerOf(arena);
    BattleUnitComponent& units = *arena.GetComponent<BattleUnitComponent>();
    BattleContextSystem::ContextOf(arena).Reset();
    BattleUnitComponentSystem::Clear(units);
    BattleMapComponentSystem::Reset(*arena.GetComponent<BattleMapComponent>());

    for (size_t i = 0; i < kFightersPerSide; ++i) {
        BattleUnitComponentSystem::AddHero(units, NewFighter(player, i), std::nullopt, false);
        const Ref<Infos::Hero> opponent = NewFighter(player, kFightersPerSide + i);
        opponent->Attributes = PlayerComponentSystem::GetAllAttrs(player, *opponent);
        BattleUnitComponentSystem::AddMonster(units, opponent, std::nullopt, false);
    }
}

}  // namespace

void Battle(Suite& suite) {
    Engine::Runtime runtime({.assets = BakedAssets(), .virtualClockMs = kClockMs});
    // The farm must be entered before the event can carry its scene. The ticks after it let the
    // change of scene finish, and only then is the current scene the arena.
    Game::EventSystem().Publish(EventType::EnterPVPStart{EnterFarm(runtime)});
    Run(runtime, 3);
    const Ref<Scene> arena = PlayerComponentSystem::CurrentScene(*PlayerComponent::Instance);
    UIBattleHomeUtility::HideHomeUI(arena);

    const auto fight = [&](benchmark::State& state) {
        const double start = Engine::Time::GameTime();
        for ([[maybe_unused]] auto iteration : state) {
            state.PauseTiming();
            LineUp(*arena);
            state.ResumeTiming();

            Game::EventSystem().Publish(Events::BattleStart{arena});
            // Nothing but this loop moves the fight on, so its wall time is the cost of the ticks.
            while (!BattleContextSystem::ContextOf(*arena).IsGameOver()) {
                runtime.Tick();
            }
        }
        // The flag divides the sum by the iterations, to match `milliseconds`, which is for one
        // fight too. If 3 fights take 90 s of game time, the counter is 30,000; at 250 ms of wall
        // time each, the ratio is 120.
        state.counters["gameMs"] = {(Engine::Time::GameTime() - start) * 1000, benchmark::Counter::kAvgIterations};
    };
    const Result result = suite.Measure(fight, kFights);
    suite.AtLeast("a fight of 10 against 10, against real time", result.counters.at("gameMs") / result.milliseconds,
                  kLeastSpeed, "x");
}

}  // namespace Bench
