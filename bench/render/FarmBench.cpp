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

/// Every set in turn, in rows that are all in sight.
void AddFlock() {
    std::vector<cfg::chicken::ModelId> sets;
    for (const auto& set : Kivo::ChickenConfigUtility::GetConfigs()) {
        sets.push_back(set.ModelId);
    }
    for (int i = 0; i < kChickens; ++i) {
        const auto [head, body, wing, tail] = sets[i % sets.size()].BySlot();
        const auto chicken = Kivo::GameObjectUtility::InstantiateHeroPrefab(nullptr, head, body, wing, tail, false);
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
    const BakedTables tables;
    Scenes::Load("Lobby_3");
    AddFlock();

    const auto drawPicture = [&] {
        runtime.Tick();
        Rendering::DrawPicture();
        Gpu::Finish();
    };
    drawPicture();
    const Result farm = suite.Measure([&](benchmark::State& state) {
        for ([[maybe_unused]] auto picture : state) {
            drawPicture();
        }
    });
    suite.AtMost("the farm with 20 chickens at 540x1170", farm.milliseconds, kMostMillisecondsPerPicture, "ms");
}

}  // namespace Bench
