#pragma once

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A text broken into lines. Lengths are in the unit of the font size.
struct TextLayout {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    /// How far a character moves the pen, as a fraction of the font size.
    using Advance = std::function<float(char32_t)>;

    struct Options {
        float size = 1;
        float minSize = 1;     ///< A text that overflows shrinks down to this, then ends in an ellipsis.
        float spacing = 0;     ///< Between letters, as a fraction of the size.
        float lineHeight = 1;  ///< As a multiple of the size.
        bool wrap = false;
        Vec2 box{kUnbounded};
    };

    struct Letter {
        char32_t character = 0;
        float x = 0;  ///< From the start of its line.
    };

    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    /// Every character stands for itself; only the line feed has a meaning. Chinese breaks between any two characters
    /// but keeps punctuation with its neighbour; Latin words and numbers stay whole where they can.
    static TextLayout Make(std::u32string_view text, const Options& options, const Advance& advance);

    std::vector<Line> lines;  ///< Never empty.
    float size = 0;           ///< After shrinking.
    Vec2 extent;
    bool truncated = false;
};

}  // namespace Engine
