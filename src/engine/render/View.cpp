#include "engine/render/View.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

/// How far, in pixels, a model in a screen may reach in front of and behind its canvas.
constexpr float kScreenDepth = 10000;

}  // namespace

Lighting Lighting::Studio(const Quat& cameraRotation) {
    Lighting lighting;
    lighting.toKey = cameraRotation * glm::normalize(Vec3(-0.40F, 0.63F, -0.67F));
    lighting.keyColor = {1, 0.98F, 0.94F};
    lighting.keyIntensity = 1;
    lighting.bounceColor = {0.13F, 0.09F, 0.03F};
    lighting.shadowColor = {0.48F, 0.23F, 0.31F, 1};
    return lighting;
}

View View::OfScreen(int width, int height) {
    View view;
    view.viewProjection =
        glm::orthoLH_NO(0.0F, static_cast<float>(width), 0.0F, static_cast<float>(height), -kScreenDepth, kScreenDepth);
    view.eye = {width / 2, height / 2, -kScreenDepth};
    view.orthographic = true;
    view.width = width;
    view.height = height;
    view.closeUp = true;
    view.fineMeshes = true;
    view.lighting = Lighting::Studio(kNoRotation);
    return view;
}

bool View::Sees(const Bounds& box) const {
    // The rows of the matrix give the six planes of the frustum.
    const Vec4 w = glm::row(viewProjection, 3);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {w + glm::row(viewProjection, axis), w - glm::row(viewProjection, axis)}) {
            const float reach = glm::dot(glm::abs(Vec3(plane)), box.Extents());
            if (glm::dot(plane, Vec4(box.Center(), 1)) + reach < 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Engine
