/*
 * Answers the game's questions about its design tables: a key becomes a row, and rows become
 * prices, counts and sums. The helpers keep no state and ask for the current tables on each
 * lookup, so newly set tables show in the next one. A missing row can mean nothing, a default or a
 * neighbouring row, depending on the helper.
 */
#include "config/Lookups.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Kivo {
namespace {

constexpr int kDefaultBattleSeconds = 60;
constexpr int kDefaultIncubationGold = 500;

// The map is sorted by key, so its last entry has the largest. An empty table gives 0, and so does
// one with only negative keys.
template <class Record>
int LargestKey(const cfg::Table<Record>& table) {
    return table.empty() ? 0 : std::max(0, table.DataMap().rbegin()->first);
}

template <class Record>
cfg::Row<Record> NearestRow(const cfg::Table<Record>& table, int key) {
    if (table.empty()) {
        return nullptr;
    }
    const auto& rows = table.DataMap();
    // The first key not below `key`. With rows 1, 5 and 10, key 3 finds row 5, and key 12 falls
    // back to row 10.
    const auto above = rows.lower_bound(key);
    return above != rows.end() ? above->second : rows.rbegin()->second;
}

int PoolOfSlot(const cfg::egg::PartPool& pools, int slot) {
    const std::array bySlot = pools.BySlot();
    // Slots count from 1 and the array from 0.
    return slot >= 1 && slot <= std::ssize(bySlot) ? bySlot[slot - 1] : 0;
}

}  // namespace

const cfg::setup::Setup& GlobalConfigUtility::Setup() {
    const auto& table = cfg::CurrentTables().TbSetup;
    if (table.empty()) {
        throw std::out_of_range("the setup table has no row");
    }
    // Only the first row counts.
    return *table.begin();
}

ArmsConfigUtility::Row ArmsConfigUtility::GetConfig(int skeletonType) {
    // The cast selects the inherited overload; with a plain int this would call itself.
    return GetConfig(static_cast<cfg::arms::SkeletonType>(skeletonType));
}

int ArmsConfigUtility::ArmsSideConfig(int skeletonType) {
    const Row arms = GetConfig(skeletonType);
    return arms ? arms->Side : 0;
}

int ArmsConfigUtility::MoveActionID(int skeletonType) {
    const Row arms = GetConfig(skeletonType);
    return arms ? arms->WarAct : 0;
}

ArmsAttachTypeConfigUtility::Row ArmsAttachTypeConfigUtility::GetConfig(cfg::arms::SkeletonType skeletonType,
                                                                        cfg::armsattachtype::PointType point) {
    return cfg::CurrentTables().TbArmsattachtype.Get(skeletonType, point);
}

ArmsAttachTypeConfigUtility::Row ArmsAttachTypeConfigUtility::GetConfig(int skeletonType, int point) {
    return GetConfig(static_cast<cfg::arms::SkeletonType>(skeletonType),
                     static_cast<cfg::armsattachtype::PointType>(point));
}

cfg::Row<cfg::npclevelattributes::NpcLevelAttributes> NpcLevelAttrsConfigUtility::GetConfig(int npcType,
                                                                                            int skeletonType) {
    return cfg::CurrentTables().TbNpcLevelAttributes.Get(npcType, skeletonType);
}

AttributesConfigUtility::Row AttributesConfigUtility::GetConfigByType(int type) {
    // The table is keyed by id, not by type, and several rows can share a type, so this walks them
    // in file order.
    for (const auto& row : GetConfigs()) {
        if (static_cast<int>(row.AttributesType) == type) {
            return &row;
        }
    }
    return nullptr;
}

float AttributesConfigUtility::GetFightFactor(int type) {
    const Row row = GetConfigByType(type);
    return row ? static_cast<float>(row->BattlePara) : 0.0f;
}

int BattleConfigUtility::GetBattleTime(int battleId) {
    const Row battle = GetConfig(battleId);
    return battle ? battle->Time : kDefaultBattleSeconds;
}

int BattleConfigUtility::GetNPCCount(int battleId) {
    const Row battle = GetConfig(battleId);
    return battle ? static_cast<int>(battle->Npclist.size()) : 0;
}

