/*
 * Derives the selectable names, the default bases and the lookup by type from one table, so a new
 * row reaches all three. Setup has to run before the first lookup. A lookup by type finds the
 * row's name and goes on to the lookup by name.
 */
#include "combat/combatant/AttributeComponent.h"

namespace Fraymo::Combat {
namespace {

struct Attribute {
    AttributeType type;
    std::string_view name;
    float baseValue;
};

// The names must match those that the accessors of AttributeComponent pass to GetNumeric.
// SpellPower, MagicDefense and ShieldValue have no row, so they are not offered as names and
// asking for them by type throws.
constexpr Attribute kAttributes[] = {
    {AttributeType::HealthPoint, "HealthPoint", 1000},
    {AttributeType::MoveSpeed, "MoveSpeed", 5},
    {AttributeType::CauseDamage, "CauseDamage", 1},
    {AttributeType::AttackPower, "AttackPower", 1000},
    {AttributeType::AttackDefense, "AttackDefense", 0},
    {AttributeType::AttackRange, "AttackRange", 5},
    {AttributeType::AttackSpeed, "AttackSpeed", 5},
    {AttributeType::CriticalProbability, "CriticalProbability", 0.5f},
    {AttributeType::CriticalMultiple, "CriticalMultiple", 1.5f},
    {AttributeType::Block, "Block", 0},
    {AttributeType::DaReduce, "DaReduce", 0},
    {AttributeType::Dodge, "Dodge", 0},
    {AttributeType::Strength, "Strength", 0},
    {AttributeType::Stamina, "Stamina", 0},
};

}  // namespace

Engine::EnumTable<AttributeType> EnumNames(AttributeType) {
    Engine::EnumTable<AttributeType> names{{"None", AttributeType::None}};
    for (const Attribute& attribute : kAttributes) {
        names.emplace_back(attribute.name, attribute.type);
    }
    return names;
}

void AttributeComponent::Setup() {
    for (const Attribute& attribute : kAttributes) {
        AddNumeric(attribute.name, attribute.baseValue);
    }
}

FloatNumeric& AttributeComponent::AddNumeric(std::string_view name, float baseValue) {
    // try_emplace leaves an existing entry untouched, so a refused name keeps its base and
    // modifiers. A second Setup therefore throws at its first row.
    const auto [entry, added] = attributeNameNumerics_.try_emplace(std::string(name));
    if (!added) {
        throw std::logic_error(fmt::format("the attribute {} exists already", name));
    }
    entry->second.SetBase(baseValue);
    return entry->second;
}

FloatNumeric& AttributeComponent::GetNumeric(std::string_view name) {
    const auto found = attributeNameNumerics_.find(name);
    if (found == attributeNameNumerics_.end()) {
        throw std::out_of_range(fmt::format("a combatant has no attribute {}", name));
    }
    return found->second;
}

FloatNumeric& AttributeComponent::GetNumeric(AttributeType type) {
    // AttackSpeed, for example, leads to the name "AttackSpeed" and to the numeric that Setup gave
    // the base 5. None has no row and throws.
    const auto found = std::ranges::find(kAttributes, type, &Attribute::type);
    if (found == std::end(kAttributes)) {
        throw std::out_of_range(fmt::format("a combatant has no attribute {}", static_cast<int>(type)));
    }
    return GetNumeric(found->name);
}

}  // namespace Fraymo::Combat
