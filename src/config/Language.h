#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Kivo {

/// The texts that code asks for by name. The tables name all others.
namespace LanguageID {

enum : int {
    CostDiamondCompleteHatch = 1,  ///< Spend {0} diamonds?
    GoldNotEnough = 101,
    DiamondNotEnough = 102,
    CostGoldFailed = 104,
    CostDiamondFailed = 105,
    StartMatch = 107,
    DefaultChickenName = 109,  ///< {0} is the chicken's id.
    DeleteDnaTips = 112,       ///< Really delete this chicken?
    WeightName = 113,
    RemoteNear = 122,
    RemoteLong = 123,
    Ground = 124,
    Air = 124,
    GroundAir = 125,
    BeyondTeamUpLimit = 200,
    NotFoundTeamUpPos = 201,
    NotFoundTeamRecall = 202,
    MainChickenUpLimit = 203,  ///< The yard now holds {0}.
    SaveDnaSuccess = 204,
    NameLengthLimit = 208,
    FullHerosNotIncubation = 211,
    FullHerosNotComplete = 212,
    TeamNotFound = 213,
    NotMatchIdleChicken = 214,
    BattleChickenUpLimit = 216,  ///< The team now holds {0}.
    LessHerosNotMatch = 217,     ///< The last chicken must stay in the yard.
    UpHouseChickenLimit = 218,   ///< No further house slot can be bought.
    CostDiamondUpLimit = 219,    ///< Buy a house slot for {0} diamonds?
    EnterHouseSuccess = 220,
    LeaveHouseSuccess = 221,
    HouseChickenLimit = 222,
    NoRewardsCanGet = 223,
    ForbidDelChicken = 224,
    CurseText = 225,
    BattleChapterText = 313,  ///< Level {0}.
    Matching = 314,
    HouseHeroNotMatch = 315,
    HeroLockedNotDelete = 316,
    HeroLocked = 317,
    HeroUnLocked = 318,
    FullHerosNotLeaveHouse = 319,
    RecastSuccess = 320,
    SuperHeroNotMatch = 321,
    NoIdsLeft = 322,  ///< The save holds the largest id: no egg can be laid, and no incubator egg can hatch.
    NoAD = 325,
    ConfirmQuit = 886,
    SaveUnreadable = 887,  ///< The login failed, and the save is untouched.
    AccountReserved = 888,
    WrongPassword = 889,
    PlayTimeTitle = 890,
    PlayTimeOver = 891,
    SavesFailing = 892,  ///< The game cannot save for now, and keeps trying.
};

/// The baker checks that each of these has a text.
inline constexpr std::array kAll{CostDiamondCompleteHatch,
                                 GoldNotEnough,
                                 DiamondNotEnough,
                                 CostGoldFailed,
                                 CostDiamondFailed,
                                 StartMatch,
                                 DefaultChickenName,
                                 DeleteDnaTips,
                                 WeightName,
                                 RemoteNear,
                                 RemoteLong,
                                 Ground,
                                 GroundAir,
                                 BeyondTeamUpLimit,
                                 NotFoundTeamUpPos,
                                 NotFoundTeamRecall,
                                 MainChickenUpLimit,
                                 SaveDnaSuccess,
                                 NameLengthLimit,
                                 FullHerosNotIncubation,
                                 FullHerosNotComplete,
                                 TeamNotFound,
                                 NotMatchIdleChicken,
                                 BattleChickenUpLimit,
                                 LessHerosNotMatch,
                                 UpHouseChickenLimit,
                                 CostDiamondUpLimit,
                                 EnterHouseSuccess,
                                 LeaveHouseSuccess,
                                 HouseChickenLimit,
                                 NoRewardsCanGet,
                                 ForbidDelChicken,
                                 CurseText,
                                 BattleChapterText,
                                 Matching,
                                 HouseHeroNotMatch,
                                 HeroLockedNotDelete,
                                 HeroLocked,
                                 HeroUnLocked,
                                 FullHerosNotLeaveHouse,
                                 RecastSuccess,
                                 SuperHeroNotMatch,
                                 NoIdsLeft,
                                 NoAD,
                                 ConfirmQuit,
                                 SaveUnreadable,
                                 AccountReserved,
                                 WrongPassword,
                                 PlayTimeTitle,
                                 PlayTimeOver,
                                 SavesFailing};

}  // namespace LanguageID

namespace LanguageConfigHelper {

inline constexpr std::string_view language = "zh-cn";

/// The text in that language. A miss logs an error and gives the empty text.
std::string GetConfig(int id);

}  // namespace LanguageConfigHelper

namespace Language {

/// The text with this id, for a screen or a tip.
std::string GetString(int id);

/// The same with `argument` in place of every "{0}".
std::string Format(int id, long long argument);

}  // namespace Language
}  // namespace Kivo
