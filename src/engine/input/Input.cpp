/*
 * Gathers events between ticks and publishes them as one steady view per tick. `Push` only queues;
 * `BeginTick` ages the touches, then runs each queued finger event through `Track`, which updates
 * the touch list and decides whether the event is published. `Events` and `Touches` return views
 * into the shared state, so do not hold them across `BeginTick` or `Reset`.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine::Input {
namespace {

struct State {
    std::vector<Event> queued;
    std::vector<Event> current;
    std::vector<Touch> touches;
    std::optional<Rect> typingArea;
};

State state;

/// Updates the list of touches. False when the event makes no sense for its finger.
bool Track(const FingerEvent& event) {
    // Ended touches are skipped, so a finger that lifts and lands again within one tick gets a
    // second entry.
    const auto touch = std::ranges::find_if(
        state.touches, [&](const Touch& each) { return each.id == event.id && each.phase != TouchPhase::Ended; });
    const bool isDown = touch != state.touches.end();

    if (event.phase == TouchPhase::Began) {
        if (isDown || event.id < 0) {
            return false;
        }
        state.touches.push_back({.id = event.id, .position = event.position});
        return true;
    }
    if (!isDown) {
        return false;
    }

    // Several moves in a tick add up: from x 10 to 14 to 20 gives 4 + 6 = 10.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    // A finger that lands and moves in one tick stays `Began`, so the press is not hidden; a
    // release overrides even that.
    if (event.phase == TouchPhase::Ended || touch->phase != TouchPhase::Began) {
        touch->phase = event.phase;
    }
    return true;
}

}  // namespace

void Push(Event event) {
    state.queued.push_back(std::move(event));
}

void BeginTick() {
    // Ended touches go before the new events are read, so each release shows for one tick.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }

    state.current.clear();
    for (Event& event : std::exchange(state.queued, {})) {
        const auto* finger = std::get_if<FingerEvent>(&event);
        if (!finger || Track(*finger)) {
            state.current.push_back(std::move(event));
        }
    }
}

void Reset() {
    state = {};
}

std::span<const Event> Events() {
    return state.current;
}

std::span<const Touch> Touches() {
    return state.touches;
}

bool GetKeyDown(Key key) {
    return std::ranges::any_of(state.current, [key](const Event& event) {
        const auto* pressed = std::get_if<KeyEvent>(&event);
        return pressed && pressed->key == key;
    });
}

std::optional<Rect> TypingArea() {
    return state.typingArea;
}

void SetTypingArea(std::optional<Rect> area) {
    state.typingArea = area;
}

}  // namespace Engine::Input
