#pragma once

#include <optional>
#include <type_traits>

#include "config/cfg/Tables.h"

// How the game reads its design data: one helper per table. All of them throw while no tables are loaded.

namespace Kivo {

/// What every table's helper offers.
template <auto table>
struct TableLookup {
    using Table = std::remove_cvref_t<decltype(std::declval<cfg::Tables>().*table)>;
    using Row = cfg::Row<typename Table::Record>;

    /// The row under this key, or nothing.
    static Row GetConfig(const typename Table::Key& key) { return GetConfigs().GetOrDefault(key); }

    /// Every row, in file order.
    static const Table& GetConfigs() { return cfg::CurrentTables().*table; }
};

using ArmsNormalSkillConfigUtility = TableLookup<&cfg::Tables::TbArmsnormalskill>;
using ChickenConfigUtility = TableLookup<&cfg::Tables::TbChicken>;
using CloneConfigUtility = TableLookup<&cfg::Tables::TbClone>;
using DiePointConfigUtility = TableLookup<&cfg::Tables::TbDiePoint>;
using NpcConfigUtility = TableLookup<&cfg::Tables::TbNpc>;
using PartConfigUtility = TableLookup<&cfg::Tables::TbPart>;
using PartmodelConfigUtility = TableLookup<&cfg::Tables::TbPartmodel>;
using PartPoolConfigUtility = TableLookup<&cfg::Tables::TbPartpool>;
using RandomWordsConfigUtility = TableLookup<&cfg::Tables::TbRandomwords>;
using SkillAttributesIconConfigUtility = TableLookup<&cfg::Tables::TbSkillAttributesIcon>;
using SkillConfigUtility = TableLookup<&cfg::Tables::TbSkill>;
using SkillNoShowConfigUtility = TableLookup<&cfg::Tables::TbskillNoshow>;
using SkillReplaceConfigUtility = TableLookup<&cfg::Tables::TbSkillReplace>;
using SkillshowkvConfigUtility = TableLookup<&cfg::Tables::TbSkillshowkv>;

struct GlobalConfigUtility {
    /// The global parameters. Throws when the setup table is empty.
    static const cfg::setup::Setup& Setup();
};

/// Saved chickens hold their skeleton type as a plain number, so these take one too.
struct ArmsConfigUtility : TableLookup<&cfg::Tables::TbArms> {
    using TableLookup::GetConfig;
    static Row GetConfig(int skeletonType);

    static int ArmsSideConfig(int skeletonType);  ///< `Side`, or 0 without a row.
    static int MoveActionID(int skeletonType);    ///< `WarAct`, or 0 without a row.
};

struct ArmsAttachTypeConfigUtility {
    using Row = cfg::Row<cfg::armsattachtype::Armsattachtype>;

    static Row GetConfig(cfg::arms::SkeletonType skeletonType, cfg::armsattachtype::PointType point);
    static Row GetConfig(int skeletonType, int point);
};

struct NpcLevelAttrsConfigUtility {
    static cfg::Row<cfg::npclevelattributes::NpcLevelAttributes> GetConfig(int npcType, int skeletonType);
};

struct AttributesConfigUtility : TableLookup<&cfg::Tables::TbAttributes> {
    /// The first row of this attribute type, or nothing.
    static Row GetConfigByType(int type);

    /// That row's weight in the fight power, or 0.
    static float GetFightFactor(int type);
};

struct BattleConfigUtility : TableLookup<&cfg::Tables::TbBattle> {
    static int GetBattleTime(int battleId);  ///< Seconds; a minute without a row.
    static int GetNPCCount(int battleId);    ///< 0 without a row.
};

struct EggConfigUtility : TableLookup<&cfg::Tables::TbEgg> {
    /// Logs an error when there is no such egg.
    static Row GetConfig(int id);

    /// The pools of slot 1 to 4; 0 for any other slot.
    static int GetPartPoolId(const cfg::egg::Egg& egg, int slot);
    static int GetVariationPartPoolId(const cfg::egg::Egg& egg, int slot);
};

struct IncubationCostConfigUtility : TableLookup<&cfg::Tables::TbIncubationCost> {
    /// Gold for the player's `count`th breeding. The last row prices all later ones; a gap costs 500.
    static int GetCost(int count);
};

struct LevelConfigUtility : TableLookup<&cfg::Tables::TbLevel> {
    /// Gold per enemy beaten in a lost battle.
    static int GetNPCPrice(Row level);
    static int GetNPCPrice(int levelId);

    /// Nothing after the last level.
    static Row NextLevel(int levelId);
};

/// What the rows up to one part level add up to.
struct PartLevelSums {
    bool exists = true;                    ///< False when the level itself has no row.
    int maxLevel = 0;                      ///< The top level of every part model.
    int prevLevelNeed = 0;                 ///< Parts that were needed to reach this level.
    int currLevelNeed = 0;                 ///< Parts needed to leave it.
    std::optional<cfg::goods::cost> cost;  ///< The price of leaving it.
    int addAttack = 0;                     ///< What a part has gained at this level.
    int addHp = 0;
};

struct PartlevelConfigUtility : TableLookup<&cfg::Tables::TbPartlevel> {
    /// Warns about each missing row on the way.
    static PartLevelSums GetSums(int level);
};

struct PlayerLevelConfigUtility : TableLookup<&cfg::Tables::TbRank> {
    /// The level's row, else the next one above, else the top row.
    static Row GetExpectConfig(int level);

    static int GetMaxLevel();
};

struct RankConfigUtility : TableLookup<&cfg::Tables::TbRank> {
    /// The team size at a player level, or 0 without a row.
    static int ChickBattleNum(int level);
};

struct UpperlimitConfigUtility : TableLookup<&cfg::Tables::TbUpperLimit> {
    /// The row of the `slot`th bought house slot, else the next one above, else the last row.
    static Row GetAddConfig(int slot);
};

}  // namespace Kivo
