/*
 * Breaks a text into lines of placed letters and shrinks it until it fits its box. Make tries one
 * size after another and sets the whole text anew each time, since the line breaks depend on the
 * size. A Typesetter splits the text at line feeds, takes lines off each paragraph until it is
 * used up, then measures the result. If the smallest size still overflows, the layout is cut and
 * marked with ellipses.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

// The space is among these, so a break falls after a space and not before it.
constexpr std::u32string_view kNeverStartsLine = U"，。、；：？！）】》」』”’…%,.;:?!)] ";
constexpr std::u32string_view kNeverEndsLine = U"（【《「『“‘([";
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr char32_t kEllipsis = U'…';
/// A last line of ideographs takes characters from the one above until it has this many.
constexpr size_t kShortestLine = 4;
constexpr float kShrinkStep = 0.95f;
/// A text measured for its own box must fit it again despite rounding.
constexpr float kSlack = 0.05f;

bool CanBreakBetween(char32_t before, char32_t after) {
    // These bans come before the permissions below: an ideograph followed by a comma stays with
    // it, although ideographs otherwise break on either side.
    if (kNeverStartsLine.find(after) != std::u32string_view::npos ||
        kNeverEndsLine.find(before) != std::u32string_view::npos) {
        return false;
    }
    return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// Sets a text at one size.
class Typesetter {
public:
    Typesetter(const TextLayout::Options& options, const TextLayout::Advance& advance, float size)
        : options_(options), advance_(advance), size_(size) {}

    TextLayout Set(std::u32string_view text) const {
        TextLayout layout{.size = size_};
        // With `<=` an empty text, or one that ends in a line feed, still gets a last empty line.
        // Measure needs at least one line to find the widest.
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find(U'\n', start), text.size());
            SetParagraph(text.substr(start, end - start), layout);
            start = end + 1;
        }
        Measure(layout);
        return layout;
    }

    bool Fits(const TextLayout& layout) const { return FitsWidth(layout.extent.x) && FitsLines(layout.lines.size()); }

    /// Drops what overflows and marks each cut with an ellipsis.
    void Truncate(TextLayout& layout) const {
        const size_t lineCount = layout.lines.size();
        // Ends with one line at the latest, because FitsLines accepts a single line at any height.
        while (!FitsLines(layout.lines.size())) {
            layout.lines.pop_back();
        }
        for (TextLayout::Line& line : layout.lines) {
            // The last line kept gets an ellipsis even if it fits, when lines after it were
            // dropped. Other lines get one only for being too wide.
            const bool losesSequel = &line == &layout.lines.back() && layout.lines.size() < lineCount;
            if (losesSequel || !FitsWidth(line.width)) {
                EndWithEllipsis(line);
            }
        }
        layout.truncated = true;
        Measure(layout);
    }

private:
    bool FitsWidth(float width) const { return width <= options_.box.x + kSlack; }

    /// One line always fits: a label may be lower than its letters.
    bool FitsLines(size_t count) const { return count == 1 || Height(count) <= options_.box.y + kSlack; }

    float Height(size_t lineCount) const { return static_cast<float>(lineCount) * options_.lineHeight * size_; }

    float Width(char32_t character) const { return advance_(character) * size_; }

    void Append(TextLayout::Line& line, char32_t character) const {
        const float x = line.letters.empty() ? 0 : line.width + options_.spacing * size_;
        line.letters.push_back({character, x});
        line.width = x + Width(character);
    }

    void RemoveLast(TextLayout::Line& line) const {
        line.letters.pop_back();
        // Taken from the letter that is now last, which also drops the spacing before the removed
        // one.
        line.width = line.letters.empty() ? 0 : line.letters.back().x + Width(line.letters.back().character);
    }

    void EndWithEllipsis(TextLayout::Line& line) const {
        // The ellipsis is added even to an emptied line, so it may stick out of a very narrow box.
        while (!line.letters.empty() && !FitsWidth(line.width + options_.spacing * size_ + Width(kEllipsis))) {
            RemoveLast(line);
        }
        Append(line, kEllipsis);
    }

    void SetParagraph(std::u32string_view text, TextLayout& layout) const {
        do {
            layout.lines.push_back(TakeLine(text));
        } while (!text.empty());
    }

    /// Removes from `text` as much as one line holds.
    TextLayout::Line TakeLine(std::u32string_view& text) const {
        TextLayout::Line line;
        size_t lastBreak = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // Refuses a break that would leave a short last line, if an earlier one keeps enough
            // on this line. Ten ideographs in a box nine wide break after 6 instead of 9, which
            // leaves 4.
            const bool leavesStub =
                text[i] >= kFirstIdeograph && text.size() - i < kShortestLine && lastBreak >= kShortestLine;
            if (i > 0 && !leavesStub && CanBreakBetween(text[i - 1], text[i])) {
                lastBreak = i;
            }
            Append(line, text[i]);
            // The first character is taken however wide it is, so each line shortens the text and
            // SetParagraph comes to an end. A space never forces a break by itself.
            if (!options_.wrap || i == 0 || text[i] == U' ' || FitsWidth(line.width)) {
                continue;
            }

            // Without a permitted break the word is cut before the character that overflowed.
            const size_t taken = lastBreak > 0 ? lastBreak : i;
            while (line.letters.size() > taken) {
                RemoveLast(line);
            }
            while (!line.letters.empty() && line.letters.back().character == U' ') {
                RemoveLast(line);
            }
            // `taken` still counts the spaces trimmed above, so they do not reappear on the next
            // line.
            text.remove_prefix(taken);
            return line;
        }
        text = {};
        return line;
    }

    void Measure(TextLayout& layout) const {
        layout.extent.x = std::ranges::max_element(layout.lines, {}, &TextLayout::Line::width)->width;
        layout.extent.y = Height(layout.lines.size());
    }

    const TextLayout::Options& options_;
    const TextLayout::Advance& advance_;
    float size_;
};

}  // namespace

TextLayout TextLayout::Make(std::u32string_view text, const Options& options, const Advance& advance) {
    // The floor of a hundredth keeps the number of tries bounded when `minSize` is zero.
    const float smallest = std::max(options.minSize, options.size / 100);
    // The smallest size itself is always tried: from 10 down to 9 the sizes are 10, 9.5, 9.025 and
    // 9.
    for (float size = options.size;; size = std::max(size * kShrinkStep, smallest)) {
        const Typesetter typesetter(options, advance, size);
        TextLayout layout = typesetter.Set(text);
        if (typesetter.Fits(layout)) {
            return layout;
        }
        if (size <= smallest) {
            typesetter.Truncate(layout);
            return layout;
        }
    }
}

}  // namespace Engine
