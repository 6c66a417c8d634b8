#pragma once

#include <string_view>
#include <vector>

// The global parameters. The game reads the first row only.

namespace cfg::setup {

/// Fields without a comment have no reader.
struct Setup {
    int FullMatchCostID = 0;                  ///< The key.
    std::vector<int> CurseValueLimitID;       ///< Curse value that the first, second... curse egg needs.
    int IncubationCostID = 0;                 ///< Diamonds per minute to finish an egg at once.
    int MutationProbID = 0;                   ///< Percent.
    std::vector<int> NormalEggQualityProbID;  ///< Weights of the qualities 1, 2... of coop eggs and recast parts.
    int PublicCDTime = 0;
    std::vector<int> InitHeroID;   ///< Parts of the starting chicken: head, body, wing, tail.
    int MaxHeros = 0;              ///< Shown on the formation screen; not enforced.
    int BattleMaxUnitCount = 0;    ///< Summons and clones stop at this many units on the player's side.
    int BattleAIMaxUnitCount = 0;  ///< The same for the opponents.
    int BattleMaxRoundTime = 0;
    std::vector<int> BattleMapSize;          ///< Columns, rows, neutral rows; the baker checks formations against it.
    std::vector<int> CurseEggQualityProbID;  ///< Weights of the qualities 1, 2... of curse eggs.
    int InitLevelID = 0;                     ///< The first main-line level.
    int CloneCostID = 0;
    int CloneAdSpeedTimes = 0;
    bool GM = false;                       ///< Shows the debug panel's button.
    std::vector<int> IncubatorUnLockCost;  ///< Diamonds for slot 2, 3...; the last entry prices all later slots.
    int IncubatorAdSpeedTimes = 0;         ///< Advert speed-ups allowed per egg.
    int MaxNameLength = 0;                 ///< A character above code 127 counts twice.
    std::vector<int> CloneUnLockCost;
    int DnaInitialspace = 0;
    int DnaInitialCost = 0;
    int DnaUnlocklimit = 0;
    int InitGoldNum = 0;     ///< A new player's gold.
    int InitDiamondNum = 0;  ///< A new player's diamonds.
    int InitEggID = 0;
    std::vector<int> CallNpc;              ///< The summoned unit: NPC id, NPC type, skeleton type, level.
    int MaxCountEarningsTimes = 0;         ///< Hours of idle earnings that can pile up.
    int OpenBattleLevel = 0;               ///< Player level that opens battles.
    std::vector<int> ChickenRoomLoopTips;  ///< Text ids, one of which is shown: in the chicken room,
    std::vector<int> IncubatorLoopTips;    ///< on the incubator screen,
    std::vector<int> ManualLoopTips;       ///< in the manual,
    std::vector<int> CloneLoopTips;        ///< on the recast list,
    std::vector<int> LvupLoopTips;         ///< in the research center,
    std::vector<int> IncubatorTips;        ///< and on the breeding and hatching panels.
    bool BattleTimeout = false;            ///< A battle ends at its time limit.

    static constexpr std::string_view kName = "setup.Setup";
    auto TableKey() const { return FullMatchCostID; }
    void Describe(auto& field) {
        field("FullMatchCostID", FullMatchCostID);
        field("CurseValueLimitID", CurseValueLimitID);
        field("IncubationCostID", IncubationCostID);
        field("MutationProbID", MutationProbID);
        field("NormalEggQualityProbID", NormalEggQualityProbID);
        field("PublicCDTime", PublicCDTime);
        field("InitHeroID", InitHeroID);
        field("MaxHeros", MaxHeros);
        field("BattleMaxUnitCount", BattleMaxUnitCount);
        field("BattleAIMaxUnitCount", BattleAIMaxUnitCount);
        field("BattleMaxRoundTime", BattleMaxRoundTime);
        field("BattleMapSize", BattleMapSize);
        field("CurseEggQualityProbID", CurseEggQualityProbID);
        field("InitLevelID", InitLevelID);
        field("CloneCostID", CloneCostID);
        field("CloneAdSpeedTimes", CloneAdSpeedTimes);
        field("GM", GM);
        field("IncubatorUnLockCost", IncubatorUnLockCost);
        field("IncubatorAdSpeedTimes", IncubatorAdSpeedTimes);
        field("MaxNameLength", MaxNameLength);
        field("CloneUnLockCost", CloneUnLockCost);
        field("DnaInitialspace", DnaInitialspace);
        field("DnaInitialCost", DnaInitialCost);
        field("DnaUnlocklimit", DnaUnlocklimit);
        field("InitGoldNum", InitGoldNum);
        field("InitDiamondNum", InitDiamondNum);
        field("InitEggID", InitEggID);
        field("CallNpc", CallNpc);
        field("MaxCountEarningsTimes", MaxCountEarningsTimes);
        field("OpenBattleLevel", OpenBattleLevel);
        field("ChickenRoomLoopTips", ChickenRoomLoopTips);
        field("IncubatorLoopTips", IncubatorLoopTips);
        field("ManualLoopTips", ManualLoopTips);
        field("CloneLoopTips", CloneLoopTips);
        field("LvupLoopTips", LvupLoopTips);
        field("IncubatorTips", IncubatorTips);
        field("BattleTimeout", BattleTimeout);
    }
};

}  // namespace cfg::setup
