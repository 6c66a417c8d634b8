#pragma once

namespace Fraymo::Combat {

/// A combatant's hit points.
struct HealthPoint {
    void Reset() { Value = MaxValue; }
    void SetMaxValue(int value) { MaxValue = value; }

    /// Never goes below 0.
    void Minus(int amount);

    /// Never goes above the maximum.
    void Add(int amount);

    /// The share that is left, 0..1.
    float Percent() const;

    /// `pct` percent of the maximum, toward zero.
    int PercentHealth(int pct) const;

    bool IsFull() const { return Value == MaxValue; }

    int Value = 0;
    int MaxValue = 0;
};

}  // namespace Fraymo::Combat
