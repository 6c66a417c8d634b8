#include "WidgetTest.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"

namespace Engine {
namespace {

/// Pictures of canvases, on a window as large as the screen.
class CanvasPicture : public Testing::WidgetTest {
protected:
    Window window{{.width = 1080, .height = 1920, .offScreen = true}};
};

TEST_F(CanvasPicture, WhatReachesIntoAMaskShowsFromABoxJustOutsideOrAHolderOfNoSize) {
    // The mask is the lower half. Above it lie a box whose content reaches down into it by less than the box's size,
    // and a holder of no size whose content reaches down much further.
    Open(R"([{"RectTransform": {"left": 0, "right": 0, "bottom": 0, "height": 960}, "Mask": {}, "children": [
        {"RectTransform": {"left": 0, "width": 200, "bottom": 1100, "height": 200}, "children": [
            {"RectTransform": {"left": 0, "width": 100, "bottom": -200, "height": 100}, "Image": {"color": "#FF0000"}}]},
        {"RectTransform": {"left": 500, "width": 0, "bottom": 1600, "height": 0}, "children": [
            {"RectTransform": {"left": 0, "width": 100, "bottom": -1500, "height": 100}, "Image": {"color": "#00FF00"}}]}]}])");
    Tick();
    const Bitmap picture = Rendering::Screenshot();
    EXPECT_EQ(PixelAt(picture, {50, 920}), Color(1, 0, 0));
    EXPECT_EQ(PixelAt(picture, {550, 150}), Color(0, 1, 0));
    EXPECT_NE(PixelAt(picture, {50, 990}), Color(1, 0, 0)) << "the mask cuts the rest";
}

TEST_F(CanvasPicture, APictureTakenAfterTheScreenChangedSizeIsLaidOutForTheNewSize) {
    Open(R"([{"key": "corner", "RectTransform": {"right": 20, "top": 40, "width": 100, "height": 60}}])");
    Tick();
    Screen::SetSize(540, 1260);
    Rendering::DrawPicture();
    EXPECT_EQ(glm::round(RectOf("corner").min), Vec2(480, 1210));
}

}  // namespace
}  // namespace Engine
