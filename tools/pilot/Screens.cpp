/*
 * Turns slash-separated paths into live widgets, and reports what a finger or a reader would find
 * there. The first step of a path picks a screen and later steps are resolved from the object
 * reached so far, so one walk serves both the lookup that tolerates a miss and the one that
 * throws. A lookup may return a hidden object; whether it can be touched is judged separately, by
 * a check that throws the reason. Nothing is kept between calls, so an answer holds only until the
 * scene changes.
 */
#include "pilot/Screens.h"

#include <fmt/ranges.h>

#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/WidgetInput.h"
#include "engine/ui/Widgets.h"
#include "pilot/Script.h"

namespace Pilot::Screens {

using namespace Engine;

namespace {

/// The topmost visible screen of that name, else a hidden one.
Widget FindScreen(std::string_view name) {
    // The search runs from the back because the list goes from bottom to top: of two screens with
    // one name, the upper one wins.
    const std::vector<Widget> visible = Visible();
    const auto shown = std::find_if(visible.rbegin(), visible.rend(), [&](Widget each) { return each->name == name; });
    if (shown != visible.rend()) {
        return *shown;
    }
    const Widget layers = Scenes::Find("/Global/UI");
    for (const Widget& layer : layers ? layers->Children() : std::vector<Widget>{}) {
        if (const Widget screen = layer->Find(name)) {
            return screen;
        }
    }
    return nullptr;
}

/// Passes over hidden namesakes, such as the template of a list's entries.
Widget FindShownDescendant(const GameObject& object, std::string_view name) {
    // Depth first: a child that matches is taken before its own children are searched, and a
    // hidden child is skipped with all that is below it.
    for (const Ref<GameObject>& child : object.ChildList()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (const Widget found = child->name == name ? Widget(child) : FindShownDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Counts from 1 and leaves hidden children out: with A, a hidden B and C, ordinal 2 gives C. Zero
// finds nothing, because the countdown is past it at the first child.
Widget NthActiveChild(const GameObject& object, int ordinal) {
    for (const Ref<GameObject>& child : object.ChildList()) {
        if (child->IsActiveSelf() && --ordinal == 0) {
            return child;
        }
    }
    return nullptr;
}

// All three lookups run before the loop takes the first that found something. "@N" is read last,
// so an object really named "@2" goes before the count. A step such as "@x" that names no object
// throws from the number's parser, even when the caller only asked with `Find`.
Widget Step(const GameObject& from, std::string_view step) {
    const Handle<ReferenceCollector> keys = from.GetComponent<ReferenceCollector>();
    for (const Widget& found :
         {keys ? keys->GetObject(step) : nullptr, FindShownDescendant(from, step), from.FindDescendant(step)}) {
        if (found) {
            return found;
        }
    }
    return step.starts_with('@') ? NthActiveChild(from, Arguments(step.substr(1)).Number("@N")) : nullptr;
}

/// Leaves in `step` the last one that it tried.
Widget Follow(std::string_view path, std::string_view& step) {
    // For "Shop/List/@2" the calls give "Shop", "List" and "@2". At the last step there is no
    // slash, so `substr` takes all that is left, and `min` keeps the removal within the path.
    const auto takeStep = [&] {
        step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        return step;
    };
    Widget reached = FindScreen(takeStep());
    // Stops at the first miss, which leaves `step` on the name to report.
    while (reached && !path.empty()) {
        reached = Step(*reached, takeStep());
    }
    return reached;
}

// The search for a collector starts at the parent, so one on the object itself is passed over. An
// object can be listed under several keys, and a root has none.
std::vector<std::string> KeysFor(const GameObject& object) {
    std::vector<std::string> names;
    const Widget parent = object.Parent();
    if (const Handle<ReferenceCollector> keys = parent ? parent->GetComponentInParent<ReferenceCollector>() : nullptr) {
        for (const auto& [key, target] : keys->Keys()) {
            if (target == &object) {
                names.push_back(key);
            }
        }
    }
    return names;
}

std::string DescribeText(const Text& text) {
    // The debug format quotes and escapes the text, so a line break in it cannot split the
    // object's line.
    std::string description = fmt::format(" {:?}", text.GetText());
    if (text.IsActive() && text.IsTruncated()) {
        description += " CUT-OFF";
    }
    if (const std::string missing = text.MissingGlyphs(); !missing.empty()) {
        description += " MISSING-GLYPHS " + missing;
    }
    return description;
}

void AddLines(const GameObject& object, size_t depth, std::vector<std::string>& lines) {
    std::string line = std::string(2 * depth, ' ') + (object.name.empty() ? "-" : object.name);
    if (const std::vector<std::string> keys = KeysFor(object); !keys.empty()) {
        line += fmt::format(" [{}]", fmt::join(keys, " "));
    }
    if (!object.IsActiveSelf()) {
        line += " hidden";
    } else if (const Handle<RectTransform> transform = object.GetComponent<RectTransform>()) {
        const Rect rect = transform->ScreenRect();
        // Screen y grows upwards, so the top is counted from the height: at a height of 1170, a
        // `max.y` of 1100 prints 70.
        line += fmt::format(" {},{} {}x{}", RoundToInt(rect.min.x), RoundToInt(Screen::Size().y - rect.max.y),
                            RoundToInt(rect.Size().x), RoundToInt(rect.Size().y));
    }
    if (const Handle<Text> text = object.GetComponent<Text>()) {
        line += DescribeText(*text);
    }
    lines.push_back(std::move(line));

    // Children of a hidden object are listed too. Only those switched off themselves are marked,
    // so a child can print a rectangle below a hidden parent.
    for (const Ref<GameObject>& child : object.ChildList()) {
        AddLines(*child, depth + 1, lines);
    }
}

}  // namespace

std::vector<Widget> Visible() {
    std::vector<Widget> roots;
    for (const Handle<Canvas>& canvas : Canvas::OnScreen()) {
        roots.emplace_back(canvas->Owner());
    }
    return roots;
}

Widget Find(std::string_view path) {
    std::string_view step;
    return Follow(path, step);
}

Widget Require(std::string_view path) {
    std::string_view step;
    const Widget widget = Follow(path, step);
    if (!widget) {
        throw std::runtime_error(fmt::format("there is no \"{}\"", step));
    }
    return widget;
}

// Says nothing of the place on the screen or of what lies on top; `TouchPoint` checks those.
bool IsShown(std::string_view path) {
    const Widget widget = Find(path);
    return widget && widget->IsActiveInHierarchy();
}

// The widget must have a RectTransform. The checks go from hidden to off the screen to covered,
// and the first that fails gives the message.
Vec2 TouchPoint(const GameObject& widget) {
    if (!widget.IsActiveInHierarchy()) {
        throw std::runtime_error("it is hidden");
    }
    const Vec2 point = widget.GetComponent<RectTransform>()->ScreenRect().Center();
    if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) {
        throw std::runtime_error("it is off the screen");
    }
    if (!WidgetInput::Reaches(point, widget)) {
        const Widget hit = WidgetInput::HitTest(point);
        throw std::runtime_error(hit ? "it is covered: the touch would land on " + hit->Path() : "it takes no touches");
    }
    return point;
}

std::string TextOf(const GameObject& widget) {
    const std::vector<Handle<Text>> texts = widget.GetComponentsInChildren<Text>();
    if (texts.empty()) {
        throw std::runtime_error("it has no text");
    }
    const auto shown = std::ranges::find_if(texts, [](const Handle<Text>& text) { return text->IsActive(); });
    return (shown != texts.end() ? *shown : texts.front())->GetText();
}

std::vector<std::string> Tree(const GameObject& widget) {
    std::vector<std::string> lines;
    AddLines(widget, 0, lines);
    return lines;
}

}  // namespace Pilot::Screens
