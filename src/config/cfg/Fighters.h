#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/cfg/Table.h"
#include "engine/core/Math.h"

// What a chicken or an NPC is in a fight: its body frame, its normal attack and its skills.

namespace cfg::arms {

/// A unit's body frame. The kinds from 11 on are for NPCs.
enum class SkeletonType : int {
    BASICE = 1,
    CURSE_HEAD = 2,
    CURSE_BODY_CUBOID = 3,
    CURSE_WING = 4,
    CURSE_TAIL = 5,
    CURSE_BODY_SPHERE = 6,
    CURSE_BODY_TRIANGLE = 7,
    BASICE_REMOTE = 8,
    BASICEN = 11,
    CURSE_HEADN = 12,
    CURSE_BODY_CUBOIDN = 13,
    CURSE_WINGN = 14,
    CURSE_TAILN = 15,
    CURSE_BODY_SPHEREN = 16,
    CURSE_BODY_TRIANGLEN = 17,
    BASICE_REMOTEN = 18,
    NPc_No_Atk = 21,
    Npc_Lowlv = 22,
    Npc_Lowlv1 = 23,
};
std::string_view NameOf(SkeletonType value);

/// Grams, the upper end excluded.
struct weight {
    int Minweight = 0;
    int Maxweight = 0;

    static constexpr std::string_view kName = "arms.weight";
    void Describe(auto& field) {
        field("Minweight", Minweight, "minweight");
        field("Maxweight", Maxweight, "maxweight");
    }
};

/// The archetype of one skeleton type.
struct Arms {
    int Id = 0;
    arms::SkeletonType SkeletonType{};
    std::string SkeletonRes;    ///< Asset path of the skeleton.
    int AttacktSkill = 0;       ///< Its normal attack, or 0.
    int Side = 0;               ///< Battle cells along each edge of its footprint.
    float NormalMoveSpeed = 0;  ///< Walking speed at home, in world units a second.
    int BattleMoveSpeed = 0;    ///< Cells a second.
    weight Weight{};
    Engine::Vec3 Modeposition{};  ///< Placement of the model inside screens.
    Engine::Vec3 Modelscale{};
    Engine::Vec3 Modelrotation{};  ///< Degrees.
    float Atkspeed = 0;
    int AttackDistance = 0;
    int WarAct = 0;                ///< 0 runs in battle, anything else walks.
    std::vector<int> TalentSkill;  ///< Skills that every unit of this type has.

    static constexpr std::string_view kName = "arms.Arms";
    auto TableKey() const { return SkeletonType; }
    void Describe(auto& field) {
        field("Id", Id);
        field("SkeletonType", SkeletonType);
        field("SkeletonRes", SkeletonRes);
        field("AttacktSkill", AttacktSkill);
        field("Side", Side);
        field("NormalMoveSpeed", NormalMoveSpeed);
        field("BattleMoveSpeed", BattleMoveSpeed);
        field("Weight", Weight, "weight");
        field("Modeposition", Modeposition, "modeposition");
        field("Modelscale", Modelscale, "modelscale");
        field("Modelrotation", Modelrotation, "modelrotation");
        field("Atkspeed", Atkspeed);
        field("AttackDistance", AttackDistance);
        field("WarAct", WarAct);
        field("TalentSkill", TalentSkill);
    }
};

}  // namespace cfg::arms

namespace cfg::armsattachtype {

/// A place on a unit's model.
enum class PointType : int { FollowOrgin = 1, FollowOverHead = 2, AttachAttack = 3, HPBar = 4, DamageText = 5 };
std::string_view NameOf(PointType value);

/// One attach point of one skeleton type.
struct Armsattachtype {
    int Id = 0;
    arms::SkeletonType Type{};
    armsattachtype::PointType PointType{};
    std::string Parent;    ///< Path below the model's root; empty or "0" for the root.
    Engine::Vec3 Point{};  ///< Offset from it.

