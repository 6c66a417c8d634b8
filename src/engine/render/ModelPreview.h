#pragma once

#include "engine/render/Camera.h"

namespace Engine {

/// Takes a still picture of one model, alone, framed so that all of it shows.
struct ModelPreview {
    Handle<Camera> camera;  ///< Moved and used when set; otherwise a default camera serves.
    Color background{0, 0, 0, 0};
    bool orthographic = true;
    Vec3 viewDirection = glm::normalize(Vec3(-1));  ///< In the space of the model's parent.
    Vec3 upDirection = kUp;
    Vec2 panOffset{0};    ///< Moves the model in the picture, in halves of the picture's size.
    float zoomLevel = 0;  ///< Each step of 1 doubles the model's size.

    /// The model may be hidden, and is left as it was. Without a GL context the picture is blank.
    Ref<RenderTexture> Render(GameObject& model, int width, int height) const;
};

}  // namespace Engine
