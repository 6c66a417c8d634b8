#include "game/player/save/SaveText.h"

#include <algorithm>

#include "framework/util/JsonHelper.h"

namespace Kivo::SaveText {
namespace {

constexpr size_t kTypicalHeroBytes = 2000;

/// About the year 33000: any time up to here can be turned into milliseconds and added to.
constexpr int64_t kLatestTime = 1'000'000'000'000;

void ClampTime(int64_t& time) {
    time = std::clamp(time, -kLatestTime, kLatestTime);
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
