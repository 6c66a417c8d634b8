#pragma once

#include "engine/core/Fields.h"

namespace Engine {

/// Where something lies in spare room, in reading order: `Start` is the left or the top.
enum class Align { Start, Center, End };

inline EnumTable<Align> EnumNames(Align) {
    using enum Align;
    return {{"left", Start}, {"top", Start}, {"center", Center}, {"right", End}, {"bottom", End}};
}

/// How much of `spare` comes before the aligned thing.
inline float RoomBefore(Align align, float spare) {
    return spare * static_cast<float>(align) / static_cast<float>(Align::End);
}

}  // namespace Engine
