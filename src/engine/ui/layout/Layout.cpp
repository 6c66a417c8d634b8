/*
 * Lays out a widget tree from the top down. `Rebuild` climbs to the root, settles its size, and
 * then `ArrangeChildren` places each level before going deeper, because children are placed within
 * the rectangle their parent has just received.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::Layout {
namespace {

void ArrangeChildren(const GameObject& object, const RectTransform* rect, Scope scope) {
    if (object.ChildCount() == 0) {
        return;
    }
    // An object without a `RectTransform` gives its children an empty area.
    const Rect area = rect != nullptr ? rect->PlacedRect() : Rect{};
    const LayoutGroup* group = object.FindComponent<LayoutGroup>();
    if (group != nullptr) {
        group->Arrange(area);
    }

    for (const Ref<GameObject>& child : object.ChildList()) {
        // Skips the whole subtree, so what lies below a hidden object keeps its old places.
        if (!child->IsActiveSelf() && scope == Scope::Shown) {
            continue;
        }
        RectTransform* childRect = child->FindComponent<RectTransform>();
        // Children that the group includes were placed by `Arrange`; placing them again here would
        // undo that.
        if (childRect != nullptr && (group == nullptr || !LayoutGroup::Includes(*childRect))) {
            childRect->PlaceIn(area);
        }
        ArrangeChildren(*child, childRect, scope);
    }
}

/// The canvas above `widget`, or else its topmost ancestor that is a widget.
GameObject& RootOf(GameObject& widget) {
    if (const Handle<Canvas> canvas = widget.GetComponentInParent<Canvas>()) {
        return canvas->Owner();
    }
    const Handle<GameObject> parent = widget.Parent();
    return parent && parent->GetComponent<RectTransform>() ? RootOf(*parent) : widget;
}

}  // namespace

void Rebuild(GameObject& widget, Scope scope) {
    GameObject& root = RootOf(widget);
    RectTransform* rect = root.FindComponent<RectTransform>();
    if (const Canvas* canvas = root.FindComponent<Canvas>(); canvas != nullptr && canvas->IsOnScreen()) {
        canvas->FitToScreen();
    } else if (rect != nullptr) {
        // The width is settled first because the preferred height depends on it. A missing
        // preference counts as 0.
        const float width = rect->PreferredWidth().value_or(0);
        rect->Resize({width, rect->PreferredHeight(width).value_or(0)});
    }
    ArrangeChildren(root, rect, scope);
}

}  // namespace Engine::Layout
