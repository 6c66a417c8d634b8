#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The keys that the game reacts to. Escape is `Back`.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// A finger on the screen during this tick. The mouse is a finger while its left button is down.
struct Touch {
    int id = 0;     ///< Never negative.
    Vec2 position;  ///< Screen pixels from the bottom left.
    Vec2 delta;     ///< Movement during this tick.
    TouchPhase phase = TouchPhase::Began;
};

/// What the player does, queued by the window or the pilot and released a tick at a time.
namespace Input {

struct FingerEvent {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    int id = 0;
};

struct WheelEvent {
    Vec2 position;
    Vec2 notches;  ///< Positive y is away from the player.
};

struct KeyEvent {
    Key key = Key::Back;
};

/// Finished text, typed or chosen in the input method.
struct TextEvent {
    std::string text;
};

/// What the input method is still composing. It replaces the previous composition.
struct CompositionEvent {
    std::string text;
};

using Event = std::variant<FingerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

/// Queues an event for the next tick.
void Push(Event event);

/// Makes the queued events those of this tick. Moves and releases of a finger that is not down are dropped.
void BeginTick();

/// Forgets every event and finger.
void Reset();

/// The events of this tick, oldest first.
std::span<const Event> Events();

/// The fingers of this tick in the order they came down, with those that have just left.
std::span<const Touch> Touches();

bool GetKeyDown(Key key);

/// The screen rectangle of the field being edited, if any. The window places the input method beside it.
std::optional<Rect> TypingArea();
void SetTypingArea(std::optional<Rect> area);

}  // namespace Input
}  // namespace Engine
