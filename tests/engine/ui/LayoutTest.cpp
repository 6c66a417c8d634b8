/*
 * Opens small layouts written as JSON and compares the resulting boxes with numbers worked out by
 * hand. Boxes are measured in screen pixels from the lower left corner, while the layouts use
 * units of a 1080 by 1920 design that is scaled to the screen. Some checks come straight after a
 * change and others after a Tick, because a box must be right at once and also stay right when the
 * frame lays it out again.
 */
#include "WidgetTest.h"

namespace Engine {
namespace {

class WidgetLayout : public Testing::WidgetTest {
protected:
    /// Left, bottom, width and height on the screen.
    std::array<int, 4> Box(std::string_view key) const {
        const Rect rect = RectOf(key);
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
    }
};

using testing::ElementsAre;

TEST_F(WidgetLayout, TheColumnFitsEveryDisplayAndBackdropsBleedPastIt) {
    Open(R"([{"key": "corner", "RectTransform": {"right": 20, "top": 40, "width": 100, "height": 60}},
             {"key": "dock", "RectTransform": {"left": 0, "right": 0, "bottom": 0, "height": 200,
                                               "bleed": ["left", "right"]}}])");
    // 1080 - 20 - 100 = 960 from the left, and 1920 - 40 - 60 = 1820 from the bottom.
    EXPECT_THAT(Box("corner"), ElementsAre(960, 1820, 100, 60));

    Screen::SetSize(540, 1260);
    Tick();
    EXPECT_THAT(Box("corner"), ElementsAre(480, 1210, 50, 30));

    Screen::SetSize(2000, 960);
    Tick();
    // The height sets the scale, 960 / 1920 = 0.5, so the column is 540 wide and starts at (2000 -
    // 540) / 2 = 730; the corner lies 480 further on.
    EXPECT_THAT(Box("corner"), ElementsAre(1210, 910, 50, 30));
    EXPECT_THAT(Box("dock"), ElementsAre(0, 0, 2000, 100));
}

TEST_F(WidgetLayout, AWidgetStaysWhereCodeMovesIt) {
    Open(R"([{"key": "coin", "RectTransform": {"left": 0, "bottom": 0, "width": 100, "height": 100}}])");
    Get("coin")->SetPosition({300, 500, 0});
    // The position is the middle of the box, so half its size, 50, comes off each coordinate.
    EXPECT_EQ(Get<RectTransform>("coin")->AnchoredPosition(), Vec2(250, 450));
    Tick(2);
    EXPECT_THAT(Box("coin"), ElementsAre(250, 450, 100, 100));

    Get<RectTransform>("coin")->SetAnchoredPosition({10, 20});
    EXPECT_THAT(Box("coin"), ElementsAre(10, 20, 100, 100));
    Tick();
    EXPECT_THAT(Box("coin"), ElementsAre(10, 20, 100, 100));
}

TEST_F(WidgetLayout, AColumnIsAsHighAsItsWrappedTextAndItsGrid) {
    Open(R"([{"key": "column", "RectTransform": {"left": 0, "top": 0, "width": 420},
              "VerticalLayout": {"padding": 10, "spacing": 20}, "children": [
        {"key": "text", "RectTransform": {},
         "Text": {"text": "一二三四五", "size": 100, "lineHeight": 1, "wrap": true}},
        {"key": "grid", "RectTransform": {}, "GridLayout": {"columns": 2, "cellSize": 50, "spacing": 10}, "children": [
            {"key": "first", "RectTransform": {}}, {"RectTransform": {}}, {"key": "third", "RectTransform": {}}]}]}])");
    // Inside the padding 400 units are left, room for four signs of 100; the fifth wraps, which
    // makes two lines.
    EXPECT_THAT(Box("text"), ElementsAre(10, 1710, 400, 200));
    EXPECT_THAT(Box("third"), ElementsAre(155, 1580, 50, 50));
    // 10 + 200 + 20 + 110 + 10 = 350, where 110 is two grid rows of 50 with 10 between them.
    EXPECT_THAT(Box("column"), ElementsAre(0, 1570, 420, 350));

    Get("first")->SetActive(false);
    // Starts at the grid, but the column around it must shrink too: one row and its spacing less,
    // 350 - 60 = 290.
    Layout::Rebuild(*Get("grid"));
    EXPECT_THAT(Box("third"), ElementsAre(215, 1640, 50, 50));
    EXPECT_EQ(Box("column")[3], 290);
}

TEST_F(WidgetLayout, ARowSharesSpareRoomAndSqueezesItsTextWhenFull) {
    Open(R"([{"RectTransform": {"left": 0, "bottom": 0, "width": 500, "height": 100}, "HorizontalLayout": {},
              "children": [{"key": "icon", "RectTransform": {"width": 100, "height": 40}},
                           {"key": "gap", "RectTransform": {"grow": 1}},
                           {"key": "text", "RectTransform": {}, "Text": {"text": "一", "size": 100}}]}])");
    EXPECT_THAT(Box("icon"), ElementsAre(0, 30, 100, 40));
    // The icon and the one sign take 100 each, and the growing gap gets the remaining 300 of 500.
    EXPECT_THAT(Box("gap"), ElementsAre(100, 0, 300, 100));

    SetText(Get("text"), "一二三四五");
    Tick();
    // Five signs want 500, but the icon keeps its 100; the gap gives way entirely and the text has
    // to fit into 400.
    EXPECT_EQ(Box("text")[2], 400);
    EXPECT_FALSE(Get<Text>("text")->IsTruncated());
}

TEST_F(WidgetLayout, ATextKnowsWhatItCannotDraw) {
    Open(R"([{"key": "text", "RectTransform": {}, "Text": {"text": "龘é★の🐔\n"}}])");
    // The line break has no glyph to draw and is not reported as missing.
    EXPECT_EQ(Get<Text>("text")->MissingGlyphs(), "🐔");
}

}  // namespace
}  // namespace Engine
