#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/cfg/Chickens.h"
#include "config/cfg/Fighters.h"
#include "engine/core/Math.h"

// The main line: its levels, their formations and the opponents.

namespace cfg::level {

/// A level of the main line.
struct Level {
    int Id = 0;
    int BattleId = 0;
    int Type = 0;
    int NextId = 0;       ///< 0 after the last.
    int CloseReward = 0;  ///< Gold for a win; a loss pays its share per enemy beaten.
    int Gold = 0;         ///< Paid after every battle,
    int Diamon = 0;       ///< as are these diamonds
    int Egg = 0;          ///< and this incubator egg, unless it is 0.
    int IdleGold = 0;     ///< Gold a minute while this is the current level.

    static constexpr std::string_view kName = "level.Level";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("BattleId", BattleId);
        field("Type", Type);
        field("NextId", NextId);
        field("CloseReward", CloseReward);
        field("Gold", Gold);
        field("Diamon", Diamon);
        field("Egg", Egg);
        field("IdleGold", IdleGold);
    }
};

}  // namespace cfg::level

namespace cfg::battle {

/// An enemy on the grid.
struct npc {
    int Id = 0;
    int X = 0;        ///< The leftmost column of its footprint.
    int Y = 0;        ///< The row of it that is nearest to the player, counted from the far edge of the grid.
    int Level = 0;    ///< Each above 1 adds attack and health.
    int Npctype = 0;  ///< With `Skeletontype`, the key of its attributes.
    int Skeletontype = 0;

    static constexpr std::string_view kName = "battle.npc";
    void Describe(auto& field) {
        field("Id", Id, "id");
        field("X", X, "x");
        field("Y", Y, "y");
        field("Level", Level, "level");
        field("Npctype", Npctype, "npctype");
        field("Skeletontype", Skeletontype, "skeletontype");
    }
};

/// A formation.
struct Battle {
    int Id = 0;
    int Time = 0;  ///< Seconds.
    std::string Scene;
    std::vector<npc> Npclist;

    static constexpr std::string_view kName = "battle.Battle";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id, "id");
        field("Time", Time, "time");
        field("Scene", Scene);
        field("Npclist", Npclist, "npclist");
    }
};

}  // namespace cfg::battle

namespace cfg::npc {

/// The usual values of an NPC type.
enum class Type : int { mobs = 1, elite = 2, boss = 3 };

/// An opponent's build.
struct Npc {
    int Id = 0;
    arms::SkeletonType CurseType{};
    int Head = 0;  ///< Part ids.
    int Body = 0;
    int Wing = 0;
    int Tail = 0;
    std::vector<int> Skill;

    static constexpr std::string_view kName = "npc.Npc";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("CurseType", CurseType);
        field("Head", Head);
        field("Body", Body);
        field("Wing", Wing);
        field("Tail", Tail);
        field("Skill", Skill, "skill");
    }
};

}  // namespace cfg::npc

namespace cfg::npclevelattributes {

/// The base attributes of one NPC type and skeleton type.
struct NpcLevelAttributes {
    int Id = 0;
    int NPCType = 0;
    int SkeletonType = 0;
    chicken::attrs NPCAttributes{};

    static constexpr std::string_view kName = "npclevelattributes.NpcLevelAttributes";
    auto TableKey() const { return std::pair(NPCType, SkeletonType); }
    void Describe(auto& field) {
        field("Id", Id);
        field("NPCType", NPCType);
        field("SkeletonType", SkeletonType);
        field("NPCAttributes", NPCAttributes);
    }
};

}  // namespace cfg::npclevelattributes

namespace cfg::diepoint {

/// Where a beaten unit may be sent flying.
struct DiePoint {
    int Id = 0;
    Engine::Vec3 Point{};

    static constexpr std::string_view kName = "diepoint.DiePoint";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("Point", Point);
    }
};

}  // namespace cfg::diepoint
