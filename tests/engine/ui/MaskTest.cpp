#include "WidgetTest.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"

namespace Engine {
namespace {

class Masking : public Testing::WidgetTest {
protected:
    /// The colour at a point of the canvas, which counts from the bottom left.
    Color At(const Bitmap& picture, Vec2 point) const {
        const auto bytes = picture.At(static_cast<int>(point.x), Screen::Height() - 1 - static_cast<int>(point.y));
        return Color::FromVec4(Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f);
    }

    Window window{{.width = 1080, .height = 1920, .offScreen = true}};
};

TEST_F(Masking, WhatReachesIntoAMaskShowsWhereverItsHolderLies) {
    // The mask is the lower half. Above it lie a box whose content reaches down into it by less than the box's size,
    // and a holder of no size whose content reaches down much further.
    Open(R"([{"RectTransform": {"left": 0, "right": 0, "bottom": 0, "height": 960}, "Mask": {}, "children": [
        {"RectTransform": {"left": 0, "width": 200, "bottom": 1100, "height": 200}, "children": [
            {"RectTransform": {"left": 0, "width": 100, "bottom": -200, "height": 100}, "Image": {"color": "#FF0000"}}]},
        {"RectTransform": {"left": 500, "width": 0, "bottom": 1600, "height": 0}, "children": [
            {"RectTransform": {"left": 0, "width": 100, "bottom": -1500, "height": 100}, "Image": {"color": "#00FF00"}}]}]}])");
    Tick();
    const Bitmap picture = Rendering::Screenshot();
    EXPECT_EQ(At(picture, {50, 920}), Color(1, 0, 0));
    EXPECT_EQ(At(picture, {550, 150}), Color(0, 1, 0));
    EXPECT_NE(At(picture, {50, 990}), Color(1, 0, 0)) << "the mask cuts the rest";
}

}  // namespace
}  // namespace Engine
