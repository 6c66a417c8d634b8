#pragma once

// The numbers that name things in the player's record. They are saved, so they never change.

namespace Kivo {

namespace ResouceIDs {
enum : int {
    YUANBAO = 1,  ///< Diamonds.
    GOLD = 2,
    EXP = 4,  ///< No goods: only the id under which gained experience is announced.
};
}

namespace SettingIDs {
enum : int {
    ResearchCenterOrder = 1,
    ResearchCenterPart = 2,
    CloneOrder = 3,
    CloneSlot = 4,
    IncubatorSlot = 5,
    HouseTab = 6,
    HouseRoomOrder = 7,
    ShowHeroName = 8,
    TaskTab = 9,
};
}

namespace GuideIDs {
enum : int { FirstFullMatch = 1, FirstPvpBattle = 2 };
}

namespace LevelRewardFlags {
enum : int { GOLD_FLAG = 1, DIAMOND_FLAG = 2, EGG_FLAG = 3 };
}

namespace EggType {
enum : int { Normal = 1, Curse = 2 };
}

/// A chicken's four slots, and the types of part models: a slot, or a slot plus 4 for a cursed model.
namespace PartType {

enum : int { Head = 1, Body = 2, Wing = 3, Tail = 4, MaxPart = 4 };
enum : int {
    HeadType = 1,
    BodyType = 2,
    WingType = 3,
    TailType = 4,
    CurseHeadType = 5,
    CurseBodyType = 6,
    CurseWingType = 7,
    CurseTailType = 8,
    MaxPartType = 8,
};
enum : int { NormalModel = 1, CurseHeadModel = 2, CurseBodyModel = 3, CurseWingModel = 4, CurseTailModel = 5 };

inline constexpr int kSlots[] = {Head, Body, Wing, Tail};

/// The slot of a model of this type.
constexpr int GetPart(int type) {
    return type % MaxPart == 0 ? MaxPart : type % MaxPart;
}

constexpr bool IsCursed(int type) {
    return type > MaxPart;
}

constexpr int GetModel(int type) {
    return IsCursed(type) && type <= MaxPartType ? type - CurseHeadType + CurseHeadModel : NormalModel;
}

}  // namespace PartType
}  // namespace Kivo
