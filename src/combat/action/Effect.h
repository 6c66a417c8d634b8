#pragma once

#include <string>
#include <vector>

#include "combat/action/ActionPoint.h"
#include "combat/combatant/AttributeComponent.h"
#include "combat/combatant/Conditions.h"
#include "engine/core/Fields.h"

namespace Fraymo::Combat {

/// When an effect of a status fires.
enum class EffectTriggerType {
    Instant,          ///< Once, when the status starts.
    Condition,        ///< Whenever its condition arises.
    Action,           ///< Whenever the owner passes its action point.
    Interval,         ///< Again and again.
    ActionCondition,  ///< Never by itself: for the effects that a status's own code hands out.
};

enum class AddSkillEffetTargetType { SkillTarget, Self };

/// A label for the designer; no rule reads it.
enum class DamageType { Physic, Magic, Real };

Engine::EnumTable<EffectTriggerType> EnumNames(EffectTriggerType);
Engine::EnumTable<AddSkillEffetTargetType> EnumNames(AddSkillEffetTargetType);
Engine::EnumTable<DamageType> EnumNames(DamageType);

/// Placeholders and the texts that replace them, in order.
using Placeholders = OrderedMap<std::string, std::string>;

/// A text of a configuration that may hold placeholders. Configurations are shared, so the last preparation counts.
class PreparedText {
public:
    PreparedText() = default;
    PreparedText(std::string raw) : raw_(std::move(raw)) {}

    void ReadFrom(const Engine::FieldValue& field) { field.Read(raw_); }
    void Prepare(const Placeholders& placeholders);

    const std::string& Raw() const { return raw_; }
    /// The prepared text where there is one, else the raw one.
    const std::string& Value() const { return prepared_.empty() ? raw_ : prepared_; }

private:
    std::string raw_;
    std::string prepared_;
};

/// One thing that a skill or status does, as its configuration describes it.
class Effect : public Engine::RefCounted {
public:
    virtual void Describe(Engine::Fields& fields);
    virtual void Prepare(const Placeholders& placeholders);

    /// What an editor calls it.
    virtual std::string Label() const = 0;

    std::string TriggerProbability = "100%";

    // For the effects of a status
    Combat::EffectTriggerType EffectTriggerType = Combat::EffectTriggerType::Instant;
    Combat::ConditionType ConditionType = Combat::ConditionType::WhenInTimeNoDamage;
    PreparedText ConditionParam;
    Combat::ActionPointType ActionPointType = Combat::ActionPointType::None;
    PreparedText Interval;  ///< A formula for milliseconds.

    // For an editor
    bool IsSkillEffect = false;
    bool Enabled = false;
    AddSkillEffetTargetType AddSkillEffectTargetType = AddSkillEffetTargetType::SkillTarget;
};

struct DamageEffect final : Effect {
    void Describe(Engine::Fields& fields) override;
    void Prepare(const Placeholders& placeholders) override;
    std::string Label() const override { return "造成伤害"; }

    Combat::DamageType DamageType = Combat::DamageType::Physic;
    PreparedText DamageValueFormula;
    bool CanCrit = false;
    bool CanProbTrigger = true;  ///< False makes a skill's hit that can be critical always so.
    int SourceId = 0;            ///< Anything but 0 hides the damage number.
};

struct CureEffect final : Effect {
    void Describe(Engine::Fields& fields) override;
    void Prepare(const Placeholders& placeholders) override;
    std::string Label() const override { return "治疗英雄"; }

    PreparedText CureValueFormula;
};

struct AddStatusEffect final : Effect {
    void Describe(Engine::Fields& fields) override;
    std::string Label() const override;

    Ref<StatusConfigObject> AddStatus;
    uint32_t Duration = 0;  ///< Milliseconds.
    Placeholders Params;
};

// The kinds below can be stored, but do nothing in a fight.

struct RemoveStatusEffect final : Effect {
    void Describe(Engine::Fields& fields) override;
    std::string Label() const override;

    Ref<StatusConfigObject> RemoveStatus;
};

struct ClearAllStatusEffect final : Effect {
    std::string Label() const override { return "移除所有状态效果"; }
};

struct CustomEffect final : Effect {
    void Describe(Engine::Fields& fields) override;
    std::string Label() const override { return "自定义效果"; }

    std::string CustomEffectType;
    Placeholders Params;
};

struct AttributeNumericModifyEffect final : Effect {
    void Describe(Engine::Fields& fields) override;
    std::string Label() const override { return "属性数值修饰"; }

    AttributeType NumericType = AttributeType::None;
    std::string NumericValue;
};

/// In content each entry names its class: `- DamageEffect: {DamageValueFormula: 自身攻击力*2}`.
struct EffectList : std::vector<Ref<Effect>> {
    static constexpr std::string_view kPrompt = "(添加效果)";

    void ReadFrom(const Engine::FieldValue& field);

    /// What an editor offers: the prompt, then the label of every kind.
    static std::vector<std::string> EffectTypeSelect();

    /// Appends an enabled effect of the kind with that label; nothing for the prompt. Sets `label` back to the prompt.
    void AddEffect(std::string& label, bool isSkillEffect);
};

}  // namespace Fraymo::Combat
