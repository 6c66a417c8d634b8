/*
 * Drives the interface kit with simulated fingers, wheel, keys and typed text, then looks at the
 * state of the widgets or at the pixels drawn. Each Controls test gets a fresh copy of the kit's
 * screen and finds its widgets by key. Input goes through the same events for all of them, so the
 * tests also cover which widget wins a touch: a swipe over a button scrolls the list, and a drag
 * on the slider does not.
 */
#include "WidgetTest.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/ui/draw/Painter.h"

namespace Engine {
namespace {

using enum TouchPhase;

/// The kit's own pieces, as the screens use them.
class Controls : public Testing::WidgetTest {
protected:
    Controls() { root = Instantiate(*Assets::Require<Template>("Screens/UIKit")); }

    // Zero at the start of the list, growing as the content moves up and negative when it is
    // pulled down past its start.
    float Scrolled() const { return Get<ScrollRect>("list")->content->AnchoredPosition().y; }

    // Covers eight steps in all: seven moves, then the release at the eighth. With a step of -30
    // the finger ends 240 below its start.
    void Swipe(Vec2 from, float stepY) {
        constexpr int kSteps = 8;
        Finger(Began, from);
        for (int step = 1; step < kSteps; ++step) {
            Finger(Moved, from + Vec2(0, stepY * step));
        }
        Finger(Ended, from + Vec2(0, stepY * kSteps));
    }
};

using Sprites = Testing::WidgetTest;

TEST_F(Controls, OnlyAUsableButtonInSightClicks) {
    std::string clicked;
    for (const char* key : {"ok", "disabled", "last"}) {
        // The key is captured by value, since the loop variable is gone by the time a click
        // arrives.
        OnClick(Get(key), [&clicked, key] { clicked += key; });
        Tap(key);
    }
    // "last" is still scrolled out of sight, so its tap reaches nothing.
    EXPECT_EQ(clicked, "ok");

    Get<ScrollRect>("list")->ScrollTo(*Get("last"));
    Tap("last");
    // Now "ok" is the one out of sight, and its tap must add nothing.
    Tap("ok");
    EXPECT_EQ(clicked, "oklast");
}

TEST_F(Controls, AListCoastsAfterAFlickAndSpringsBackFromItsEnd) {
    OnClick(Get("ok"), [] { ADD_FAILURE() << "a swipe is no click"; });
    Swipe(RectOf("ok").Center(), -30);
    EXPECT_LT(Scrolled(), 0);
    RunFor(1000);
    EXPECT_EQ(Scrolled(), 0);

    Swipe(RectOf("ok").Center(), 15);
    const float atRelease = Scrolled();
    RunFor(3000);
    // The finger has already left, so all of this further way comes from the coasting.
    EXPECT_GT(Scrolled(), atRelease + 100);

    Send(Input::WheelEvent{kMiddle, {0, -100}});
    // Zero is the far end of the list, and the wheel stops there without overshooting.
    EXPECT_FLOAT_EQ(Get<ScrollRect>("list")->NormalizedPosition().y, 0);

    Get<ScrollRect>("list")->SetEnabled(false);
    // Would pull the content away from its end if the disabled list still listened.
    Swipe(kMiddle, -30);
    EXPECT_FLOAT_EQ(Get<ScrollRect>("list")->NormalizedPosition().y, 0);
}

TEST_F(Controls, ASwitchFlipsButOneTabAlwaysStaysOn) {
    Tap("switch");
    EXPECT_FALSE(Get<Toggle>("switch")->IsOn());

    Tap("bodyTab");
    // The second tap hits the tab that is already on; a plain switch would go off here.
    Tap("bodyTab");
    EXPECT_TRUE(Get<Toggle>("bodyTab")->IsOn());
    EXPECT_FALSE(Get<Toggle>("headTab")->IsOn());
}

TEST_F(Controls, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    Finger(Began, RectOf("slider").Center());
    EXPECT_NEAR(Get<Slider>("slider")->Value(), 0.5, 0.001);
    // The release lies far off the slider, but the finger still belongs to it, and the value is
    // held at 0.
    Finger(Ended, {0, 0});
    EXPECT_EQ(Get<Slider>("slider")->Value(), 0);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Controls, AFieldTakesComposedChineseUpToItsLimit) {
    const Handle<InputField> field = Get<InputField>("field");
    // No field has the focus yet, so this text must not turn up later.
    Send(Input::TextEvent{"lost"});
    Tap("field");
    EXPECT_TRUE(Input::TypingArea());

    Send(Input::CompositionEvent{"xiao ji"});
    // While a composition is open, Backspace is not the field's to handle: the shown text stays
    // whole.
    Send(Input::KeyEvent{Key::Backspace});
    EXPECT_EQ(field->Owner().GetComponentInChildren<Text>()->GetText(), "xiao ji");
    EXPECT_EQ(field->GetText(), "");

    Send(Input::TextEvent{"小鸡🐔\n快"});
    Send(Input::KeyEvent{Key::Left});
    Send(Input::KeyEvent{Key::Backspace});
    Send(Input::TextEvent{"123456789"});
    // The line break and the chick are dropped, leaving "小鸡快". Left and Backspace then remove "鸡",
    // and six digits fit between the other two before the limit of eight characters.
    EXPECT_EQ(field->GetText(), "小123456快");

    Tap("ok");
    EXPECT_FALSE(Input::TypingArea());

    field->SetText("");
    field->integerOnly = true;
    Tap("field");
    Send(Input::TextEvent{"-1a-2"});
    // A minus counts only at the front, so the letter and the second minus are dropped.
    EXPECT_EQ(field->GetText(), "-12");
}

TEST_F(Controls, ADropdownOpensOverTheScreenAndClosesOnAChoice) {
    Tap("dropdown");
    const Handle<GameObject> picker = root->Find("picker");
    Tap(picker->FindDescendant("content")->Children().back()->Position());
    EXPECT_EQ(Get<Dropdown>("dropdown")->Value(), 2);
    EXPECT_FALSE(picker->IsActiveSelf());

    Tap("dropdown");
    // A tap outside the choices closes the picker and leaves the value alone.
    Tap(Vec2(5, 5));
    EXPECT_EQ(Get<Dropdown>("dropdown")->Value(), 2);
    EXPECT_FALSE(picker->IsActiveSelf());
}

TEST_F(Controls, TheKitIsDrawnInBatchesAndClippedToItsList) {
    const Window window({.width = 540, .height = 1170, .offScreen = true});
    RunFor(500);
    // The counter keeps running across pictures, so only the difference belongs to this one.
    const int drawsBefore = Painter::DrawCount();
    const Bitmap picture = Rendering::Screenshot();
    EXPECT_LT(Painter::DrawCount() - drawsBefore, 40);

    const auto isGreenAt = [](const Bitmap& bitmap, Vec2 point) {
        // Screen points count up from the bottom and bitmap rows down from the top, hence the
        // subtraction.
        const auto pixel = bitmap.At(ToInt(point.x), bitmap.height - ToInt(point.y));
        return pixel[1] > pixel[0] + 40 && pixel[1] > pixel[2] + 40;
    };
    // Worked out anew at each call, so it follows the button when the content is moved.
    const auto face = [this] { return RectOf("ok").Center() - Vec2(55, 0); };
    EXPECT_TRUE(isGreenAt(picture, face()));

    Get<ScrollRect>("list")->content->SetAnchoredPosition({0, 130});
    EXPECT_FALSE(isGreenAt(Rendering::Screenshot(), face()));
}

TEST_F(Sprites, AShrunkenSpriteBlendsItsStripesToGreyInsteadOfPickingSome) {
    const Window window({.width = 540, .height = 960, .offScreen = true});
    Open(R"([{"key": "stripes", "RectTransform": {"width": 32, "height": 32}, "Image": {}}])");

    // Two texels wide, so that sampling the full picture would land inside a stripe; a sixteenth of the size on screen.
    Bitmap stripes{.width = 256, .height = 256};
    for (int texel = 0; texel < stripes.width * stripes.height; ++texel) {
        // Gives 0, 0, 255, 255 and so on; as the width is a multiple of four, each row starts
        // alike and the stripes stand upright.
        const std::uint8_t value = texel / 2 % 2 == 0 ? 0 : 255;
        stripes.pixels.insert(stripes.pixels.end(), {value, value, value, 255});
    }
    const auto sprite = MakeRef<Sprite>();
    sprite->texture = MakeRef<Texture>(std::move(stripes));
    sprite->size = {256, 256};
    Get<Image>("stripes")->sprite = sprite;
    Tick();

    const Bitmap picture = Rendering::Screenshot();
    const Vec2 centre = RectOf("stripes").Center();
    for (const int dx : {-3, 0, 2}) {
        const auto pixel = picture.At(ToInt(centre.x) + dx, picture.height - ToInt(centre.y));
        // On this window 32 units are 16 pixels, so each pixel spans 16 texels, half of them
        // black, with a mean near 128.
        EXPECT_NEAR(pixel[0], 128, 24) << dx;
    }
}

}  // namespace
}  // namespace Engine
