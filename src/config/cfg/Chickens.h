#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/cfg/Fighters.h"
#include "config/cfg/Progression.h"
#include "config/cfg/Table.h"

// Chickens and their eggs: parts, part models, sets, egg kinds and the pools that eggs draw from.

namespace cfg::attributes {

/// Also the keys of a part's saved attributes.
enum class AttributesType : int {
    atk = 1,
    hp = 2,
    crit = 3,
    critDa = 4,
    block = 5,
    daReduce = 6,
    atkSpeed = 7,
    dodge = 8,
    strength = 9,
    stamina = 10,
};
std::string_view NameOf(AttributesType value);

/// A roll that a part can carry. The first row of a type also gives that type's name, icon and factor.
struct Attributes {
    int Id = 0;
    int AttributesName = 0;  ///< Text id.
    attributes::AttributesType AttributesType{};
    float Min = 0;
    float Max = 0;
    int BattlePara = 0;  ///< Factor in the fight power.
    std::string IconPath;

    static constexpr std::string_view kName = "attributes.Attributes";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("AttributesName", AttributesName);
        field("AttributesType", AttributesType);
        field("Min", Min);
        field("Max", Max);
        field("BattlePara", BattlePara);
        field("IconPath", IconPath);
    }
};

}  // namespace cfg::attributes

namespace cfg::chicken {

/// A part model for each slot.
struct ModelId {
    int Head = 0;
    int Body = 0;
    int Wing = 0;
    int Tail = 0;

    std::array<int, 4> BySlot() const { return {Head, Body, Wing, Tail}; }

    static constexpr std::string_view kName = "chicken.ModelId";
    void Describe(auto& field) {
        field("Head", Head, "head");
        field("Body", Body, "body");
        field("Wing", Wing, "wing");
        field("Tail", Tail, "tail");
    }
};

/// A set: four part models that grant skills when worn together.
struct Chicken {
    int Id = 0;
    int Name = 0;     ///< Text id.
    std::string Res;  ///< Its picture in the manual.
    chicken::ModelId ModelId{};
    int Theme = 0;
    int TwoSkill = 0;   ///< For two matching slots, or 0.
    int FourSkill = 0;  ///< For all four, or 0. Whoever has it is a super chicken.

    static constexpr std::string_view kName = "chicken.Chicken";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("Name", Name);
        field("Res", Res);
        field("ModelId", ModelId);
        field("Theme", Theme);
        field("TwoSkill", TwoSkill);
        field("FourSkill", FourSkill);
    }
};

/// An NPC's attributes at level 1.
struct attrs {
    int Atk = 0;
    int Hp = 0;
    float Crit = 0;
    float CritDa = 0;
    float Block = 0;
    float DaReduce = 0;
    float AtkSpeed = 0;  ///< Milliseconds added to the attack interval.
    float Dodge = 0;
    int Strength = 0;
    int Stamina = 0;

    static constexpr std::string_view kName = "chicken.attrs";
    void Describe(auto& field) {
        field("Atk", Atk, "atk");
        field("Hp", Hp, "hp");
        field("Crit", Crit, "crit");
        field("CritDa", CritDa, "critDa");
        field("Block", Block, "block");
        field("DaReduce", DaReduce, "daReduce");
        field("AtkSpeed", AtkSpeed, "atkSpeed");
        field("Dodge", Dodge, "dodge");
        field("Strength", Strength, "strength");
        field("Stamina", Stamina, "stamina");
    }
};

}  // namespace cfg::chicken

namespace cfg::egg {

/// Laid in a coop or won in battle, or thrown out by the curse hole.
enum class Type : int { normal = 1, curse = 2 };
std::string_view NameOf(Type value);

/// A pool id for each slot.
struct PartPool {
    int Head = 0;
    int Body = 0;
    int Wing = 0;
    int Tail = 0;

    std::array<int, 4> BySlot() const { return {Head, Body, Wing, Tail}; }

    static constexpr std::string_view kName = "egg.PartPool";
    void Describe(auto& field) {
        field("Head", Head, "head");
        field("Body", Body, "body");
        field("Wing", Wing, "wing");
        field("Tail", Tail, "tail");
    }
};

/// A kind of egg.
struct Egg {
    int Id = 0;
    int EggName = 0;  ///< Text id.
    item::EQuality EggQuality{};
    Type EggType{};
    std::string EggIcon;
    std::string EggModel;
    int OpenTime = 0;                   ///< Seconds until it is ripe in the yard.
    int AutoOpenTime = 0;               ///< Seconds in an incubator.
    egg::PartPool PartPool{};           ///< For parts that are not inherited.
    egg::PartPool VariationPartPool{};  ///< For a slot that mutates.
    int EggDes = 0;                     ///< Text id.

