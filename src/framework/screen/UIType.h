/*
 * Fixes the strings by which screens are opened, found and closed. Each serves as the key of the
 * creator table, the name of the asset and the source of the bundle name. ScreenCreator takes them
 * by reference as template arguments, which needs objects with static storage; `inline` makes each
 * a single object for the whole program, so a creator is the same type wherever it is named.
 */
#pragma once

#include <string_view>

/// The names of the screens. A screen's asset and its bundle have the same name.
namespace Drom::UIType {

// Values must differ from each other: two creators with one name make UIEventComponent throw as it
// wakes. A name without a creator fails only when it is opened.
inline constexpr std::string_view UILogin = "UILogin";
inline constexpr std::string_view UILoading = "UILoading";
inline constexpr std::string_view UITips = "UITips";
inline constexpr std::string_view UILobbyGesture = "UILobbyGesture";
inline constexpr std::string_view UILobbyRandomMatch = "UILobbyRandomMatch";
inline constexpr std::string_view UIHome = "UIHome";
inline constexpr std::string_view UICommonPopUpTips = "UICommonPopUpTips";
inline constexpr std::string_view UIChickenInfo = "UIChickenInfo";
inline constexpr std::string_view UIBattle = "UIBattle";
inline constexpr std::string_view UIBattleing = "UIBattleing";
inline constexpr std::string_view UIBattleHome = "UIBattleHome";
inline constexpr std::string_view UIBattleArray = "UIBattleArray";
inline constexpr std::string_view UIBattleEnd = "UIBattleEnd";
inline constexpr std::string_view UIBattleWin = "UIBattleWin";
inline constexpr std::string_view UIBattleLose = "UIBattleLose";
inline constexpr std::string_view UIRename = "UIRename";
// The value is longer than the constant's name, and it is the value that must match the asset.
inline constexpr std::string_view UIStructurPop = "UIStructurPopup";
inline constexpr std::string_view UIResearchCenter = "UIResearchCenter";
inline constexpr std::string_view UIGM = "UIGM";
inline constexpr std::string_view UIClone = "UIClone";
// Differs from the constant in case, which matters because asset names are exact.
inline constexpr std::string_view UICloneDNAItem = "UICloneDnaItem";
inline constexpr std::string_view UIIncubator = "UIIncubator";
inline constexpr std::string_view UIIncubatorEggItem = "UIIncubatorEggItem";
inline constexpr std::string_view UIUpSuc = "UIUpSuc";
inline constexpr std::string_view UIEggEffect = "UIEggEffect";
inline constexpr std::string_view UIHatchSuc = "UIHatchSuc";
inline constexpr std::string_view UIPlayerUp = "UIPlayerUp";
inline constexpr std::string_view UIPlayerUpSuc = "UIPlayerUpSuc";
inline constexpr std::string_view UIEarnings = "UIEarnings";
inline constexpr std::string_view UIChickenHouse = "UIChickenHouse";
inline constexpr std::string_view UIRewardsEffectPopTips = "UIRewardsEffectPopTips";
inline constexpr std::string_view UITopBar = "UITopBar";
inline constexpr std::string_view UISet = "UISet";
inline constexpr std::string_view UITask = "UITask";
inline constexpr std::string_view UIGuidePage = "UIGuidePage";

}  // namespace Drom::UIType
