#pragma once

#include "combat/action/Effect.h"
#include "combat/status/ActionControlType.h"
#include "engine/asset/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "view/model/Bones.h"

namespace Fraymo::Combat::inline Status {

/// The status IDs that code knows. Any other is pure configuration.
namespace StatusAbilityType {

inline constexpr std::string_view Bash = "Bash_Trigger";
inline constexpr std::string_view Bleeding = "Bleeding_Trigger";
inline constexpr std::string_view BloodSuck = "BloodSuck_Trigger";
inline constexpr std::string_view BloodThirsty = "BloodThirsty_Trigger";
inline constexpr std::string_view Call = "Call";
inline constexpr std::string_view Clone = "Clone";
inline constexpr std::string_view Crit = "Crit";
inline constexpr std::string_view DieFly = "DieFly";
inline constexpr std::string_view EarthQuake = "EarthQuake_Trigger";
inline constexpr std::string_view Hawkeye = "Hawkeye";
inline constexpr std::string_view InfiniteReborn = "InfiniteReborn";
inline constexpr std::string_view Invincible = "Invincible";
inline constexpr std::string_view Invisible = "Invisible";
inline constexpr std::string_view Kill = "Kill_Trigger";
inline constexpr std::string_view KnockBack = "KnockBack";
inline constexpr std::string_view MulClone = "MulClone";
inline constexpr std::string_view Plague = "Plague";
inline constexpr std::string_view PlagueEffect = "Plague_Effect";
inline constexpr std::string_view PlagueHurt = "Plague_Hurt";
inline constexpr std::string_view Ranged = "Ranged_Trigger";
inline constexpr std::string_view Reborn = "Reborn";
inline constexpr std::string_view Rebound = "Rebound";
inline constexpr std::string_view Ridicule = "Ridicule";
inline constexpr std::string_view SelfExplosion = "SelfExplosion_Trigger";
inline constexpr std::string_view Shield = "Shield";
inline constexpr std::string_view Swing = "Swing_Trigger";

}  // namespace StatusAbilityType

enum class StatusType { Buff, Debuff, Other };
enum class ModifyType { Add, PercentAdd };

Engine::EnumTable<StatusType> EnumNames(StatusType);
Engine::EnumTable<ModifyType> EnumNames(ModifyType);

/// Reads an `Enable...` switch. Unless content names it, it is on exactly when content has the key `subject`.
void ReadSwitch(Engine::Fields& fields, std::string_view key, bool& on, std::string_view subject);

/// A status that comes and goes with the skill or status that lists it.
struct ChildStatus {
    void Describe(Engine::Fields& fields);

    Ref<Status::StatusConfigObject> StatusConfigObject;
    Placeholders Params;
};

/// A ".status" asset, shared by every status made from it. docs/skills.md explains the fields to designers.
class StatusConfigObject final : public Engine::Asset {
public:
    static constexpr std::string_view kExtension = ".status";

    void Describe(Engine::Fields& fields);

    /// Fills the placeholders of its formulas for the next use.
    void Prepare(const Placeholders& placeholders);

    bool ModifiesAttribute() const;

    // For an editor
    void AddChildStatus() { ChildrenStatuses.emplace_back(); }
    /// Appends an effect of the kind that `EffectTypeName` names.
    void AddEffect() { Effects.AddEffect(EffectTypeName, false); }

    std::string ID = "Status1";  ///< The key in its owner's statuses; chooses the class.
    bool CanStack = false;
    std::string ExtendParams;  ///< The numbers of its class, separated by commas.

    bool EnableChildrenStatuses = false;
    std::vector<ChildStatus> ChildrenStatuses;

    bool EnabledStateModify = false;
    Combat::ActionControlType ActionControlType = Combat::ActionControlType::None;

    bool EnabledAttributeModify = false;
    Combat::AttributeType AttributeType = Combat::AttributeType::None;
    PreparedText NumericValue;
    Status::ModifyType ModifyType = Status::ModifyType::Add;

    bool EnabledLogicTrigger = false;
    EffectList Effects;

    Ref<Engine::Template> ParticleEffect;
    Kivo::UnitAttachType AttachType = Kivo::UnitAttachType::WorldOrigin;

    // For the designer only
    std::string Name = "状态1";
    Status::StatusType StatusType = Status::StatusType::Buff;
    std::string StatusDescription;
    bool ShowInStatusSlots = false;
    int MaxStack = 0;
    uint32_t Duration = 0;  ///< Milliseconds. What counts is the duration of the effect that gives the status.
    bool EnableExtendParams = false;
    Ref<Engine::AudioClip> Audio;
    std::string EffectTypeName{EffectList::kPrompt};
};

}  // namespace Fraymo::Combat::inline Status
