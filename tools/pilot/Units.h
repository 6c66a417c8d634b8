#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "pilot/Flight.h"
#include "pilot/Script.h"

/// Finding and touching what stands on the farm.
namespace Pilot::Units {

/// "coop N", "hero ID", "egg ID", "hole", "house", "incubator" or "coin".
struct Name {
    std::string kind;
    int id = 0;
};

Name TakeName(Arguments& arguments);

bool IsShown(const Name& unit);

/// Both first pan to the unit by dragging, and give whatever stands in front of it a moment to walk on.
void Tap(Flight& flight, const Name& unit);
void Carry(Flight& flight, const Name& unit, const Name& onto);

/// A point at which a finger touches one of the units in view, chosen at random.
std::optional<Engine::Vec2> AnyInReach(Flight& flight);

}  // namespace Pilot::Units
