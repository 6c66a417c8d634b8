#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace Testing {

/// A test with the game's font and sprites, on a screen whose pixels are canvas units.
class WidgetTest : public EngineTest {
protected:
    static constexpr Engine::Vec2 kMiddle{540, 960};

    WidgetTest() : EngineTest(BakedAssets()) { Engine::Screen::SetSize(1080, 1920); }
    ~WidgetTest() override { Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight); }

    /// Opens a canvas with these children, written as a JSON list.
    void Open(std::string_view children) {
        root = Instantiate(*ReadTemplate(fmt::format(
            R"({{"Canvas": {{}}, "RectTransform": {{}}, "ReferenceCollector": {{}}, "children": {}}})", children)));
    }

    template <class T = Engine::GameObject>
    Engine::Handle<T> Get(std::string_view key) const {
        return KeysOf(*root).Require<T>(key);
    }

    Engine::Rect RectOf(std::string_view key) const { return Get<Engine::RectTransform>(key)->ScreenRect(); }

    void Send(Engine::Input::Event event) {
        Engine::Input::Push(std::move(event));
        Tick();
    }

    void Finger(Engine::TouchPhase phase, Engine::Vec2 point, int id = 0) {
        Send(Engine::Input::FingerEvent{phase, point, id});
    }

    void Tap(Engine::Vec2 point) {
        Finger(Engine::TouchPhase::Began, point);
        Finger(Engine::TouchPhase::Ended, point);
    }

    void Tap(std::string_view key) { Tap(RectOf(key).Center()); }

    /// The colour of a picture of the screen at a point that counts from the bottom left, as widgets do.
    static Engine::Color PixelAt(const Engine::Bitmap& picture, Engine::Vec2 point) {
        const auto bytes = picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
        return Engine::Color::FromVec4(Engine::Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f);
    }

    Engine::Handle<Engine::GameObject> root;
};

}  // namespace Testing