EggConfigUtility::Row EggConfigUtility::GetConfig(int id) {
    const Row egg = TableLookup::GetConfig(id);
    if (!egg) {
        Engine::Log::Error("not found egg config {}", id);
    }
    return egg;
}

int EggConfigUtility::GetPartPoolId(const cfg::egg::Egg& egg, int slot) {
    return PoolOfSlot(egg.PartPool, slot);
}

int EggConfigUtility::GetVariationPartPoolId(const cfg::egg::Egg& egg, int slot) {
    return PoolOfSlot(egg.VariationPartPool, slot);
}

int IncubationCostConfigUtility::GetCost(int count) {
    if (const Row row = GetConfig(count)) {
        return row->Cost;
    }
    // With rows 1, 2 and 4, a count of 9 pays the price of row 4, while 3 lies in a gap and pays
    // the default.
    const int last = LargestKey(GetConfigs());
    return last > 0 && last < count ? GetConfig(last)->Cost : kDefaultIncubationGold;
}

int LevelConfigUtility::GetNPCPrice(Row level) {
    const int enemies = level ? BattleConfigUtility::GetNPCCount(level->BattleId) : 0;
    // No level also means no enemies, so the check guards both the pointer and the division. The
    // remainder is dropped: 100 gold for 3 enemies gives 33 each.
    return enemies == 0 ? 0 : level->CloseReward / enemies;
}

int LevelConfigUtility::GetNPCPrice(int levelId) {
    return GetNPCPrice(GetConfig(levelId));
}

LevelConfigUtility::Row LevelConfigUtility::NextLevel(int levelId) {
    const Row level = GetConfig(levelId);
    // A `NextId` of 0 ends the chain.
    return level && level->NextId != 0 ? GetConfig(level->NextId) : nullptr;
}

// Walks the rows from 1 up to `level`. If levels 1 to 3 need 2, 4 and 6 parts and add 10, 20 and
// 30 attack, level 3 gives 6 for `prevLevelNeed`, 12 for `currLevelNeed` and 30 for `addAttack`.
// Both needs are totals from level 1 on.
PartLevelSums PartlevelConfigUtility::GetSums(int level) {
    PartLevelSums sums;
    for (const auto& row : GetConfigs()) {
        sums.maxLevel = std::max(sums.maxLevel, row.Level);
    }

    // A row's gains count once the next row is reached. The walk stops just past the table, however high a save's
    // level claims to be.
    Row previous;
    const int last = std::min(level, LargestKey(GetConfigs()) + 1);
    for (int id = 1; id <= last; ++id) {
        const Row row = GetConfig(id);
        if (!row) {
            Engine::Log::Warning("part level confing not found: {}", id);
            // `previous` stays at the row before the gap, so its gains are still added at the next
            // row found.
            continue;
        }
        if (previous) {
            sums.addAttack += previous->AddAtt;
            sums.addHp += previous->AddHp;
        }
        sums.prevLevelNeed += id < level ? row->Need : 0;
        sums.currLevelNeed += row->Need;
        previous = row;
    }

    // Below level 1 the walk adds nothing, `exists` keeps its default of true and there is no
    // cost.
    if (level >= 1) {
        const Row own = GetConfig(level);
        sums.exists = static_cast<bool>(own);
        sums.cost = own ? std::optional(own->Cost) : std::nullopt;
    }
    return sums;
}

PlayerLevelConfigUtility::Row PlayerLevelConfigUtility::GetExpectConfig(int level) {
    return NearestRow(GetConfigs(), level);
}

int PlayerLevelConfigUtility::GetMaxLevel() {
    return LargestKey(GetConfigs());
}

int RankConfigUtility::ChickBattleNum(int level) {
    // Level 0 is read as level 1.
    const Row rank = GetConfig(level == 0 ? 1 : level);
    return rank ? rank->ChickenBattle : 0;
}

UpperlimitConfigUtility::Row UpperlimitConfigUtility::GetAddConfig(int slot) {
    return NearestRow(GetConfigs(), slot);
}

}  // namespace Kivo
