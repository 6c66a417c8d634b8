/*
 * Maps the fields of a status asset to members and fills in its formulas before use. Describe
 * reads the values first and then the switches, whose defaults depend on which keys the content
 * has. Prepare changes the asset itself, so the values last only until the next call.
 */
#include "combat/status/StatusConfigObject.h"

namespace Fraymo::Combat::inline Status {

Engine::EnumTable<StatusType> EnumNames(StatusType) {
    return {{"Buff", StatusType::Buff}, {"Debuff", StatusType::Debuff}, {"Other", StatusType::Other}};
}

Engine::EnumTable<ModifyType> EnumNames(ModifyType) {
    return {{"Add", ModifyType::Add}, {"PercentAdd", ModifyType::PercentAdd}};
}

void ReadSwitch(Engine::Fields& fields, std::string_view key, bool& on, std::string_view subject) {
    // The default has to come before the read, which replaces it only if the key is there. Content
    // with "Effects" alone turns the trigger on; adding "EnabledLogicTrigger" as false keeps the
    // effects listed but idle.
    on = fields.Has(subject);
    fields(key, on);
}

void ChildStatus::Describe(Engine::Fields& fields) {
    fields.Required("StatusConfigObject", StatusConfigObject);
    fields("Params", Params);
}

void StatusConfigObject::Describe(Engine::Fields& fields) {
    fields.Required("ID", ID);
    fields("Name", Name);
    fields("StatusType", StatusType);
    fields("StatusDescription", StatusDescription);
    fields("ShowInStatusSlots", ShowInStatusSlots);
    fields("MaxStack", MaxStack);
    fields("Duration", Duration);
    fields("Audio", Audio);
    fields("CanStack", CanStack);
    fields("ExtendParams", ExtendParams);
    fields("ChildrenStatuses", ChildrenStatuses);
    fields("AttributeType", AttributeType);
    fields("NumericValue", NumericValue);
    fields("ModifyType", ModifyType);
    fields("Effects", Effects);
    fields("ParticleEffect", ParticleEffect);
    fields("AttachType", AttachType);

    std::vector<Combat::ActionControlType> controls;
    fields("ActionControlType", controls);
    // Content lists names, which are folded into one value: MoveForbid and SkillForbid give 2 | 4
    // = 6. A name listed twice changes nothing.
    for (const Combat::ActionControlType control : controls) {
        ActionControlType = With(ActionControlType, control);
    }

    ReadSwitch(fields, "EnableExtendParams", EnableExtendParams, "ExtendParams");
    ReadSwitch(fields, "EnableChildrenStatuses", EnableChildrenStatuses, "ChildrenStatuses");
    ReadSwitch(fields, "EnabledStateModify", EnabledStateModify, "ActionControlType");
    ReadSwitch(fields, "EnabledAttributeModify", EnabledAttributeModify, "AttributeType");
    ReadSwitch(fields, "EnabledLogicTrigger", EnabledLogicTrigger, "Effects");
}

void StatusConfigObject::Prepare(const Placeholders& placeholders) {
    // Every status made from this asset sees the new values, so call this just before the
    // activation that needs them.
    NumericValue.Prepare(placeholders);
    for (const Ref<Effect>& effect : Effects) {
        effect->Prepare(placeholders);
    }
}

bool StatusConfigObject::ModifiesAttribute() const {
    // The switch alone is not enough: an attribute must be chosen and a formula given, so
    // AddModifier is not run on an empty text.
    return EnabledAttributeModify && AttributeType != Combat::AttributeType::None && !NumericValue.Raw().empty();
}

}  // namespace Fraymo::Combat::inline Status