    static constexpr std::string_view kName = "armsattachtype.Armsattachtype";
    auto TableKey() const { return std::pair(Type, PointType); }
    void Describe(auto& field) {
        field("Id", Id);
        field("Type", Type);
        field("PointType", PointType);
        field("Parent", Parent);
        field("Point", Point);
    }
};

}  // namespace cfg::armsattachtype

namespace cfg::armsnormalskill {

/// What an attack can hit.
enum class TargetPos : int { GROUND = 1, FLYING = 2, GROUND_FLYING = 3 };
std::string_view NameOf(TargetPos value);

/// Melee or ranged.
enum class Remote : int { CLOSE = 1, LONG = 2 };
std::string_view NameOf(Remote value);

/// A normal attack.
struct Armsnormalskill {
    int Id = 0;
    int SkillName = 0;  ///< Text id.
    std::string SkillIcon;
    armsnormalskill::TargetPos TargetPos{};
    armsnormalskill::Remote Remote{};
    float AttackDistance = 0;  ///< Cells.
    int SkillCD = 0;           ///< Milliseconds between attacks.
    std::vector<int> AtkCd;    ///< Milliseconds of the clips "Attack01" and "Attack02".
    int Desc = 0;              ///< Text id.

    static constexpr std::string_view kName = "armsnormalskill.Armsnormalskill";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("SkillName", SkillName);
        field("SkillIcon", SkillIcon);
        field("TargetPos", TargetPos);
        field("Remote", Remote);
        field("AttackDistance", AttackDistance);
        field("SkillCD", SkillCD);
        field("AtkCd", AtkCd);
        field("Desc", Desc);
    }
};

}  // namespace cfg::armsnormalskill

namespace cfg::skill {

/// An active skill, or a passive status.
enum class releaseType : int { initiative = 0, passivity = 1 };
std::string_view NameOf(releaseType value);

/// A skill of a set, a part, a skeleton type or an NPC.
struct Skill {
    int Id = 0;
    int SkillName = 0;  ///< Text id.
    std::string SkillIcon;
    releaseType Type{};
    std::string AssetPath;  ///< Its skill or status configuration.
    int DescId = 0;         ///< Text id.

    static constexpr std::string_view kName = "skill.Skill";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("SkillName", SkillName);
        field("SkillIcon", SkillIcon);
        field("Type", Type);
        field("AssetPath", AssetPath);
        field("DescId", DescId);
    }
};

}  // namespace cfg::skill

namespace cfg::skillAttributesIcon {

/// The icon of a description line.
struct SkillAttributesIcon {
    int Id = 0;  ///< The line's `Key`.
    std::string IconPath;

    static constexpr std::string_view kName = "skillAttributesIcon.SkillAttributesIcon";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("IconPath", IconPath);
    }
};

}  // namespace cfg::skillAttributesIcon

namespace cfg::skillNoshow {

/// A skill that the chicken screen leaves out.
struct SkillNoShow {
    int Id = 0;
    int Skill = 0;

    static constexpr std::string_view kName = "skillNoshow.SkillNoShow";
    auto TableKey() const { return Skill; }
    void Describe(auto& field) {
        field("Id", Id);
        field("Skill", Skill);
    }
};

}  // namespace cfg::skillNoshow

namespace cfg::skillrepalce {

/// A chicken that has both skills drops `SkillId`. Rows apply in file order.
struct SkillReplace {
    int Id = 0;
    int SkillId = 0;
    int ReplaceId = 0;

    static constexpr std::string_view kName = "skillrepalce.SkillReplace";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("SkillId", SkillId);
        field("ReplaceId", ReplaceId);
    }
};

}  // namespace cfg::skillrepalce

namespace cfg::skillshowkv {

/// One line of a skill's description.
struct Skillshowkv {
    int Id = 0;
    int SkillID = 0;
    Row<skill::Skill> SkillID_Ref;
    int Key = 0;        ///< Text id of the label.
    std::string Value;  ///< Shown as it stands.
    std::string Icon;

    static constexpr std::string_view kName = "skillshowkv.Skillshowkv";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("SkillID", SkillID);
        field("Key", Key);
        field("Value", Value);
        field("Icon", Icon);
    }
};

}  // namespace cfg::skillshowkv
