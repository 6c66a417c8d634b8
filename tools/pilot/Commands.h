#pragma once

#include "pilot/Flight.h"
#include "pilot/Script.h"

namespace Pilot {

/// Carries out one command of a script. Throws the reason when it fails.
void RunCommand(Flight& flight, std::string_view name, Arguments& arguments);

/// Replaces the text of the field that is being edited, key by key.
void Type(Flight& flight, const std::string& text);

/// Moves the device clock and runs one tick.
void Skip(Flight& flight, int64_t seconds);

}  // namespace Pilot
