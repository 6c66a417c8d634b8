#include "game/player/save/SaveText.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/util/JsonHelper.h"

namespace Kivo::SaveText {
namespace {

constexpr size_t kTypicalHeroBytes = 2000;

/// About the year 33000: any time up to here can be turned into milliseconds and added to.
constexpr int64_t kLatestTime = 1'000'000'000'000;

void ClampTime(int64_t& time) {
    time = std::clamp(time, -kLatestTime, kLatestTime);
}

/// No attribute that the tables give comes near this. A part rolls at most 58 attack or 419 health (research to the top
/// adds 1,583 more in a fight), the strongest opponent has 10,260 health, a chicken walks 1 or 2 cells a second and
/// attacks every 1,100 to 1,500 ms. None of them is below 0, but other tables may well give a percent below 0 (an
/// interval shortened), so the range reaches as far below 0 as above it. Within it a fight's sums and products (an
/// attack by its percent and its critical factor, an interval by its percent, a speed by the cell size) stay far inside
/// a float.
constexpr float kLargestAttribute = 1'000'000;

/// The first attribute out of range, and how many there were.
struct StrangeAttributes {
    int heroID = 0;
    int id = 0;
    float value = 0;
    int count = 0;
};

void BringIntoRange(const Infos::Hero& hero, Infos::AttributeMap& attributes, StrangeAttributes& found) {
    for (auto& [id, attribute] : attributes) {
        const float value = std::clamp(attribute.Value, -kLargestAttribute, kLargestAttribute);
        if (value == attribute.Value) {
            continue;
        }
        if (found.count == 0) {
            found = {.heroID = hero.Id, .id = id, .value = attribute.Value};
        }
        ++found.count;
        attribute.Value = value;
    }
}

/// A value that no rule makes would overflow a fight. Such saves are edited ones, so one line says what changed.
void BringAttributesIntoRange(Infos::Player& player) {
    StrangeAttributes found;
    for (auto& [heroID, hero] : player.Heros) {
        BringIntoRange(*hero, hero->Attributes, found);
        for (auto& [slot, part] : hero->Parts) {
            BringIntoRange(*hero, part.Attributes, found);
        }
    }
    if (found.count > 0) {
        Engine::Log::Warning(
            "the save holds {} chicken attributes outside {} to {}, the first attribute {} of chicken {} "
            "at {}: they are brought into that range",
            found.count, -kLargestAttribute, kLargestAttribute, found.id, found.heroID, found.value);
    }
}

/// The rules find a record by its key and then trust its `Id`.
template <class T>
void RepairIds(Infos::RecordMap<T>& records) {
    for (auto& [id, record] : records) {
        record->Id = id;
    }
}

/// The same, for records whose ids come from `lastId`: the next one must not land on an old record.
template <class T>
void RepairIds(Infos::RecordMap<T>& records, int& lastId) {
    RepairIds(records);
    if (!records.empty()) {
        lastId = std::max(lastId, records.rbegin()->first);
    }
}

size_t ExpectedBytes(const Infos::Player& player) {
    return (player.Heros.size() + 1) * kTypicalHeroBytes;
}

void Repair(Infos::Player& player) {
    RepairIds(player.Heros, player.AutoNo);
    RepairIds(player.Eggs, player.AutoNo);
    RepairIds(player.IncubatorEggs, player.AutoId);
    RepairIds(player.DNAs, player.DnaId);
    RepairIds(player.Collections);
    RepairIds(player.IncubatorSlots);
    RepairIds(player.Team.heros);

    ClampTime(player.CreateTime);
    ClampTime(player.OnlineReward.LastGetTime);
    for (auto& [id, egg] : player.Eggs) {
        ClampTime(egg->CreateTime);
    }
    for (auto& [id, slot] : player.IncubatorSlots) {
        ClampTime(slot->BeginTime);
    }

    player.Level = std::max(player.Level, 1);

    // Play would show and spend a debt that no rule can make. Banked idle gold is paid as it stands, and banked minutes
    // below 0 would lift the cap.
    for (auto& [id, goods] : player.GoodsDic) {
        goods->num = std::max(goods->num, 0);
    }
    player.OnlineReward.CountPeriod = std::max(player.OnlineReward.CountPeriod, 0);
    player.OnlineReward.CountGold = std::max(player.OnlineReward.CountGold, 0);

    BringAttributesIntoRange(player);
}

}  // namespace

std::string Write(const Infos::Player& player) {
    return Drom::JsonHelper::ToJson(player, ExpectedBytes(player));
}

void Write(const Infos::Player& player, std::string& text) {
    text.reserve(ExpectedBytes(player));
    Drom::JsonHelper::ToJson(player, text);
}

Engine::Ref<Infos::Player> Read(std::string_view text) {
    const auto player = Drom::JsonHelper::FromJson<Engine::Ref<Infos::Player>>(text);
    Repair(*player);
    return player;
}

}  // namespace Kivo::SaveText
