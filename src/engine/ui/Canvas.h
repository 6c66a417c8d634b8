#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CanvasSurface.h"
#include "engine/ui/layout/Insets.h"

namespace Engine {

class Painter;

/// The root of a tree of widgets, which it draws in the order of the hierarchy.
///
/// A screen canvas scales its own object so that world units below it are screen pixels from the bottom left, and its
/// rectangle is the safe column in the middle of the screen. A world canvas lies in its object's x-y plane and takes no
/// touches. A canvas below another is just a part of that one.
class Canvas final : public CanvasSurface {
public:
    int sortingOrder = 0;

    /// Turns its world points into screen points. For a screen canvas the two are the same, so it may be empty.
    Handle<Camera> worldCamera;

    /// The active screen canvases, the lowest first.
    static std::vector<Handle<Canvas>> OnScreen();

    bool IsOnScreen() const { return GetSpace() == Space::Screen; }

    /// Sets the scale and the rectangle of a screen canvas.
    void FitToScreen() const;

    /// Lays out the whole canvas, and remembers for which tick and screen size it did. The runtime does this at the end
    /// of every tick for the screen canvases.
    void LayOut();

    Space GetSpace() const override;
    int SortingOrder() const override { return sortingOrder; }
    bool HidesEverythingBelow() const override { return opaque_; }
    void Draw(const View& view) override;
    void Describe(Fields& fields) override;

private:
    /// What a widget takes over from those above it while it is drawn.
    struct Inherited {
        Mat4 toWorld{1};
        float alpha = 1;
        std::optional<Rect> clip;
    };

    void OnEnable() override;
    void DrawWidget(const GameObject& object, Inherited inherited, Painter& painter, const View& view) const;

    struct Stamp {
        int64_t tick = -1;
        Vec2 screen{0};
        bool operator==(const Stamp&) const = default;
    };
    static Stamp Now();

    Stamp laidOutFor_;
    bool inWorld_ = false;
    bool opaque_ = false;
    Vec2 referenceSize_{1080, 1920};  ///< The column is this wide, and at least this high.
    Insets safeArea_;
};

}  // namespace Engine
