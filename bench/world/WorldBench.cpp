#include <algorithm>
#include <limits>

#include "bench/Suite.h"
#include "bench/WholeGame.h"
#include "engine/core/Random.h"
#include "engine/platform/Runtime.h"
#include "game/player/Heroes.h"
#include "game/world/Farm.h"
#include "game/world/UnitBuilders.h"

namespace Bench {
namespace {

using namespace Kivo;
using Engine::Time::kTicksPerSecond;

constexpr int kFlock = 60;
constexpr int kCrowd = 240;
constexpr double kMostMillisecondsPerTick = 0.5;
constexpr double kLargestGrowth = 5;
constexpr int kRounds = 3;

/// More than the yard has free room for, so they start wherever there is ground.
void FillYard(Scene& farm, int chickens) {
    UnitComponent& units = Farm::Units(farm);
    const MapComponent& map = Farm::Map(farm);
    const Infos::PartMap parts = UnitSystem::GegHero(*units.Heros.at(0))->Parts;
    while (std::ssize(units.Heros) < chickens) {
        const int cell = map.nodeList[Engine::Random::Range(0, static_cast<int>(map.nodeList.size()))];
        const int width = map.gridGraph->Width();
        const Vec3 place = map.gridGraph->ToWorld(Vec3(cell % width, 0, cell / width) + Vec3(0.5f, 0, 0.5f));
        UnitComponentSystem::AddHero(units, *PlayerComponentSystem::AddNewHero(Farm::Player(farm), 0, parts), place);
    }
}

double MillisecondsPerTick(const Suite& suite, int chickens) {
    Engine::Runtime runtime({.assets = BakedAssets(), .virtualClockMs = kClockMs});
    FillYard(*EnterFarm(runtime), chickens);

    // Until their strolls and pauses have drifted apart.
    Run(runtime, suite.IsSmoke() ? 1 : 15);
    const auto tick = [&](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state) {
            runtime.Tick();
        }
    };
    return suite.Measure(tick, 5 * kTicksPerSecond).milliseconds;
}

}  // namespace

void World(Suite& suite) {
    // The two farms take turns, so that a spell of other work on the machine slows both alike, and each keeps its
    // fastest run.
    double flock = std::numeric_limits<double>::infinity();
    double crowd = flock;
    for (int round = 0; round < (suite.IsSmoke() ? 1 : kRounds); ++round) {
        flock = std::min(flock, MillisecondsPerTick(suite, kFlock));
        crowd = std::min(crowd, MillisecondsPerTick(suite, kCrowd));
    }
    suite.AtMost("a tick of the farm with 60 chickens", flock, kMostMillisecondsPerTick, "ms");
    suite.AtMost("240 chickens against 60", crowd / flock, kLargestGrowth, "x");
}

}  // namespace Bench
