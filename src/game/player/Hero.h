#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace Kivo {

/// The bits of `Hero::Flag`. `HeroUtility` tests and changes them.
enum class HeroFlagType : int {
    None = 0,
    Deleted = 2,  ///< Removed, and kept only because it is somebody's parent.
    Battle = 4,   ///< In the battle team.
    Housing = 8,  ///< In the chicken house, off the home map.
    Locked = 16,  ///< Protected from removal.
};

}  // namespace Kivo

// A saved chicken. Player.h says how saved records work.
namespace Kivo::Infos {

struct Attribute {
    int Id = 0;  ///< A `NumericType`.
    float Value = 0;

    static constexpr std::string_view kName = "Attribute";
    void Describe(auto& field) {
        field("Id", Id);
        field("Value", Value);
    }
};

using AttributeMap = std::map<int, Attribute>;

/// A body part of a chicken or of an egg.
struct Part {
    int Id = 0;               ///< Row of the part table.
    bool Mutation = false;    ///< Drawn from a variation pool.
    AttributeMap Attributes;  ///< Rolled on hatching; empty in an egg.

    static constexpr std::string_view kName = "Part";
    void Describe(auto& field) {
        field("Id", Id);
        field("Mutation", Mutation);
        field("Attributes", Attributes);
    }
};

/// By slot: 1 head, 2 body, 3 wing, 4 tail.
using PartMap = std::map<int, Part>;

struct Skill {
    int Id = 0;
    int Level = 0;

    static constexpr std::string_view kName = "Skill";
    void Describe(auto& field) {
        field("Id", Id);
        field("Level", Level);
    }
};

/// A chicken. All but its parts, parents, name and flags is derived from the parts.
struct Hero final : Engine::RefCounted {
    int Id = 0;                       ///< That of its egg, if it hatched in the yard.
    std::optional<std::string> Name;  ///< Unset until the player names it.
    int Type = 0;                     ///< Skeleton type.
    int AttackType = 0;               ///< 1 melee, 2 ranged.
    int AttackId = 0;                 ///< Its normal attack, or 0.
    int Side = 0;                     ///< Battle cells along each edge of its footprint.
    int Flags = 0;                    ///< What its normal attack can hit.
    int Level = 0;                    ///< 0 for the player's chickens.
    int EggConfigId = 0;              ///< 0 when it came from no egg.
    int64_t CreateTime = 0;
    std::vector<int> Parents;
    PartMap Parts;
    Engine::OrderedMap<int, Skill> Skills;  ///< In the order that screens list them.
    AttributeMap Attributes;                ///< Its own, without those of its parts.
    std::vector<int> Desc;                  ///< Rows of the word table.
    int Weight = 0;                         ///< Grams.
    int CurseValue = 0;                     ///< What it feeds the curse hole.
    bool Deleted = false;                   ///< Never set: see `Flag`.
    HeroFlagType Flag = HeroFlagType::None;
    int TotalFight = 0;  ///< Fight power.
    int RecastTimes = 0;

    static constexpr std::string_view kName = "Hero";
    void Describe(auto& field) {
        field("Id", Id);
        field("Name", Name);
        field("Type", Type);
        field("AttackType", AttackType);
        field("AttackId", AttackId);
        field("Side", Side);
        field("Flags", Flags);
        field("Level", Level);
        field("EggConfigId", EggConfigId);
        field("CreateTime", CreateTime);
        field("Parents", Parents);
        field("Parts", Parts);
        field("Skills", Skills);
        field("Attributes", Attributes);
        field("Desc", Desc);
        field("Weight", Weight);
        field("CurseValue", CurseValue);
        field("Deleted", Deleted);
        field("Flag", Flag);
        field("TotalFight", TotalFight);
        field("RecastTimes", RecastTimes);
    }
};

}  // namespace Kivo::Infos
