/*
 * Lays out a string in the default font and paints it in coats from back to front: shadow,
 * outline, face and then the cursor. LayOut serves both measuring and painting, and keeps separate
 * results for unbounded text, for a given width and for the box on screen, so that measuring does
 * not push out the layout being painted. A result is reused while its box and style match. The
 * text is not part of that comparison, which is why SetText has to drop all three.
 */
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

// The two lengths are fractions of the font size: at size 50 the caret is 3.5 thick and reaches 29
// above and below the middle of the line.
constexpr float kCursorThickness = 0.07f;
constexpr float kCursorHalfHeight = 0.58f;
constexpr double kBlinkSeconds = 1;

}  // namespace

void Text::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        unbounded_.reset();
        atWidth_.reset();
        fitted_.reset();
    }
}

// Line breaks are not counted as missing. A missing character is listed as often as it occurs in
// the text.
std::string Text::MissingGlyphs() const {
    const Ref<Font> font = Font::Default();
    std::u32string characters = Utf8::Decode(text_);
    std::erase_if(characters, [&](char32_t character) { return character == U'\n' || font->Has(character); });
    return Utf8::Encode(characters);
}

// Uses the same cache as Paint, so asking costs no second layout while the box stays the same. The
// object must have a RectTransform.
bool Text::IsTruncated() const {
    return LayOut(Owner().GetComponent<RectTransform>()->Size(), fitted_).truncated;
}

// The result refers into `cache`, so it holds only until that cache is rebuilt or SetText clears
// it.
const TextLayout& Text::LayOut(Vec2 box, std::optional<Cached>& cache) const {
    if (!cache || cache->box != box || cache->style != style) {
        const Ref<Font> font = Font::Default();
        const TextLayout::Options options{.size = style.size,
                                          .minSize = style.minSize.value_or(style.size / 2),
                                          .spacing = style.spacing,
                                          .lineHeight = style.lineHeight,
                                          .wrap = style.wrap,
                                          .box = box};
        const auto advance = [&](char32_t character) { return font->Advance(character); };
        cache = {box, style, TextLayout::Make(Utf8::Decode(text_), options, advance)};
    }
    return cache->layout;
}

std::optional<float> Text::PreferredWidth() const {
    // A text that wraps takes the width that it is offered.
    if (style.wrap) {
        return std::nullopt;
    }
    return LayOut(Vec2(TextLayout::kUnbounded), unbounded_).extent.x;
}

std::optional<float> Text::PreferredHeight(float width) const {
    if (style.wrap) {
        return LayOut({width, TextLayout::kUnbounded}, atWidth_).extent.y;
    }
    // Without wrapping, only line breaks make lines, so counting them is enough: two lines of size
    // 40 with a line height of 1.2 need 96.
    return static_cast<float>(std::ranges::count(text_, '\n') + 1) * style.lineHeight * style.size;
}

Vec2 Text::LineStart(const TextLayout& layout, size_t line, const Rect& rect) const {
    const float top = rect.max.y - RoomBefore(style.verticalAlign, rect.Size().y - layout.extent.y);
    return {rect.min.x + RoomBefore(style.align, rect.Size().x - layout.lines[line].width),
            top - (static_cast<float>(line) + 0.5f) * style.lineHeight * layout.size};
}

void Text::Paint(Painter& painter, const Rect& rect) const {
    const TextLayout& layout = LayOut(rect.Size(), fitted_);
    // The shadow has the outline's thickness, so it matches the outlined shape, and it is painted
    // first to lie beneath the other coats.
    if (style.shadow > 0) {
        PaintCoat(painter, layout, rect, {style.shadow, style.outline, style.outlineColor, style.outlineColor});
    }
    if (style.outline > 0) {
        PaintCoat(painter, layout, rect, {0, style.outline, style.outlineColor, style.outlineColor});
    }
    PaintCoat(painter, layout, rect, {0, 0, color, bottomColor.value_or(color)});
    if (cursor) {
        PaintCursor(painter, layout, rect);
    }
}

// The face has no thickness and its colours already hold their alpha. Multiplying by it again
// would turn 0.5 into 0.25.
void Text::PaintCoat(Painter& painter, const TextLayout& layout, const Rect& rect, const Coat& coat) const {
    // Fading the text fades its outline too.
    const float opacity = coat.thickness > 0 ? color.a : 1;
    for (size_t line = 0; line < layout.lines.size(); ++line) {
        const Vec2 start = LineStart(layout, line, rect) - Vec2(0, coat.drop * layout.size);
        const float halfHeight = Font::kMiddle * layout.size;
        // The ink spans the height of this one line, so a gradient starts afresh on every line
        // instead of running through the whole text.
        const Painter::Ink ink{.top = coat.top.WithAlpha(coat.top.a * opacity),
                               .bottom = coat.bottom.WithAlpha(coat.bottom.a * opacity),
                               .topY = start.y + halfHeight,
                               .bottomY = start.y - halfHeight};
        for (const TextLayout::Letter& letter : layout.lines[line].letters) {
            painter.AddGlyph(letter.character, start + Vec2(letter.x, -halfHeight), layout.size, coat.thickness, ink);
        }
    }
}

void Text::PaintCursor(Painter& painter, const TextLayout& layout, const Rect& rect) const {
    // The cursor's indices count letters of the first line, and the layout must have one. An index
    // past the last letter stands for the right end of the line.
    const TextLayout::Line& line = layout.lines.front();
    const Vec2 start = LineStart(layout, 0, rect);
    const auto xOf = [&](size_t index) {
        return start.x + (index < line.letters.size() ? line.letters[index].x : line.width);
    };
    const float thickness = kCursorThickness * layout.size;
    const float low = start.y - kCursorHalfHeight * layout.size;
    const float high = start.y + kCursorHalfHeight * layout.size;
    const float caretX = xOf(cursor->caret);

    const Painter::Ink ink{.top = color, .bottom = color};
    // The underline runs from `underlineFrom` to the caret and has no width when the two are
    // equal.
    painter.AddBlock({{xOf(cursor->underlineFrom), low}, {caretX, low + thickness}}, ink);
    // The caret shows during the first half of each blink period, on unscaled time, so it also
    // blinks during a pause.
    if (std::fmod(Time::UnscaledTime(), kBlinkSeconds) < kBlinkSeconds / 2) {
        painter.AddBlock({{caretX, low}, {caretX + thickness, high}}, ink);
    }
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    // Lets the field hold a number as well as a string, so 5 is read as "5".
    struct TextOrNumber {
        std::string text;
        void ReadFrom(const FieldValue& field) {
            text = field.IsNumber() ? fmt::to_string(field.Number()) : field.Text();
        }
    } given{text_};
    fields("text", given);
    // Going through SetText drops the cached layouts if the text has changed.
    SetText(std::move(given.text));

    fields("size", style.size);
    fields("minSize", style.minSize);
    fields("wrap", style.wrap);
    fields("lineHeight", style.lineHeight);
    fields("spacing", style.spacing);
    fields("align", style.align);
    fields("verticalAlign", style.verticalAlign);
    fields("outline", style.outline);
    fields("shadow", style.shadow);
    fields("outlineColor", style.outlineColor);
    if (fields.IsReading() && style.size <= 0) {
        fields.Fail("expected a size above zero");
    }
}

}  // namespace Engine
