/*
 * Moves the placement keys written straight on an object into its RectTransform, then does the
 * same for its children, which need to know whether their parent became a widget.
 */
#include "bake/documents/Placement.h"

namespace Bake {
namespace {

constexpr std::string_view kComponent = "RectTransform";
constexpr std::array kPlacementKeys{"left",   "right", "top", "bottom", "fill", "width", "height",
                                    "square", "x",     "y",   "pivot",  "grow", "float", "bleed"};

}  // namespace

void GatherPlacement(Value& object, bool belowWidget) {
    const std::optional<Value> stated = object.Take(kComponent);
    Value placement = stated && stated->IsMap() ? *stated : Value(Value::Map{}, object.Where());
    for (const std::string_view key : kPlacementKeys) {
        if (const std::optional<Value> value = object.Take(key)) {
            // A key on the object itself wins over the same key inside a stated RectTransform.
            placement.Set(key, *value);
        }
    }

    // Below a widget an object becomes one even without placement keys, unless it has a `position`
    // or a `template`.
    const bool staysInPlane = belowWidget && !object.Find("position") && !object.Find("template");
    const bool isWidget = stated || staysInPlane || object.Find("Canvas") || !placement.AsMap().empty();
    if (isWidget) {
        object.Set(kComponent, std::move(placement));
    }
    if (Value* children = object.Find("children")) {
        for (Value& child : children->AsList()) {
            GatherPlacement(child, isWidget);
        }
    }
}

}  // namespace Bake