    static constexpr std::string_view kName = "egg.Egg";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("EggName", EggName);
        field("EggQuality", EggQuality);
        field("EggType", EggType);
        field("EggIcon", EggIcon);
        field("EggModel", EggModel);
        field("OpenTime", OpenTime);
        field("AutoOpenTime", AutoOpenTime);
        field("PartPool", PartPool);
        field("VariationPartPool", VariationPartPool);
        field("EggDes", EggDes);
    }
};

}  // namespace cfg::egg

namespace cfg::partmodel {

struct Partmodel;

}  // namespace cfg::partmodel

namespace cfg::part {

/// A model's slot, and whether it is cursed.
enum class type : int {
    head = 1,
    body = 2,
    wing = 3,
    tail = 4,
    head_curse = 5,
    body_curse = 6,
    wing_curse = 7,
    tail_curse = 8,
};
std::string_view NameOf(type value);

/// Curse points, the upper end excluded.
struct curse {
    int Min = 0;
    int Max = 0;

    static constexpr std::string_view kName = "part.curse";
    void Describe(auto& field) {
        field("Min", Min, "min");
        field("Max", Max, "max");
    }
};

/// One part model at one quality.
struct Part {
    int Id = 0;
    int PartName = 0;  ///< Text id.
    item::EQuality PartQuality{};
    curse Curse{};
    int ModelId = 0;
    Row<partmodel::Partmodel> ModelId_Ref;
    std::vector<int> BaseAttributes;     ///< Attribute rows that are always rolled.
    std::vector<int> QualityAttributes;  ///< Rows of which it rolls one per quality above white.
    int ReleaseSkill = 0;                ///< The part's own skill, or 0.

    static constexpr std::string_view kName = "part.Part";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("PartName", PartName);
        field("PartQuality", PartQuality);
        field("Curse", Curse);
        field("ModelId", ModelId);
        field("BaseAttributes", BaseAttributes);
        field("QualityAttributes", QualityAttributes);
        field("ReleaseSkill", ReleaseSkill);
    }
};

}  // namespace cfg::part

namespace cfg::partmodel {

/// The look of a body part.
struct Partmodel {
    int Id = 0;
    std::string PartIcon;
    std::string PartModel;  ///< A wing is loaded with "_left" and with "_right" appended.
    part::type PartType{};
    arms::SkeletonType SkeletonTypeId{};
    std::string Name;  ///< A note for designers.
    int Nameid = 0;    ///< Text id.

    static constexpr std::string_view kName = "partmodel.Partmodel";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("PartIcon", PartIcon);
        field("PartModel", PartModel);
        field("PartType", PartType);
        field("SkeletonTypeId", SkeletonTypeId);
        field("Name", Name, "name");
        field("Nameid", Nameid);
    }
};

}  // namespace cfg::partmodel

namespace cfg::partlevel {

/// An upgrade level, the same for every part model.
struct Partlevel {
    int Id = 0;
    int Level = 0;
    goods::cost Cost{};  ///< To leave this level.
    int Need = 0;        ///< Further parts to collect before leaving it.
    int AddAtt = 0;      ///< Gained on leaving it.
    int AddHp = 0;

    static constexpr std::string_view kName = "partlevel.Partlevel";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("Level", Level);
        field("Cost", Cost);
        field("Need", Need);
        field("AddAtt", AddAtt);
        field("AddHp", AddHp, "addHp");
    }
};

}  // namespace cfg::partlevel

namespace cfg::partpool {

/// One weighted entry of a pool.
struct Partpool {
    int Id = 0;
    int PoolId = 0;
    int PoolType = 0;
    int Delete = 0;
    int Weight = 0;
    int PartId = 0;

    static constexpr std::string_view kName = "partpool.Partpool";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("PoolId", PoolId);
        field("PoolType", PoolType);
        field("Delete", Delete);
        field("Weight", Weight);
        field("PartId", PartId);
    }
};

}  // namespace cfg::partpool
