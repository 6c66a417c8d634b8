#pragma once

/// The keys of a chicken's attribute maps. 1 to 10 are the attribute types that parts roll.
namespace Kivo::NumericType {

enum : int {
    Attack = 1,
    Hp = 2,
    CriticalProbability = 3,  ///< 0 to 1.
    CriticalMultiple = 4,     ///< Factor on a critical hit.
    Block = 5,                ///< 0 to 1.
    DaReduce = 6,             ///< Factor on a blocked hit.
    AttackSpeedPct = 7,       ///< Percent added to the attack interval.
    Dodge = 8,                ///< 0 to 1.
    Strength = 9,             ///< Percent added to attack.
    Stamina = 10,             ///< Percent added to health.
    Speed = 11,               ///< Cells a second.
    AttackRange = 12,         ///< Cells.
    AttackSpeed = 13,         ///< Milliseconds between attacks.
};

}  // namespace Kivo::NumericType
