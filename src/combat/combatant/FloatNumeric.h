#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Fraymo::Combat {

/// One contribution to an attribute. Whoever added it keeps it, to take that very one away again.
struct FloatModifier final : Engine::RefCounted {
    explicit FloatModifier(float value = 0) : Value(value) {}

    float Value;  ///< In a percentage stack, percent points: 20 means +20 %.
};

/// A stack of modifiers. One that is added twice counts twice.
struct FloatModifierCollection {
    /// Both return the new total.
    float AddModifier(const Engine::Ref<FloatModifier>& modifier);
    float RemoveModifier(const Engine::Ref<FloatModifier>& modifier);

    void Update();

    std::vector<Engine::Ref<FloatModifier>> Modifiers;
    float TotalValue = 0;
};

/// An attribute of a combatant: ((base + add) x (100 + pctAdd) % + finalAdd) x (100 + finalPctAdd) %.
/// Every change recomputes `Value` at once. Nothing is rounded or clamped.
struct FloatNumeric {
    using Modifier = Engine::Ref<FloatModifier>;

    /// Returns the new base.
    float SetBase(float value);

    void AddAddModifier(const Modifier& modifier) { Store(add, AddCollection.AddModifier(modifier)); }
    void AddPctAddModifier(const Modifier& modifier) { Store(pctAdd, PctAddCollection.AddModifier(modifier)); }
    void AddFinalAddModifier(const Modifier& modifier) { Store(finalAdd, FinalAddCollection.AddModifier(modifier)); }
    void AddFinalPctAddModifier(const Modifier& modifier) {
        Store(finalPctAdd, FinalPctAddCollection.AddModifier(modifier));
    }

    void RemoveAddModifier(const Modifier& modifier) { Store(add, AddCollection.RemoveModifier(modifier)); }
    void RemovePctAddModifier(const Modifier& modifier) { Store(pctAdd, PctAddCollection.RemoveModifier(modifier)); }
    void RemoveFinalAddModifier(const Modifier& modifier) {
        Store(finalAdd, FinalAddCollection.RemoveModifier(modifier));
    }
    void RemoveFinalPctAddModifier(const Modifier& modifier) {
        Store(finalPctAdd, FinalPctAddCollection.RemoveModifier(modifier));
    }

    /// Zeroes the base and the four totals, leaving `Value` and the stacks as they are.
    void Initialize();
    void Update();

    float Value = 0;
    float baseValue = 0;
    float add = 0;
    float pctAdd = 0;
    float finalAdd = 0;
    float finalPctAdd = 0;
    FloatModifierCollection AddCollection;
    FloatModifierCollection PctAddCollection;
    FloatModifierCollection FinalAddCollection;
    FloatModifierCollection FinalPctAddCollection;

private:
    void Store(float& field, float value);
};

}  // namespace Fraymo::Combat
