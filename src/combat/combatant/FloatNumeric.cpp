/*
 * Sums modifiers per stack and folds the four totals into one attribute value. Each change passes
 * its new total through `Store`, which refreshes `Value`.
 */
#include "combat/combatant/FloatNumeric.h"

#include <algorithm>

namespace Fraymo::Combat {

float FloatModifierCollection::AddModifier(const Engine::Ref<FloatModifier>& modifier) {
    Modifiers.push_back(modifier);
    Update();
    return TotalValue;
}

float FloatModifierCollection::RemoveModifier(const Engine::Ref<FloatModifier>& modifier) {
    if (const auto found = std::ranges::find(Modifiers, modifier); found != Modifiers.end()) {
        Modifiers.erase(found);
    }
    Update();
    return TotalValue;
}

// Sums afresh instead of adjusting the old total, so rounding errors do not build up.
void FloatModifierCollection::Update() {
    TotalValue = 0;
    for (const auto& modifier : Modifiers) {
        TotalValue += modifier->Value;
    }
}

float FloatNumeric::SetBase(float value) {
    Store(baseValue, value);
    return baseValue;
}

void FloatNumeric::Initialize() {
    baseValue = add = pctAdd = finalAdd = finalPctAdd = 0;
}

// Base 100, add 20, pctAdd 50, finalAdd 10 and finalPctAdd 10 give 120, 180, 190 and finally 209.
void FloatNumeric::Update() {
    const float scaled = (baseValue + add) * (pctAdd + 100) / 100;
    Value = (finalPctAdd + 100) * (finalAdd + scaled) / 100;
}

void FloatNumeric::Store(float& field, float value) {
    field = value;
    Update();
}

}  // namespace Fraymo::Combat
