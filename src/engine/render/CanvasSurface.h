#pragma once

#include "engine/render/View.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// What the renderer knows of a canvas.
///
/// Screen canvases are drawn over the camera's picture, lowest sorting order first, in `View::OfScreen`. A world canvas
/// is drawn over the models and particles, when the camera on the screen sees its layer.
class CanvasSurface : public Component {
public:
    enum class Space {
        Screen,
        World,
        Parent,  ///< It is drawn as a part of the canvas above it.
    };

    /// The active canvases of a space, lowest sorting order first.
    static std::vector<CanvasSurface*> InDrawingOrder(Space space);

    virtual Space GetSpace() const = 0;
    virtual int SortingOrder() const = 0;

    /// True for a screen canvas that fills the screen with something opaque: what is below it is then not drawn.
    virtual bool HidesEverythingBelow() const { return false; }

    /// Draws into the current target, with any state; the scissor is lifted afterwards.
    virtual void Draw(const View& view) = 0;

protected:
    void OnEnable() override { ActiveSet<CanvasSurface>::Add(*this); }
    void OnDisable() override { ActiveSet<CanvasSurface>::Remove(*this); }

    /// A screen canvas calls this for each object below it that has a `Renderer`, once the widgets before that object
    /// are drawn. It draws that object's own renderers, unless they stand on a camera's stage.
    void DrawRenderersOf(const GameObject& object, const View& view) const;
};

}  // namespace Engine
