/*
 * Plays the game with random gestures until a check fails or the count is reached. Each Act draws
 * a gesture by weight, carries it out, pauses, and then checks the player's record and whether a
 * screen has stayed open too long. Most gestures get their points from Aim, which mixes units,
 * controls and arbitrary places. The choices are drawn from the flight's seeded generator, so one
 * more or one fewer draw changes everything that follows it.
 */
#include "pilot/Monkey.h"

#include "engine/ui/WidgetInput.h"
#include "engine/ui/Widgets.h"
#include "pilot/Commands.h"
#include "pilot/Game.h"
#include "pilot/Screens.h"
#include "pilot/Units.h"

namespace Pilot {

using namespace Engine;

namespace {

constexpr int kOtherFinger = 1;
constexpr int kLongestPauseMs = 250;
constexpr int kLongestHoldMs = 1200;
constexpr int kLongestWaitMs = 4000;
constexpr int kLongestDragTicks = 30;
constexpr int kMostGesturesOnAScreen = 2500;

// CheckWayOut does not count these, so they may stay for the whole run.
constexpr std::array<std::string_view, 3> kStandingScreens{"UIHome", "UITopBar", "FpsOverlay"};
// Seconds, both ways: 86,400 is a day forward and -7200 is two hours back.
constexpr std::array<int64_t, 7> kClockJumps{5, 45, 600, 3600, 86'400, -20, -7200};
// Among them are an empty word, a blank, characters of several bytes, a number too large for 32
// bits and format marks.
constexpr std::array kWords{"", "小鸡", "7", "120", "99999999999", "-1", "{0}%s<b>", "a 很长很长很长很长很长很长的名字",
                            " "};

class Monkey {
public:
    explicit Monkey(Flight& flight) : flight_(flight) {}

    void Act() {
        // While the game asks whether to quit, a random tap could say yes and end the run, so the
        // monkey only goes back.
        if (Game::IsAskingToQuit()) {
            Back();
        } else {
            (this->*PickGesture())();
        }
        flight_.Wait(flight_.Draw(kLongestPauseMs));
        Game::CheckRecord();
        CheckWayOut();
    }

private:
    using Gesture = void (Monkey::*)();

    Gesture PickGesture() {
        static constexpr std::pair<int, Gesture> kPercentages[] = {
            {62, &Monkey::Tap}, {5, &Monkey::Hold}, {14, &Monkey::Drag},     {4, &Monkey::TwoFingers},
            {7, &Monkey::Wait}, {2, &Monkey::Back}, {2, &Monkey::JumpClock}, {4, &Monkey::TypeWord},
        };
        // The roll is 0 to 99, and weights are taken off until it falls below 0: 70 leaves 8, then
        // 3, then -11, which picks Drag. The weights add up to 100, so a gesture is always found
        // inside the loop.
        int roll = flight_.Draw(100);
        for (const auto& [percentage, gesture] : kPercentages) {
            roll -= percentage;
            if (roll < 0) {
                return gesture;
            }
        }
        return &Monkey::Tap;
    }

    /// The monkey presses whatever it can reach, so a screen that it never gets out of has no way out.
    void CheckWayOut() {
        // Built anew from the screens shown now. A screen that is missing once loses its count and
        // starts again at 1; the 2501st gesture in a row throws.
        std::map<std::string, int> stillShown;
        for (const Screens::Widget& screen : Screens::Visible()) {
            if (std::ranges::count(kStandingScreens, screen->name) == 0) {
                stillShown[screen->name] = gesturesOn_[screen->name] + 1;
            }
        }
        gesturesOn_ = std::move(stillShown);
        for (const auto& [screen, gestures] : gesturesOn_) {
            if (gestures > kMostGesturesOnAScreen) {
                throw std::runtime_error(fmt::format("{} has stayed open for {} gestures", screen, gestures));
            }
        }
    }

    // The list must not be empty, as Draw divides by its size.
    template <class List>
    auto Pick(const List& list) {
        return list[flight_.Draw(static_cast<int>(list.size()))];
    }

    /// The middle of any control that a finger can reach now.
    std::optional<Vec2> LiveWidget() {
        std::vector<Handle<Selectable>> controls;
        for (const Screens::Widget& screen : Screens::Visible()) {
            std::ranges::copy_if(screen->GetComponentsInChildren<Selectable>(), std::back_inserter(controls),
                                 [](const Handle<Selectable>& control) { return control->IsActive(); });
        }
        // Tries the controls in random order, none of them twice: the drawn one is swapped to the
        // end, tested there, and removed if a finger cannot reach it.
        for (; !controls.empty(); controls.pop_back()) {
            std::swap(controls[flight_.Draw(static_cast<int>(controls.size()))], controls.back());
            GameObject& widget = controls.back()->Owner();
            if (const Vec2 point = widget.GetComponent<RectTransform>()->ScreenRect().Center();
                WidgetInput::Reaches(point, widget)) {
                return point;
            }
        }
        return std::nullopt;
    }

    // Braces fix the order of the two draws, x before y.
    Vec2 Anywhere() { return {flight_.Draw(Screen::Width()), flight_.Draw(Screen::Height())}; }

    /// Half of the aims go to the world while it can be touched, and one in ten goes anywhere.
    Vec2 Aim() {
        if (flight_.Draw(10) == 0) {
            return Anywhere();
        }
        std::optional<Vec2> point = flight_.Draw(2) == 0 ? Units::AnyInReach(flight_) : std::nullopt;
        if (!point) {
            point = LiveWidget();
        }
        // When no unit was found a control was tried, and when there is none either, any point
        // will do.
        return point ? *point : Anywhere();
    }

    void Tap() { flight_.Press(Aim()); }

    void Hold() {
        // Drawn before the length. As two arguments of one call their order would be open, and the
        // same seed could play differently.
        const Vec2 point = Aim();
        flight_.Press(point, flight_.Draw(kLongestHoldMs));
    }

    void Drag() {
        const Vec2 from = Aim();
        const Vec2 to = Aim();
        flight_.Touch(TouchPhase::Began, from);
        // The first factor is 0 or 1, so about half of the drags move at once and the others hold
        // still for up to 1199 ms.
        flight_.Wait(flight_.Draw(2) * flight_.Draw(kLongestHoldMs));
        flight_.Slide(from, to, 1 + flight_.Draw(kLongestDragTicks));
        flight_.Touch(TouchPhase::Ended, to);
    }

    /// One finger holds and drags while another taps.
    void TwoFingers() {
        const Vec2 from = Aim();
        const Vec2 to = flight_.Draw(2) == 0 ? from : Aim();
        flight_.Touch(TouchPhase::Began, from, kOtherFinger);
        flight_.Slide(from, to, 1 + flight_.Draw(kLongestDragTicks), kOtherFinger);
        // The dragging finger may have brought up the question whether to quit, which a tap could
        // answer.
        if (!Game::IsAskingToQuit()) {
            Tap();
        }
        flight_.Touch(TouchPhase::Ended, to, kOtherFinger);
    }

    void Wait() { flight_.Wait(flight_.Draw(kLongestWaitMs)); }

    void Back() { flight_.Send(Input::KeyEvent{Key::Back}); }

    void JumpClock() {
        if (!Game::IsChangingScene()) {
            Skip(flight_, Pick(kClockJumps));
        }
    }

    void TypeWord() {
        // Type throws when no field is being edited, so without a typing area this gesture does
        // nothing.
        if (Input::TypingArea()) {
            Type(flight_, Pick(kWords));
        }
    }

    Flight& flight_;
    std::map<std::string, int> gesturesOn_;  ///< How long each screen has been shown without a break.
};

}  // namespace

void RunMonkey(Flight& flight, int gestures) {
    Monkey monkey(flight);
    for (int gesture = 1; gesture <= gestures; ++gesture) {
        try {
            monkey.Act();
        } catch (const std::exception&) {
            // The first exception stays nested inside, so the report keeps the cause and gains the
            // number of the gesture.
            std::throw_with_nested(std::runtime_error(fmt::format("in gesture {}", gesture)));
        }
    }
}

}  // namespace Pilot
