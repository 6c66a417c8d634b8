/*
 * Gives screen code short ways to fill texts and listen to buttons, and gives the runtime its
 * steps for registration, input, layout and reset. The helpers look the component up on each call
 * and throw when it is absent. The steps mostly pass the work on to the input, canvas and asset
 * code.
 */
#include "engine/ui/Widgets.h"

#include "engine/ui/WidgetInput.h"
#include "engine/ui/draw/SpriteLoader.h"
#include "engine/ui/text/Font.h"

namespace Engine {
namespace {

// Puts the widget's path into the error, so a wrongly built screen can be found from the message.
template <class T>
T& Expect(const Handle<T>& component, const GameObject& widget) {
    if (!component) {
        throw std::runtime_error(fmt::format("{} has no {}", widget.Path(), TypeName<T>()));
    }
    return *component;
}

}  // namespace

void SetText(const Handle<GameObject>& widget, std::string text) {
    Expect(widget->GetComponentInChildren<Text>(), *widget).SetText(std::move(text));
}

void SetText(const Handle<GameObject>& widget, int64_t number) {
    SetText(widget, std::to_string(number));
}

// Looks at the widget itself only, unlike SetText, which also searches below it.
ListenerId OnClick(const Handle<GameObject>& widget, std::function<void()> listener) {
    return Expect(widget->GetComponent<Button>(), *widget).onClick.Add(std::move(listener));
}

void Widgets::Register() {
    ComponentRegistry::Add<Canvas, CanvasGroup, Mask, RectTransform, TouchArea>();
    ComponentRegistry::Add<HorizontalLayout, VerticalLayout, GridLayout>();
    ComponentRegistry::Add<Image, RawImage, Text, Entrance, Exit, IdleMotion>();
    ComponentRegistry::Add<Button, Dropdown, InputField, ScrollRect, Slider, Toggle, ToggleGroup>();

    RegisterSpriteLoaders();
    Assets::RegisterLoader(
        ".otf", [](std::string_view /*path*/, std::string bytes) { return MakeRef<Font>(std::move(bytes)); });
}

void Widgets::HandleInput() {
    // Must come before the update, which reads the events of the tick that begins here.
    Input::BeginTick();
    WidgetInput::Update();
}

void Widgets::LayOutScreens() {
    for (const Handle<Canvas>& canvas : Canvas::OnScreen()) {
        Guarded([&] { canvas->LayOut(); });
    }
}

void Widgets::Reset() {
    WidgetInput::Reset();
    Input::Reset();
}

}  // namespace Engine
