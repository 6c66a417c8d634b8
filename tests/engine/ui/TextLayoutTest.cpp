/*
 * Checks how text is broken into lines, shrunk and cut to fit a box, and how UTF-8 is decoded.
 * Letters get fixed widths instead of a font's, so the expected breaks can be worked out by hand.
 * A layout is compared as one string with a bar after each line.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

/// Ideographs are square and Latin letters half as wide.
TextLayout Make(std::string_view text, const TextLayout::Options& options) {
    return TextLayout::Make(Utf8::Decode(text), options, [](char32_t each) { return each < 0x80 ? 0.5f : 1.0f; });
}

std::string Lines(const TextLayout& layout) {
    std::u32string text;
    for (const TextLayout::Line& line : layout.lines) {
        for (const TextLayout::Letter& letter : line.letters) {
            text += letter.character;
        }
        text += U'|';
    }
    return Utf8::Encode(text);
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    // The box is 4 wide, enough for 4 ideographs or 8 Latin letters. In the fourth case the digits
    // take 2.5, which does not fit after two ideographs, so the number moves down whole.
    const std::pair<const char*, const char*> cases[] = {
        {"小鸡快快长大", "小鸡快快|长大|"},
        {"小鸡快跑，别停", "小鸡快|跑，别停|"},
        {"他说过“你好”", "他说过|“你好”|"},
        {"花费12480金", "花费|12480金|"},
        {"good old hen", "good old|hen|"},
        {"abcdefghijk", "abcdefgh|ijk|"},
        {"上\n\n下", "上||下|"},
        {"<b>鸡", "<b>鸡|"},
        {"", "|"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(Make(text, {.wrap = true, .box = {4, TextLayout::kUnbounded}})), lines);
    }
}

TEST(TextLayout, ShrinksToFitAndThenEndsInAnEllipsis) {
    const TextLayout::Options options{.size = 10, .minSize = 5, .box = {30, 10}};
    EXPECT_EQ(Make("一二三", options).size, 10);

    const TextLayout shrunk = Make("一二三四五", options);
    // Five square letters fill a width of 30 at size 6.
    EXPECT_NEAR(shrunk.size, 6, 0.3);
    EXPECT_FALSE(shrunk.truncated);

    // Even at the smallest size of 5 only six letters fit into 30, so five stay and the ellipsis
    // takes the sixth place.
    const TextLayout cut = Make("一二三四五六七", options);
    EXPECT_EQ(Lines(cut), "一二三四五…|");
    EXPECT_TRUE(cut.truncated);

    EXPECT_EQ(Lines(Make("一二三四五六七", {.wrap = true, .box = {3, 2}})), "一二三|四五…|");
    EXPECT_EQ(Lines(Make("一二", {.wrap = true, .box = {0, 0}})), "…|");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé鸡🐔")), "aé鸡🐔");
    // The literal is split because a hex escape would otherwise take in the letter a.
    EXPECT_EQ(Utf8::Decode("\xE9\xB8"
                           "a\x80\xC0\x80\xED\xA0\x80\xF0"),
              U"\uFFFDa\uFFFD\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace Engine
