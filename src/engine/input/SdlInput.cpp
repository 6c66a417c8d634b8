/*
 * Turns SDL events into `Input` events and keeps SDL's text input in step with the field being
 * edited. `Translate` handles one event: pointer positions become fractions of the window,
 * `ToScreen` scales them to screen pixels, and the result waits in the queue for the next
 * `Input::BeginTick`. `UpdateTyping` works the other way, reading the typing area and converting
 * it back to window coordinates.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Engine::SdlInput {
namespace {

constexpr int kMouseFinger = 0;

/// `fraction` runs from the top left of the window.
Vec2 ToScreen(Vec2 fraction) {
    // SDL counts y downwards, so a fraction of 0.25 from the top becomes 0.75 of the height from
    // the bottom.
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

void PushMouse(TouchPhase phase, Uint32 device, Vec2 fraction) {
    // A real finger also arrives as a made-up mouse.
    if (device != SDL_TOUCH_MOUSEID) {
        Input::Push(Input::FingerEvent{phase, ToScreen(fraction), kMouseFinger});
    }
}

void PushFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    constexpr SDL_FingerID kIdBits = 0x3FFFFFFF;
    // Indirect devices such as touchpads are left out, since their positions are not places on the
    // screen.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // The mask keeps the id non-negative and leaves room for the addition; finger 0 becomes 1,
        // clear of the mouse's 0.
        const int id = kMouseFinger + 1 + static_cast<int>(finger.fingerId & kIdBits);
        Input::Push(Input::FingerEvent{phase, ToScreen({finger.x, finger.y}), id});
    }
}

void PushWheel(const SDL_MouseWheelEvent& wheel, Vec2 windowSize) {
    Vec2i mouse;
    SDL_GetMouseState(&mouse.x, &mouse.y);
    Input::Push(Input::WheelEvent{ToScreen(Vec2(mouse) / windowSize), {wheel.preciseX, wheel.preciseY}});
}

void PushKey(const SDL_KeyboardEvent& pressed) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
    };
    for (const auto& [code, key] : kKeys) {
        // Holding Backspace or an arrow goes on editing, but a held Back or Enter acts once.
        const bool mayRepeat = key != Key::Back && key != Key::Enter;
        if (code == pressed.keysym.sym && (pressed.repeat == 0 || mayRepeat)) {
            Input::Push(Input::KeyEvent{key});
        }
    }
}

}  // namespace

void Translate(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
                PushMouse(phase, event.button.which, Vec2(event.button.x, event.button.y) / windowSize);
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion is passed on with no button held too; `Input` drops it because finger 0 is
            // not down then.
            PushMouse(TouchPhase::Moved, event.motion.which, Vec2(event.motion.x, event.motion.y) / windowSize);
            break;
        case SDL_MOUSEWHEEL:
            PushWheel(event.wheel, windowSize);
            break;
        case SDL_FINGERDOWN:
            PushFinger(TouchPhase::Began, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            PushFinger(TouchPhase::Moved, event.tfinger);
            break;
        case SDL_FINGERUP:
            PushFinger(TouchPhase::Ended, event.tfinger);
            break;
        case SDL_KEYDOWN:
            PushKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::Push(Input::TextEvent{event.text.text});
            break;
        case SDL_TEXTEDITING:
            Input::Push(Input::CompositionEvent{event.edit.text});
            break;
        default:
            break;
    }
}

void UpdateTyping(Vec2 windowSize) {
    const std::optional<Rect> area = Input::TypingArea();
    // Acts only on a change: an area with text input off, or no area with it on.
    if (area.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) {
        return;
    }
    if (!area) {
        SDL_StopTextInput();
        return;
    }

    const Vec2 toPoints = windowSize / Screen::Size();
    // The top edge becomes the corner's y: with a screen 1000 high, `max.y` 300 and a window half
    // that size, (1000 - 300) * 0.5 = 350.
    const Vec2i corner = Vec2(area->min.x, Screen::Size().y - area->max.y) * toPoints;
    const Vec2i size = area->Size() * toPoints;
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

}  // namespace Engine::SdlInput
