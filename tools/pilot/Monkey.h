#pragma once

#include "pilot/Flight.h"

namespace Pilot {

/// Plays seeded random gestures, aimed mostly at live widgets and units, with waits and jumps of the clock. It never
/// moves the clock during a scene change and never confirms quitting.
void RunMonkey(Flight& flight, int gestures);

}  // namespace Pilot
