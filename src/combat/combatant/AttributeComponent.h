#pragma once

#include <map>

#include "combat/combatant/FloatNumeric.h"
#include "combat/core/Entity.h"
#include "engine/core/Fields.h"

namespace Fraymo::Combat {

enum class AttributeType {
    None = 0,
    HealthPoint = 1000,
    AttackPower = 1001,
    AttackDefense = 1002,
    SpellPower = 1003,
    MagicDefense = 1004,
    CriticalProbability = 2001,
    CriticalMultiple = 2002,
    MoveSpeed = 2003,
    AttackSpeed = 2004,
    AttackRange = 2005,
    Block = 2006,
    DaReduce = 2007,
    Dodge = 2008,
    Strength = 2009,
    Stamina = 2010,
    ShieldValue = 3001,
    CauseDamage = 4001,
};

/// "None" and the attributes that a combatant has.
Engine::EnumTable<AttributeType> EnumNames(AttributeType);

/// The numbers of a combatant. The battle writes their bases; statuses add modifiers while they last.
class AttributeComponent final : public Component {
public:
    /// Registers every attribute with its default.
    void Setup();

    /// Throws when the name is taken.
    FloatNumeric& AddNumeric(std::string_view name, float baseValue);

    /// Both throw for an attribute that was never registered.
    FloatNumeric& GetNumeric(std::string_view name);
    FloatNumeric& GetNumeric(AttributeType type);

    FloatNumeric& HealthPoint() { return GetNumeric("HealthPoint"); }  ///< The maximum.
    FloatNumeric& MoveSpeed() { return GetNumeric("MoveSpeed"); }      ///< World units a second.
    FloatNumeric& CauseDamage() { return GetNumeric("CauseDamage"); }
    FloatNumeric& AttackPower() { return GetNumeric("AttackPower"); }
    FloatNumeric& AttackDefense() { return GetNumeric("AttackDefense"); }  ///< Taken off every basic attack.
    FloatNumeric& AttackRange() { return GetNumeric("AttackRange"); }      ///< World units between the bodies.
    FloatNumeric& AttackSpeed() { return GetNumeric("AttackSpeed"); }      ///< Milliseconds between two attacks.
    FloatNumeric& CriticalProbability() { return GetNumeric("CriticalProbability"); }  ///< 0..1.
    FloatNumeric& CriticalMultiple() { return GetNumeric("CriticalMultiple"); }
    FloatNumeric& Block() { return GetNumeric("Block"); }        ///< 0..1.
    FloatNumeric& DaReduce() { return GetNumeric("DaReduce"); }  ///< The share of a blocked attack that still hurts.
    FloatNumeric& Dodge() { return GetNumeric("Dodge"); }        ///< 0..1.
    FloatNumeric& Strength() { return GetNumeric("Strength"); }
    FloatNumeric& Stamina() { return GetNumeric("Stamina"); }

private:
    std::map<std::string, FloatNumeric, std::less<>> attributeNameNumerics_;
};

}  // namespace Fraymo::Combat
