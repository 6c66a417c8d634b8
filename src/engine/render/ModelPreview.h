#pragma once

#include "engine/render/Camera.h"

namespace Engine {

/// Takes a still picture of one model, alone, framed so that all of it shows.
struct ModelPreview {
    Handle<Camera> camera;  ///< Lends its field of view and filter; without it the defaults serve.
    Color background{0, 0, 0, 0};
    bool orthographic = true;
    Vec3 viewDirection = glm::normalize(Vec3(-1));  ///< In the space of the model's parent.
    Vec3 upDirection = kUp;
    Vec2 panOffset{0};    ///< Moves the model in the picture, in halves of the picture's size.
    float zoomLevel = 0;  ///< Each step of 1 doubles the model's size.

    /// Shows the model as it is now; it may be hidden, and may be destroyed afterwards. The drawing itself waits until
    /// the picture is looked at, so a long list pays only for the cells in sight.
    Ref<RenderTexture> Render(const GameObject& model, int width, int height) const;
};

}  // namespace Engine
