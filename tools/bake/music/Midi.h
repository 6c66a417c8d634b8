#pragma once

#include <string_view>

namespace Bake {

/// How long a MIDI file of one tempo takes to come round: to the end of its longest track, rounded to an eighth note.
/// Throws when the file is cut short or changes its tempo.
double LoopSeconds(std::string_view midi);

}  // namespace Bake
