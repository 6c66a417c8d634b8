#pragma once

#include <optional>

#include "engine/render/View.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class QuadBatch;

/// The order in which a view is drawn, after the shadow map.
enum class DrawPass {
    Shadow,
    Opaque,            ///< Near to far.
    Outlines,          ///< Of what the opaque pass drew, all together, so that the shader seldom changes.
    TranslucentDepth,  ///< So that a see-through model shows only its nearest surface.
    Translucent,       ///< Far to near.
};

/// A component that shows something in the world, on a stage or among the widgets of a screen.
class Renderer : public Component {
public:
    /// The box around what it shows now; nothing when it shows nothing. Called before the draws of each view.
    virtual std::optional<Bounds> MeasureWorldBounds(const View& view) = 0;

    virtual void Draw(DrawPass pass, const View& view) = 0;

    /// Blobs are drawn together, between the opaque and the translucent passes.
    virtual void AddBlob(QuadBatch& /*blobs*/, const View& /*view*/) {}

protected:
    void OnEnable() override { ActiveSet<Renderer>::Add(*this); }
    void OnDisable() override { ActiveSet<Renderer>::Remove(*this); }
};

}  // namespace Engine
