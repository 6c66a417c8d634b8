#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// The two lights of the toon look.
struct Lighting {
    Vec3 toKey{0, 1, 0};  ///< Towards the key light.
    Vec3 keyColor{0};     ///< Of what it lights fully.
    float keyIntensity = 0;
    Vec3 toBounce{0, -1, 0};
    Vec3 bounceColor{0};  ///< Added where it falls.
    Color shadowColor;    ///< Of the blobs.

    /// The height at which blobs lie. Without it each lies at the feet of its object.
    std::optional<float> groundHeight;

    /// From the world into the shadow map, when there is one.
    std::optional<Mat4> shadowMatrix;

    /// The rig that travels with a camera of this rotation, for models shown in screens.
    static Lighting Studio(const Quat& cameraRotation);
};

/// How one camera, or the screen, sees the world during one picture.
struct View {
    Mat4 viewProjection{1};
    Vec3 eye{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    bool orthographic = false;
    int width = 0;  ///< Of the target, in pixels.
    int height = 0;
    bool closeUp = false;  ///< Asks for thin outlines and lighting by the pixel.
    bool fineMeshes = false;
    Lighting lighting;

    /// The view of the screen canvases: world units are pixels, with the origin at the bottom left.
    static View OfScreen(int width, int height);

    /// False only when the box is certainly out of sight.
    bool Sees(const Bounds& box) const;

    float DepthOf(const Vec3& point) const { return glm::dot(point - eye, forward); }
};

}  // namespace Engine
