/*
 * Turns one script command into actions on the flight. RunCommand looks the name up in a table of
 * functions that share one signature; the chosen function takes its own words from the arguments,
 * in order, and then drives the game, prints something or checks something. A failure is an
 * exception whose text gives the reason. Type and Skip do the work of two commands and are open to
 * other callers as well, such as the monkey.
 */
#include "pilot/Commands.h"

#include <fmt/ranges.h>

#include "engine/core/Time.h"
#include "engine/render/Rendering.h"
#include "engine/ui/WidgetInput.h"
#include "engine/ui/controls/InputField.h"
#include "pilot/Game.h"
#include "pilot/Monkey.h"
#include "pilot/Screens.h"
#include "pilot/Units.h"

namespace Pilot {

using namespace Engine;

namespace {

// How long the await commands wait, in virtual time, when the script gives no MS.
constexpr int kDefaultPatienceMs = 10'000;
/// More than a century; it keeps the clock's milliseconds far from overflowing.
constexpr int64_t kLongestSkipSeconds = 4'000'000'000;

using Command = void (*)(Flight&, Arguments&);

// Searches the pairs in order and returns the value that belongs to the word. The names gathered
// on the way serve only the error, which can list them all because the search has passed every
// pair by then.
template <class T>
T Choose(std::initializer_list<std::pair<std::string_view, T>> choices, std::string_view word) {
    std::vector<std::string_view> names;
    for (const auto& [name, choice] : choices) {
        if (name == word) {
            return choice;
        }
        names.push_back(name);
    }
    throw std::runtime_error(fmt::format("unknown word \"{}\"; expected one of: {}", word, fmt::join(names, " ")));
}

Screens::Widget TakeWidget(Arguments& arguments) {
    return Screens::Require(arguments.Word("PATH"));
}

// The caller builds the condition before this body runs, so the PATH or the unit is taken from the
// arguments first and the optional MS after it. A script must give them in that order.
void Await(Flight& flight, Arguments& arguments, const std::function<bool()>& condition) {
    const int patience = arguments.CountOr(kDefaultPatienceMs, "MS");
    if (!flight.WaitUntil(condition, patience)) {
        throw std::runtime_error(fmt::format("still waiting after {} ms", patience));
    }
}

// Input

void Tap(Flight& flight, Arguments& arguments) {
    flight.Press(Screens::TouchPoint(*TakeWidget(arguments)));
}

void Hold(Flight& flight, Arguments& arguments) {
    // Found before MS is read, since the PATH comes first in the script.
    const Vec2 point = Screens::TouchPoint(*TakeWidget(arguments));
    flight.Press(point, arguments.Count("MS"));
}

void TapUnit(Flight& flight, Arguments& arguments) {
    Units::Tap(flight, Units::TakeName(arguments));
}

void DragUnit(Flight& flight, Arguments& arguments) {
    // The first name gets a variable of its own because C++ leaves open which argument of a call
    // is evaluated first. With both TakeName calls inside Carry, the carried unit and its target
    // could change places.
    const Units::Name carried = Units::TakeName(arguments);
    Units::Carry(flight, carried, Units::TakeName(arguments));
}

void RawTouch(Flight& flight, Arguments& arguments) {
    const auto phase =
        Choose<TouchPhase>({{"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}},
                           arguments.Word("down, move or up"));
    const auto x = arguments.Number<float>("X");
    const auto y = arguments.Number<float>("Y");
    // One test covers both numbers: an infinity or a NaN in either makes the sum infinite or NaN,
    // and opposite infinities add up to NaN.
    if (!std::isfinite(x + y)) {
        throw std::runtime_error("expected finite coordinates");
    }
    // Scripts count y from the top, the flight from the bottom: on a screen 720 pixels high, 100
    // becomes 620. The finger is 0 when the script names none.
    flight.Touch(phase, {x, Screen::Size().y - y}, arguments.CountOr(0, "FINGER"));
}

void TypeText(Flight& flight, Arguments& arguments) {
    Type(flight, arguments.Rest());
}

void Back(Flight& flight, Arguments& /*arguments*/) {
    flight.Send(Input::KeyEvent{Key::Back});
}

void Monkey(Flight& flight, Arguments& arguments) {
    RunMonkey(flight, arguments.Count("N"));
}

// Time

void Wait(Flight& flight, Arguments& arguments) {
    flight.Wait(arguments.Count("MS"));
}

void SkipClock(Flight& flight, Arguments& arguments) {
    const auto seconds = arguments.Number<int64_t>("SECONDS");
    // Both limits are themselves allowed, and a negative number turns the clock back.
    if (seconds < -kLongestSkipSeconds || seconds > kLongestSkipSeconds) {
        throw std::runtime_error("that is too far");
    }
    Skip(flight, seconds);
}

void AwaitShown(Flight& flight, Arguments& arguments) {
    Await(flight, arguments, [path = arguments.Word("PATH")] { return Screens::IsShown(path); });
}

void AwaitGone(Flight& flight, Arguments& arguments) {
    Await(flight, arguments, [path = arguments.Word("PATH")] { return !Screens::IsShown(path); });
}

void AwaitUnit(Flight& flight, Arguments& arguments) {
    Await(flight, arguments, [unit = Units::TakeName(arguments)] { return Units::IsShown(unit); });
}

// Looking

void Expect(Flight& /*flight*/, Arguments& arguments) {
    const std::string text = Screens::TextOf(*TakeWidget(arguments));
    // The widget took the first word, so the rest is the wanted text. It is compared as a whole; a
    // part of the text does not pass.
    if (text != arguments.Rest()) {
        throw std::runtime_error(fmt::format("the text is \"{}\"", text));
    }
}

void ExpectFight(Flight& /*flight*/, Arguments& arguments) {
    // Each word is paired with itself, so Choose only checks that the state is a known one. A
    // misspelt state is then reported as an unknown word and not as a fight in the wrong state.
    const auto wanted = Choose<std::string_view>(
        {{"none", "none"}, {"running", "running"}, {"won", "won"}, {"lost", "lost"}}, arguments.Word("a state"));
    if (Game::FightState() != wanted) {
        throw std::runtime_error("the fight is " + Game::FightAsJson());
    }
}

void ExpectLog(Flight& flight, Arguments& arguments) {
    const std::string text = arguments.Rest();
    // An empty text is found in every line, so the check would pass as soon as anything at all had
    // been logged.
    if (text.empty()) {
        throw std::runtime_error("expected a TEXT");
    }
    // The question empties the kept lines, whatever the answer. A second expect-log therefore sees
    // only what was logged after this one.
    if (!flight.WasLogged(text)) {
        throw std::runtime_error("no such line was logged");
    }
}

void Shot(Flight& /*flight*/, Arguments& arguments) {
    const std::filesystem::path file = arguments.Word("FILE");
    const Bitmap picture = Rendering::Screenshot();
    // A bare file name has no parent, and so no folder to make.
    if (file.has_parent_path()) {
        create_directories(file.parent_path());
    }
    picture.SavePng(file);
}

void PrintScreens(Flight& flight, Arguments& /*arguments*/) {
    std::vector<std::string> names;
    for (const Screens::Widget& screen : Screens::Visible()) {
        names.push_back(screen->name);
    }
    flight.Print(fmt::to_string(fmt::join(names, " ")));
}

void PrintPlayer(Flight& flight, Arguments& /*arguments*/) {
    flight.Print(Game::SaveText());
}

void PrintUnits(Flight& flight, Arguments& /*arguments*/) {
    flight.Print(Game::UnitsAsJson());
}

void PrintText(Flight& flight, Arguments& arguments) {
    flight.Print(Screens::TextOf(*TakeWidget(arguments)));
}

void PrintTree(Flight& flight, Arguments& arguments) {
    for (const std::string& line : Screens::Tree(*TakeWidget(arguments))) {
        flight.Print(line);
    }
}

void PrintFight(Flight& flight, Arguments& /*arguments*/) {
    flight.Print(Game::FightAsJson());
}

void PrintMusic(Flight& flight, Arguments& /*arguments*/) {
    for (const std::string& line : Game::Playing()) {
        flight.Print(line);
    }
}

void Print(Flight& flight, Arguments& arguments) {
    // A second table, below that of RunCommand. The chosen function takes the words that are left,
    // such as the PATH for text and tree.
    const auto print = Choose<Command>({{"fight", PrintFight},
                                        {"music", PrintMusic},
                                        {"screens", PrintScreens},
                                        {"player", PrintPlayer},
                                        {"text", PrintText},
                                        {"tree", PrintTree},
                                        {"units", PrintUnits}},
                                       arguments.Word("what to print"));
    print(flight, arguments);
}

}  // namespace

void RunCommand(Flight& flight, std::string_view name, Arguments& arguments) {
    const auto command = Choose<Command>(
        {
            {"tap", Tap},
            {"hold", Hold},
            {"tap-unit", TapUnit},
            {"drag-unit", DragUnit},
            {"touch", RawTouch},
            {"type", TypeText},
            {"back", Back},
            {"wait", Wait},
            {"skip", SkipClock},
            {"await", AwaitShown},
            {"await-gone", AwaitGone},
            {"await-unit", AwaitUnit},
            {"expect", Expect},
            {"expect-fight", ExpectFight},
            {"expect-log", ExpectLog},
            {"print", Print},
            {"shot", Shot},
            {"monkey", Monkey},
        },
        name);
    command(flight, arguments);
    // Comes last because each command takes a different number of words; only now is it settled
    // which are left over.
    arguments.End();
}

void Type(Flight& flight, const std::string& text) {
    const Screens::Widget focused = WidgetInput::Focused();
    // Null when nothing has the focus or when the focused widget is no input field; the next test
    // catches both.
    const Handle<InputField> field = focused ? focused->GetComponent<InputField>() : nullptr;
    if (!field || !field->IsEditing()) {
        throw std::runtime_error("no field has the focus; tap one first");
    }

    // There are never more characters than bytes.
    Input::Push(Input::KeyEvent{Key::End});
    // Enough for any text: "小鸡" has two characters in six bytes, so six Backspaces are queued and
    // the last four find nothing to delete. The length is read once, before any of these keys has
    // been handled.
    for (size_t left = field->GetText().size(); left > 0; --left) {
        Input::Push(Input::KeyEvent{Key::Backspace});
    }
    // Only this event goes through Send, so no tick runs between the deletion and the new text.
    flight.Send(Input::TextEvent{text});
}

void Skip(Flight& flight, int64_t seconds) {
    // The clock takes milliseconds: 45 seconds become 45,000. The tick that follows lets the game
    // meet the new time before the next command.
    Time::ShiftDeviceClock(std::chrono::milliseconds(std::chrono::seconds(seconds)).count());
    flight.Tick();
}

}  // namespace Pilot
