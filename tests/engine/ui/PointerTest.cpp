/*
 * Feeds finger events through the input queue, one tick for each, and checks which pointer
 * callbacks the objects under the finger hear and in what order. The recorders append each
 * callback to one string, and taking that string empties it, so an expectation covers only what
 * came since the last one. The fixture's canvas has an entry inside a layer and, listed after
 * them, a touch area that starts inactive and blocks nothing until a test turns it on.
 */
#include "WidgetTest.h"

namespace Engine {
namespace {

using enum TouchPhase;

class PressRecorder : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { Note(fmt::format("down{}", event.pointerId)); }
    void OnPointerUp(const PointerEvent& event) override { Note(fmt::format("up{}", event.pointerId)); }
    void OnPointerExit(const PointerEvent& /*event*/) override { Note("exit"); }
    void OnPointerClick(const PointerEvent& event) override { Note(fmt::format("click*{}", event.clickCount)); }

    void Note(const std::string& what) { heard += what + ' '; }
    std::string Take() { return std::exchange(heard, ""); }

    std::string heard;
};

// Shares the string of its base, so the order between press and drag callbacks can be checked too.
class DragRecorder final : public PressRecorder, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& /*event*/) override { Note("begin"); }
    void OnDrag(const PointerEvent& event) override { Note(fmt::format("drag{}", event.delta.x)); }
    void OnEndDrag(const PointerEvent& /*event*/) override { Note("end"); }
};

class PointerEvents : public Testing::WidgetTest {
protected:
    PointerEvents() {
        Open(R"([{"key": "layer", "RectTransform": {}, "children": [
                    {"key": "entry", "RectTransform": {"width": 200, "height": 200}}]},
                 {"key": "cover", "active": false, "RectTransform": {}, "TouchArea": {}}])");
    }
};

TEST_F(PointerEvents, QuickClicksAreCountedAndAPressThatSlidesOffIsNone) {
    const auto entry = Get("entry")->AddComponent<PressRecorder>();
    Tap(kMiddle);
    Tap(kMiddle);
    // The pause ends the run of quick clicks, so the next tap counts from 1 again.
    RunFor(400);
    Tap(kMiddle);
    EXPECT_EQ(entry->Take(), "down0 up0 click*1 down0 up0 click*2 down0 up0 click*1 ");

    Finger(Began, kMiddle, 3);
    Finger(Ended, {0, 0}, 3);
    // Finger 3 is already up, so this second release is not heard; nor is the press with id -1
    // below.
    Finger(Ended, kMiddle, 3);
    Finger(Began, kMiddle, -1);
    EXPECT_EQ(entry->Take(), "down3 exit up3 ");
}

TEST_F(PointerEvents, ADragStaysWithItsObjectWhenThatIsMovedAndHidden) {
    const auto entry = Get("entry")->AddComponent<DragRecorder>();
    Finger(Began, kMiddle);
    // Five units are too few to start a drag. The move to 50 starts it, and its delta is 45
    // because it counts from the last move, not from the press.
    Finger(Moved, kMiddle + Vec2(5, 0));
    Finger(Moved, kMiddle + Vec2(50, 0));
    Get("entry")->SetParent(Get("cover"));
    Finger(Moved, kMiddle + Vec2(60, 0));
    Finger(Ended, kMiddle + Vec2(60, 0));
    EXPECT_EQ(entry->Take(), "down0 begin drag45 exit drag10 up0 end ");
}

TEST_F(PointerEvents, AParentsDragTakesTheFingerFromThePressedChild) {
    const auto layer = Get("layer")->AddComponent<DragRecorder>();
    const auto entry = Get("entry")->AddComponent<PressRecorder>();
    Finger(Began, kMiddle);
    // No move comes before this release, so the release itself has to begin, move and end the
    // drag.
    Finger(Ended, kMiddle + Vec2(50, 0));
    EXPECT_EQ(entry->Take(), "down0 up0 ");
    EXPECT_EQ(layer->Take(), "begin drag50 end ");
}

TEST_F(PointerEvents, WhatLiesOnTopBlocksUnlessItsGroupLetsTouchesPass) {
    const auto entry = Get("entry")->AddComponent<PressRecorder>();
    Get("cover")->SetActive(true);
    Tap(kMiddle);
    EXPECT_EQ(entry->Take(), "");

    Get("cover")->AddComponent<CanvasGroup>()->blocksTouches = false;
    Tap(kMiddle);
    EXPECT_NE(entry->Take(), "");

    // The sorting order counts, not which canvas came last.
    root->GetComponent<Canvas>()->sortingOrder = 1;
    // Open replaces root, so the first canvas had to get its sorting order before this call.
    Open(R"([{"RectTransform": {}, "TouchArea": {}}])");
    Tap(kMiddle);
    EXPECT_NE(entry->Take(), "");
}

TEST_F(PointerEvents, AButtonMayDestroyItsScreenWhileAnotherFingerHoldsIt) {
    Get("layer")->AddComponent<DragRecorder>();
    // The handler destroys the canvas while the tap is still being delivered and finger 1 still
    // rests on the layer.
    Get("entry")->AddComponent<Button>()->onClick.Add([this] { root->DestroyImmediate(); });
    Finger(Began, {10, 10}, 1);
    Tap(kMiddle);
    Finger(Ended, {300, 10}, 1);
    Send(Input::KeyEvent{Key::Enter});
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace Engine
