#include <nlohmann/json.hpp>

#include "bench/Suite.h"
#include "bench/WholeGame.h"
#include "engine/core/Random.h"
#include "game/player/Goods.h"
#include "game/player/Ids.h"
#include "game/player/PlayerComponent.h"
#include "game/player/save/SaveText.h"
#include "pilot/ScratchFolder.h"

namespace Bench {
namespace {

using namespace Kivo;

constexpr int kSmallFlock = 1000;
constexpr int kLargeFlock = 10'000;
constexpr double kLargestGrowth = 12;
constexpr int kSavesOfTheLargeFlock = 4;

/// Named chickens with as many skills and attributes as good ones have.
Engine::Ref<Infos::Player> PlayerWith(int chickens) {
    Engine::RandomStream random;
    const auto player = Engine::MakeRef<Infos::Player>();
    for (int id = 1; id <= chickens; ++id) {
        Infos::Hero& hero = *Infos::FindOrAdd(player->Heros, id);
        hero.Name = "小鸡 " + std::to_string(id);
        hero.Parents = {id - 1};
        hero.Desc = {101, 202, 303};
        for (const int slot : PartType::kSlots) {
            hero.Skills[slot].Id = slot;
            hero.Parts[slot].Id = random.Range(100, 50'000);
            for (int attribute = 1; attribute <= 5; ++attribute) {
                hero.Parts[slot].Attributes[attribute] = {attribute, random.Range(0.0f, 100.0f)};
            }
        }
    }
    return player;
}

double Milliseconds(const Suite& suite, const auto& work, int iterations = 0) {
    const auto body = [&](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(work());
        }
    };
    return suite.Measure(body, iterations).milliseconds;
}

struct Costs {
    double save;
    double read;
    double write;
    double libraryWrite;
};

/// The game's player on `flock`, whose saves are measured as the player pays for them: the text, into the store and
/// onto the disk.
Costs CostsOf(const Suite& suite, PlayerComponent& player, const Engine::Ref<Infos::Player>& flock) {
    flock->Account = player.Player->Account;
    player.Player = flock;
    const auto save = [&] {
        // Each save writes a change, as after a commit.
        PlayerComponentSystem::AddGoodsImpl(*flock, ResouceIDs::GOLD, 1);
        return PlayerComponentSystem::SaveData(player);
    };

    const std::string text = SaveText::Write(*flock);
    const nlohmann::json document = nlohmann::json::parse(text);
    std::string written;
    const auto write = [&] {
        SaveText::Write(*flock, written);
        return written.size();
    };
    // A run of saves takes the same time for either flock, so that a spell of other work on the disk slows both alike.
    const int saves = static_cast<int>(kSavesOfTheLargeFlock * kLargeFlock / flock->Heros.size());
    return {.save = Milliseconds(suite, save, saves),
            .read = Milliseconds(suite, [&] { return SaveText::Read(text); }),
            .write = Milliseconds(suite, write),
            .libraryWrite = Milliseconds(suite, [&] { return document.dump(); })};
}

}  // namespace

void Player(Suite& suite) {
    const Pilot::ScratchFolder data;
    Engine::Runtime runtime({.assets = BakedAssets(), .data = data.path, .virtualClockMs = kClockMs});
    PlayerComponent& player = *PlayerComponentUtility::GetPlayerComponent(*EnterFarm(runtime));

    // Both flocks are made before either is measured, as a loaded save lies together in memory. Made after the small
    // one's measurements, the large one would fill the holes that their thousands of freed records leave, and its
    // scattered records, more than the writer, would set the figure.
    const auto smallFlock = PlayerWith(kSmallFlock);
    const auto largeFlock = PlayerWith(kLargeFlock);
    const Costs small = CostsOf(suite, player, smallFlock);
    const Costs large = CostsOf(suite, player, largeFlock);
    suite.AtMost("saving 10,000 chickens through the store, against 1,000", large.save / small.save, kLargestGrowth,
                 "x");
    suite.AtMost("reading 10,000 chickens against 1,000", large.read / small.read, kLargestGrowth, "x");
    suite.AtMost("writing 10,000 chickens against 1,000, without the store", large.write / small.write, kLargestGrowth,
                 "x");
    suite.AtMost("writing against nlohmann-json's dump", large.write / large.libraryWrite, 1, "x");
    fmt::print("     a save of 10,000 chickens through the store: {:.1f} ms, of it {:.1f} ms for the text\n",
               large.save, large.write);
}

}  // namespace Bench
