/*
 * Measures the time to draw a farm scene with 20 chickens, off screen. `Render` sets up the
 * window, the runtime, the component types and the design tables, in that order, and then loads
 * the scene and adds the flock. Each measured picture is a tick, a draw and a `Gpu::Finish`. Wall
 * time is held against the target; the main thread's CPU time is only printed beside it.
 */
#include <ctime>

#include <fmt/format.h>

#include "app/GameTypes.h"
#include "bench/Suite.h"
#include "config/Lookups.h"
#include "engine/asset/Assets.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/scene/Scenes.h"
#include "view/model/GameObjectUtility.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int kChickens = 20;
constexpr int kChickensPerRow = 4;
constexpr double kMostMillisecondsPerPicture = 33;

/// The design data in the bundles, for as long as this lives.
class BakedTables {
public:
    BakedTables() { cfg::SetCurrentTables(std::make_shared<cfg::Tables>(Read)); }
    ~BakedTables() { cfg::SetCurrentTables(nullptr); }

private:
    static std::string Read(const std::string& name) { return Assets::Require<TextAsset>("Tables/" + name)->text; }
};

/// The CPU time of the calling thread. The renderer's own threads run beside it, so this is what the machine's load
/// changes least.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds both become milliseconds: 2 s and 5,000,000 ns give 2005.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// Every set in turn, in rows that are all in sight.
void AddFlock() {
    std::vector<cfg::chicken::ModelId> sets;
    for (const auto& set : Kivo::ChickenConfigUtility::GetConfigs()) {
        sets.push_back(set.ModelId);
    }
    for (int i = 0; i < kChickens; ++i) {
        const auto [head, body, wing, tail] = sets[i % sets.size()].BySlot();
        const auto chicken = Kivo::GameObjectUtility::InstantiateHeroPrefab(nullptr, head, body, wing, tail, false);
        // Integer division picks the row and the remainder the column, and the offset centres the
        // block on the origin. Chicken 5 is in column 1 of row 1, at x = 2.2 - 3.3 = -1.1 and z =
        // 3 - 6 = -3.
        const Vec2 place = Vec2(i % kChickensPerRow, i / kChickensPerRow) * Vec2(2.2f, 3) - Vec2(3.3f, 6);
        chicken->SetLocalPosition({place.x, 0, place.y});
        chicken->SetLocalRotation(FromEuler({0, 180, 0}));
    }
}

}  // namespace

void Render(Suite& suite) {
    const Window window({.offScreen = true});
    Runtime runtime({.assets = BakedAssets()});
    Kivo::GameTypes().RegisterComponents();
    // Reads through `Assets`, so it comes after the runtime, and as a later local it is also
    // destroyed before it.
    const BakedTables tables;
    Scenes::Load("Lobby_3");
    AddFlock();

    const auto drawPicture = [&] {
        runtime.Tick();
        Rendering::DrawPicture();
        Gpu::Finish();
    };
    // The first picture is drawn outside the measurement, so that one-time work doesn't count.
    drawPicture();
    double leastThreadMilliseconds = 0;
    const Result farm = suite.Measure([&](benchmark::State& state) {
        const double start = ThreadMilliseconds();
        for ([[maybe_unused]] auto picture : state) {
            drawPicture();
        }
        const double perPicture = (ThreadMilliseconds() - start) / static_cast<double>(state.iterations());
        // The library calls this body several times, also with small counts while it looks for the
        // right one. 0 stands for nothing measured yet; after that the lowest average stays, in
        // line with the best run that `Measure` returns.
        if (leastThreadMilliseconds == 0 || perPicture < leastThreadMilliseconds) {
            leastThreadMilliseconds = perPicture;
        }
    });
    suite.AtMost("the farm with 20 chickens at 540x1170", farm.milliseconds, kMostMillisecondsPerPicture, "ms");
    fmt::print("     {:<66}{:>9.2f} ms\n", "of which the main thread's own CPU time", leastThreadMilliseconds);
}

}  // namespace Bench
