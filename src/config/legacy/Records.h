/*
 * Plain structs for the older config records, each with a kind name and a `Describe` that passes
 * its fields, with their JSON keys, to whatever visitor it is given. The visitor gets references,
 * so a reader can fill the record in place. `Id` is in no `Describe`; the wrapper in Category.cpp
 * lists it for all kinds. A new field needs both a member and a line in `Describe`, or it keeps
 * its default.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The records of the older config format. They are loaded at start, and no game code reads them. They have a
/// namespace of their own because the game uses several of their names.
namespace Drom::Legacy {

struct IConfig {
    int Id = 0;
};

// The five number lists are read independently. Nothing here makes their lengths agree, so check
// each size before using one index on several of them.
struct Battle : IConfig {
    int Time = 0;
    std::string Scene;
    std::vector<int> NpcID;
    std::vector<int> NpcPointX;
    std::vector<int> NpcPointY;
    std::vector<int> NpcRank;
    std::vector<int> NpcType;
    std::string tips;
    int Num = 0;
    std::string NpcName;
    std::string Skillstep;

    // With "Category" appended this is the category's name, "BattleCategory", which is also the
    // form of the keys that `ConfigLoader` fills. Renaming it breaks that match.
    static constexpr std::string_view kName = "Battle";
    // A template, so that one list of fields serves any visitor that can be called with a key and
    // a field.
    void Describe(auto& field) {
        field("Time", Time);
        field("Scene", Scene);
        field("NpcID", NpcID);
        field("NpcPointX", NpcPointX);
        field("NpcPointY", NpcPointY);
        field("NpcRank", NpcRank);
        field("NpcType", NpcType);
        field("tips", tips);
        field("Num", Num);
        field("NpcName", NpcName);
        field("Skillstep", Skillstep);
    }
};

// The keys repeat the member names letter for letter, uneven capitals included. Changing the case
// of a key string changes which JSON member it names.
struct Buff : IConfig {
    std::string BufferName;
    std::string BufferIcon;
    int BufferType = 0;
    std::string BUfferTypePara;
    std::string EffectiveTimer;
    std::string remove;
    int over = 0;
    int overnum = 0;
    int update = 0;

    static constexpr std::string_view kName = "Buff";
    void Describe(auto& field) {
        field("BufferName", BufferName);
        field("BufferIcon", BufferIcon);
        field("BufferType", BufferType);
        field("BUfferTypePara", BUfferTypePara);
        field("EffectiveTimer", EffectiveTimer);
        field("remove", remove);
        field("over", over);
        field("overnum", overnum);
        field("update", update);
    }
};

struct EquipmentConfig : IConfig {
    std::string Name;
    std::string Attribute;
    // The only number of this kind besides the id, and a float, so it can hold a fraction.
    float Value = 0;

    static constexpr std::string_view kName = "EquipmentConfig";
    void Describe(auto& field) {
        field("Name", Name);
        field("Attribute", Attribute);
        field("Value", Value);
    }
};

struct Goldeffect : IConfig {
    int level = 0;
    int gold = 0;
    int exp = 0;
    int diamon = 0;

    static constexpr std::string_view kName = "Goldeffect";
    void Describe(auto& field) {
        field("level", level);
        field("gold", gold);
        field("exp", exp);
        // The key is spelled like the member; correcting one spelling must not change the string
        // unless the data changes too.
        field("diamon", diamon);
    }
};

struct Model : IConfig {
    std::string PartIcon;
    std::string PartModel;

    static constexpr std::string_view kName = "Model";
    void Describe(auto& field) {
        field("PartIcon", PartIcon);
        field("PartModel", PartModel);
    }
};

// All fields are text, even `Probability` and `Duration`, so code that needs numbers has to
// convert them and deal with text that is not one.
struct SkillAddStatusEffectConfig : IConfig {
    std::string Name;
    std::string Target;
    std::string Probability;
    std::string StatusID;
    std::string Duration;
    std::string Param1;
    std::string Param2;

    static constexpr std::string_view kName = "SkillAddStatusEffectConfig";
    void Describe(auto& field) {
        field("Name", Name);
        field("Target", Target);
        field("Probability", Probability);
        field("StatusID", StatusID);
        field("Duration", Duration);
        field("Param1", Param1);
        field("Param2", Param2);
    }
};

// Distinct from the record of the same name in `cfg::skillAttributesIcon`, which belongs to the
// newer tables.
struct SkillAttributesIcon : IConfig {
    std::string IconPath;

    static constexpr std::string_view kName = "SkillAttributesIcon";
    void Describe(auto& field) { field("IconPath", IconPath); }
};

// The three effects are separate text members with a key each, not a list, so a fourth would need
// its own member and its own line in `Describe`.
struct SkillConfig : IConfig {
    std::string Name;
    std::string Type;
    std::string TargetSelect;
    float Cooldown = 0;
    std::string Description;
    std::string Effect1;
    std::string Effect2;
    std::string Effect3;

    static constexpr std::string_view kName = "SkillConfig";
    void Describe(auto& field) {
        field("Name", Name);
        field("Type", Type);
        field("TargetSelect", TargetSelect);
        field("Cooldown", Cooldown);
        field("Description", Description);
        field("Effect1", Effect1);
        field("Effect2", Effect2);
        field("Effect3", Effect3);
    }
};

// `ValueFormula` is held as plain text; nothing in this record parses or checks it.
struct SkillDamageEffectConfig : IConfig {
    std::string Name;
    std::string Target;
    std::string Probability;
    std::string Type;
    std::string ValueFormula;

    static constexpr std::string_view kName = "SkillDamageEffectConfig";
    void Describe(auto& field) {
        field("Name", Name);
        field("Target", Target);
        field("Probability", Probability);
        field("Type", Type);
        field("ValueFormula", ValueFormula);
    }
};

struct UnitConfig : IConfig {
    std::string Name;

    static constexpr std::string_view kName = "UnitConfig";
    void Describe(auto& field) { field("Name", Name); }
};

}  // namespace Drom::Legacy
