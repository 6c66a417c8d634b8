/*
 * Defines the effects that skills and statuses carry: how their fields are read, how placeholders
 * in their texts are filled in, and how they are labelled for selection. One table of kinds serves
 * both the reading of assets and the selection list. Effects only hold data here; the actions
 * carry them out.
 */
#include "combat/action/Effect.h"

#include "combat/status/StatusConfigObject.h"

namespace Fraymo::Combat {
namespace {

// Ties the name an asset uses for an effect to a function that makes an empty one.
struct EffectKind {
    std::string_view name;
    Ref<Effect> (*create)();
    bool isOffered;
};

template <class T>
constexpr EffectKind Kind(bool isOffered = true) {
    // The name comes from the C++ type, so renaming an effect class also changes what assets must
    // write.
    return {Engine::TypeName<T>(), [] { return Ref<Effect>(MakeRef<T>()); }, isOffered};
}

// A new effect class needs an entry here before an asset can name it. One that is not offered can
// still be read from an asset but stays out of the selection list.
constexpr EffectKind kEffectKinds[] = {
    Kind<DamageEffect>(),
    Kind<CureEffect>(),
    Kind<AddStatusEffect>(),
    Kind<RemoveStatusEffect>(),
    Kind<ClearAllStatusEffect>(),
    Kind<CustomEffect>(),
    Kind<AttributeNumericModifyEffect>(false),
};

std::string StatusLabel(std::string_view verb, const Ref<StatusConfigObject>& status) {
    // With a status named Burn the label holds "[ Burn ]"; with no status chosen the brackets are
    // left out.
    return status ? fmt::format("{} [ {} ] 状态效果", verb, status->Name) : fmt::format("{}状态效果", verb);
}

}  // namespace

Engine::EnumTable<EffectTriggerType> EnumNames(EffectTriggerType) {
    using enum EffectTriggerType;
    return {{"Instant", Instant},
            {"Condition", Condition},
            {"Action", Action},
            {"Interval", Interval},
            {"ActionCondition", ActionCondition}};
}

Engine::EnumTable<AddSkillEffetTargetType> EnumNames(AddSkillEffetTargetType) {
    return {{"SkillTarget", AddSkillEffetTargetType::SkillTarget}, {"Self", AddSkillEffetTargetType::Self}};
}

Engine::EnumTable<DamageType> EnumNames(DamageType) {
    return {{"Physic", DamageType::Physic}, {"Magic", DamageType::Magic}, {"Real", DamageType::Real}};
}

void PreparedText::Prepare(const Placeholders& placeholders) {
    // Starts from the raw text each time, so preparing again with other values replaces the
    // earlier result instead of building on it.
    prepared_ = raw_;
    for (const auto& [placeholder, replacement] : placeholders) {
        size_t at = 0;
        // An empty placeholder would be found at every position and never let the loop end, so it
        // is passed over.
        while (!placeholder.empty() && (at = prepared_.find(placeholder, at)) != std::string::npos) {
            prepared_.replace(at, placeholder.size(), replacement);
            // Steps over the inserted text, so a replacement that contains its own placeholder is
            // not expanded again. Replacing "x" by "xy" in "x+x" gives "xy+xy". Later placeholders
            // do search the inserted text.
            at += replacement.size();
        }
    }
}

void Effect::Describe(Engine::Fields& fields) {
    fields("TriggerProbability", TriggerProbability);
    fields("EffectTriggerType", EffectTriggerType);
    fields("ConditionType", ConditionType);
    fields("ConditionParam", ConditionParam);
    fields("ActionPointType", ActionPointType);
    fields("Interval", Interval);
    fields("IsSkillEffect", IsSkillEffect);
    fields("Enabled", Enabled);
    fields("AddSkillEffectTargetType", AddSkillEffectTargetType);
}

// Overrides call this first and then prepare their own formula, so an effect with further texts
// has to do the same.
void Effect::Prepare(const Placeholders& placeholders) {
    Interval.Prepare(placeholders);
    ConditionParam.Prepare(placeholders);
}

void DamageEffect::Describe(Engine::Fields& fields) {
    Effect::Describe(fields);
    fields("DamageType", DamageType);
    fields.Required("DamageValueFormula", DamageValueFormula);
    fields("CanCrit", CanCrit);
    fields("CanProbTrigger", CanProbTrigger);
    fields("SourceId", SourceId);
}

void DamageEffect::Prepare(const Placeholders& placeholders) {
    Effect::Prepare(placeholders);
    // DamageAction evaluates this formula at the moment of the hit, so the placeholders must be
    // filled in by then.
    DamageValueFormula.Prepare(placeholders);
}

void CureEffect::Describe(Engine::Fields& fields) {
    Effect::Describe(fields);
    fields.Required("CureValueFormula", CureValueFormula);
}

void CureEffect::Prepare(const Placeholders& placeholders) {
    Effect::Prepare(placeholders);
    CureValueFormula.Prepare(placeholders);
}

void AddStatusEffect::Describe(Engine::Fields& fields) {
    Effect::Describe(fields);
    fields.Required("AddStatus", AddStatus);
    fields.Required("Duration", Duration);
    fields("Params", Params);
}

std::string AddStatusEffect::Label() const {
    return StatusLabel("施加", AddStatus);
}

void RemoveStatusEffect::Describe(Engine::Fields& fields) {
    Effect::Describe(fields);
    // Not required, unlike the status to add; the label copes with an empty one.
    fields("RemoveStatus", RemoveStatus);
}

std::string RemoveStatusEffect::Label() const {
    return StatusLabel("移除", RemoveStatus);
}

void CustomEffect::Describe(Engine::Fields& fields) {
    Effect::Describe(fields);
    fields("CustomEffectType", CustomEffectType);
    fields("Params", Params);
}

void AttributeNumericModifyEffect::Describe(Engine::Fields& fields) {
    Effect::Describe(fields);
    fields("NumericType", NumericType);
    fields("NumericValue", NumericValue);
}

void EffectList::ReadFrom(const Engine::FieldValue& field) {
    for (const Engine::FieldValue& item : field.Items()) {
        // Each member's name is the kind and its value holds the fields, as in an item with the
        // one member DamageEffect. An item with two members yields two effects, in their order.
        for (const auto& [name, value] : item.Members()) {
            const auto kind = std::ranges::find(kEffectKinds, name, &EffectKind::name);
            if (kind == std::end(kEffectKinds)) {
                // Must not return, since the statement below uses the entry that was not found.
                value.Fail("expected a kind of effect, such as DamageEffect, CureEffect or AddStatusEffect");
            }
            // The effect joins the list first and is then filled in place.
            value.Read(*emplace_back(kind->create()));
        }
    }
}

std::vector<std::string> EffectList::EffectTypeSelect() {
    // The prompt takes the first place, so it shows while nothing is chosen.
    std::vector<std::string> labels{std::string(kPrompt)};
    for (const EffectKind& kind : kEffectKinds) {
        if (kind.isOffered) {
            // The label is taken from a fresh effect, which has no status yet. AddEffect compares
            // with fresh effects too, so the texts match.
            labels.push_back(kind.create()->Label());
        }
    }
    return labels;
}

// Appends an effect of the kind that the label names, then sets the label back to the prompt. The
// prompt or an unknown label matches no kind and adds nothing.
void EffectList::AddEffect(std::string& label, bool isSkillEffect) {
    for (const EffectKind& kind : kEffectKinds) {
        if (const Ref<Effect> effect = kind.create(); kind.isOffered && effect->Label() == label) {
            effect->Enabled = true;
            effect->IsSkillEffect = isSkillEffect;
            push_back(effect);
        }
    }
    label = kPrompt;
}

}  // namespace Fraymo::Combat
