#include <nlohmann/json.hpp>

#include "bench/Suite.h"
#include "engine/core/Random.h"
#include "game/player/Ids.h"
#include "game/player/save/SaveText.h"

namespace Bench {
namespace {

using namespace Kivo;

constexpr int kSmallFlock = 1000;
constexpr int kLargeFlock = 10'000;
constexpr double kLargestGrowth = 12;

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

double Milliseconds(const Suite& suite, const auto& work) {
    const auto body = [&](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(work());
        }
    };
    return suite.Measure(body).milliseconds;
}

struct Costs {
    double write;
    double read;
    double libraryWrite;
};

Costs CostsOf(const Suite& suite, const Engine::Ref<Infos::Player>& player) {
    const std::string text = SaveText::Write(*player);
    const nlohmann::json document = nlohmann::json::parse(text);
    // Into the same text each time, as the player's record is saved.
    std::string saved;
    const auto write = [&] {
        SaveText::Write(*player, saved);
        return saved.size();
    };
    return {.write = Milliseconds(suite, write),
            .read = Milliseconds(suite, [&] { return SaveText::Read(text); }),
            .libraryWrite = Milliseconds(suite, [&] { return document.dump(); })};
}

}  // namespace

void Player(Suite& suite) {
    // Both flocks are made before either is measured, as a loaded save lies together in memory. Made after the small
    // one's measurements, the large one would fill the holes that their thousands of freed records leave, and its
    // scattered records, more than the writer, would set the figure.
    const auto smallFlock = PlayerWith(kSmallFlock);
    const auto largeFlock = PlayerWith(kLargeFlock);
    const Costs small = CostsOf(suite, smallFlock);
    const Costs large = CostsOf(suite, largeFlock);
    suite.AtMost("writing 10,000 chickens against 1,000", large.write / small.write, kLargestGrowth, "x");
    suite.AtMost("reading 10,000 chickens against 1,000", large.read / small.read, kLargestGrowth, "x");
    suite.AtMost("writing against nlohmann-json's dump", large.write / large.libraryWrite, 1, "x");
}

}  // namespace Bench
