/*
 * Measures the list screens on a farm with a large flock: how long each takes to open, and whether
 * a picture with it open costs more than one of the bare farm. `RichFarm` owns the window, the
 * runtime and the logged-in game, and all measurements share it, so each closes what it opened. At
 * the end `MeasureLeftovers` visits the screens again and again and compares the counts of live
 * objects and textures. That comes last because it stops the game's time and doesn't start it
 * again.
 */
#include "bench/Suite.h"
#include "bench/WholeGame.h"
#include "config/Lookups.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/render/gpu/Gpu.h"
#include "game/player/Collections.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/player/Ids.h"
#include "game/player/Incubators.h"
#include "game/world/UnitBuilders.h"
#include "ui/chicken/house/UIChickenHouse.h"
#include "ui/chicken/info/UIChickenInfo.h"
#include "ui/chicken/research/UIStructurPop.h"
#include "ui/chicken/research/UIUpSuc.h"

namespace Bench {
namespace {

using namespace Kivo;

constexpr int kHoused = 100;
constexpr int kInYard = 20;
constexpr int kEggs = 100;
constexpr int kOpenings = 100;
constexpr double kMostMillisecondsToOpen = 150;

constexpr std::array kLists{UIType::UIChickenHouse, UIType::UIClone, UIType::UIIncubator, UIType::UIResearchCenter,
                            UIType::UITask};

/// A drawn farm whose player has a full house, every set and a long queue of eggs.
class RichFarm {
public:
    RichFarm() : farm_(EnterFarm(runtime_)) {
        UIHelper::Remove(farm_, UIType::UIGuidePage);
        PlayerComponent& player = *PlayerComponentUtility::GetPlayerComponent(*farm_);
        const auto& sets = ChickenConfigUtility::GetConfigs().DataList();
        // Makes 119 chickens: 1 to 19 get a unit in the yard, 20 to 119 are flagged as housed.
        // `hero_` ends as the last one, whose id and model the info and research screens are
        // opened with.
        for (int i = 1; i < kInYard + kHoused; ++i) {
            const auto [head, body, wing, tail] = sets[i % sets.size()].ModelId.BySlot();
            hero_ = PlayerComponentSystem::AddHero(player, head, body, wing, tail);
            if (i < kInYard) {
                UnitComponentSystem::AddHero(*farm_->GetComponent<UnitComponent>(), *hero_);
            } else {
                HeroUtility::SetFlag(*hero_, HeroFlagType::Housing);
            }
        }
        for (int i = 0; i < kEggs; ++i) {
            PlayerComponentSystem::AddIncubatorEgg(player, EggConfigUtility::GetConfigs().begin()->Id);
        }
        PlayerComponentSystem::SetSetting(player, SettingIDs::HouseTab,
                                          static_cast<int>(UIChickenHouseComponent::TabState::Room));
        // `ModelID` reads `hero_`, so this has to follow the loop that sets it.
        PlayerComponentSystem::UpgradeCollectionLevel(player, ModelID(), 1);
    }

    void DrawPicture() {
        runtime_.Tick();
        Engine::Rendering::DrawPicture();
        Engine::Gpu::Finish();
    }

    // Starts the opening without awaiting it; what it leaves for later goes on in the tick of the
    // next `DrawPicture`.
    void Open(std::string_view screen) { UIHelper::Create(farm_, screen, UILayer::Mid).Coroutine(); }

    // The tick is part of closing, so that work the removal leaves to it isn't charged to whatever
    // is measured next.
    void Close(std::string_view screen) {
        UIHelper::Remove(farm_, screen);
        runtime_.Tick();
    }

    /// Each is drawn once, so that it makes its textures.
    void VisitEveryScreen() {
        // The screens open through different helpers, so the caller passes the opening itself and
        // `visit` starts it. The name is still needed to close the screen.
        const auto visit = [&](std::string_view screen, auto opening) {
            opening.Coroutine();
            DrawPicture();
            Close(screen);
        };
        for (const std::string_view list : kLists) {
            visit(list, UIHelper::Create(farm_, list, UILayer::Mid));
        }
        visit(UIType::UIChickenInfo, UIChickenInfoHelper::Create(farm_, hero_->Id));
        visit(UIType::UIStructurPop, StructurPopHelper::Create(farm_, ModelID()));
        visit(UIType::UIUpSuc, UIUpSucHelper::Create(farm_, ModelID(), 0));
    }

private:
    int ModelID() const { return HeroUtility::GetModelIDs(*hero_).front(); }

    // Members are built in this order and destroyed in reverse: the window before the runtime, and
    // both before `farm_`, whose initializer already ticks the game.
    Engine::Window window_{{.offScreen = true}};
    Engine::Runtime runtime_{{.assets = BakedAssets(), .virtualClockMs = kClockMs}};
    Ref<Scene> farm_;
    Ref<Infos::Hero> hero_;
};

double MillisecondsPerPicture(const Suite& suite, RichFarm& game) {
    // One picture ahead of the clock takes the first-time costs of whatever has just been opened.
    game.DrawPicture();
    const auto draw = [&](benchmark::State& state) {
        for ([[maybe_unused]] auto picture : state) {
            game.DrawPicture();
        }
    };
    return suite.Measure(draw).milliseconds;
}

/// From the tap to the end of the first picture.
double MillisecondsToOpen(const Suite& suite, RichFarm& game, std::string_view list) {
    const auto open = [&](benchmark::State& state) {
        for ([[maybe_unused]] auto opening : state) {
            game.Open(list);
            game.DrawPicture();
            // Closing is off the clock, yet must happen in each iteration, so that the next one
            // opens the screen anew.
            state.PauseTiming();
            game.Close(list);
            state.ResumeTiming();
        }
    };
    return suite.Measure(open, 3).milliseconds;
}

void MeasureLeftovers(Suite& suite, RichFarm& game) {
    // The farm stands still meanwhile, or its own effects would be counted. The first visit loads shared models.
    Engine::Time::SetTimeScale(0);
    game.VisitEveryScreen();
    // Counted only after the first visit, so what is loaded once and kept is in the baseline. Just
    // what grows with further visits shows in the difference, and the limit of 0 allows none.
    const int objects = GameObject::LiveCount();
    const int textures = Engine::Texture::LiveCount();
    for (int i = 0; i < (suite.IsSmoke() ? 1 : kOpenings); ++i) {
        game.VisitEveryScreen();
    }
    suite.AtMost("objects left by opening every screen 100 times", GameObject::LiveCount() - objects, 0, "");
    suite.AtMost("textures left by opening every screen 100 times", Engine::Texture::LiveCount() - textures, 0, "");
}

}  // namespace

void Screens(Suite& suite) {
    RichFarm game;
    // Rounds down to a tenth, 12.37 ms to 12.3, which gives a short limit to print and a slightly
    // stricter one.
    const double farm = std::floor(MillisecondsPerPicture(suite, game) * 10) / 10;
    for (const std::string_view list : kLists) {
        suite.AtMost(fmt::format("opening {} for a flock of over 100", list), MillisecondsToOpen(suite, game, list),
                     kMostMillisecondsToOpen, "ms");
        // `MillisecondsToOpen` leaves the list closed, so it is opened again here and stays open
        // while its pictures are timed.
        game.Open(list);
        suite.AtMost(fmt::format("a picture of {} against the farm's", list), MillisecondsPerPicture(suite, game), farm,
                     "ms");
        game.Close(list);
    }
    MeasureLeftovers(suite, game);
}

}  // namespace Bench
