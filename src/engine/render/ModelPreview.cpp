/*
 * Copies a model and a camera, then gives the picture a painter that frames and draws the copies
 * when it is called. The framing measures the model's vertices along the camera's axes and derives
 * the camera's size, distance and clipping planes from that box. Since the painter owns all it
 * needs, the picture outlives both the settings and the original model.
 */
#include "engine/render/ModelPreview.h"

#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {

/// The share of the picture that the model fills at zoom level 0.
constexpr float kFill = 0.94f;

/// The box around the model's vertices along the axes of `rotation`.
Bounds MeasureAlong(const std::vector<Renderer*>& renderers, Quat rotation) {
    const Quat toAxes = glm::inverse(rotation);
    std::optional<Bounds> bounds;
    for (Renderer* renderer : renderers) {
        if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer)) {
            for (const Vec3& vertex : meshRenderer->WorldVertices()) {
                const Bounds point{toAxes * vertex, toAxes * vertex};
                bounds = bounds ? bounds->Union(point) : point;
            }
        }
    }
    // A model without vertices gets a box around the origin, so that Frame still has a size to
    // work with.
    return bounds.value_or(Bounds::Around({}, Vec3(1)));
}

/// Blobs and particles are left out: they would be cut off at the frame.
void CollectMeshes(const GameObject& object, std::vector<Renderer*>& renderers) {
    if (auto* renderer = object.FindComponent<MeshRenderer>(); renderer != nullptr && renderer->IsEnabled()) {
        renderers.push_back(renderer);
    }
    // Only the children's own flags are tested. The root's is not, which lets a hidden model be
    // shown.
    for (const Ref<GameObject>& child : object.ChildList()) {
        if (child->IsActiveSelf()) {
            CollectMeshes(*child, renderers);
        }
    }
}

void Frame(Camera& camera, const ModelPreview& settings, const std::vector<Renderer*>& renderers, float aspect) {
    const Quat rotation = LookRotation(settings.viewDirection, settings.upDirection);
    const Bounds box = MeasureAlong(renderers, rotation);
    const Vec3 extents = box.Extents();
    // The larger need wins, height or width. Extents of 2 across and 1 up at an aspect of 2 need 1
    // either way; that becomes about 1.06 with the margin, and half of it at zoom level 1.
    const float halfHeight = std::max(extents.y, extents.x / aspect) / kFill / std::exp2(settings.zoomLevel);
    // Fits the height at the front of the box, not at its centre, because perspective makes the
    // nearest part look largest.
    const float distance = halfHeight / std::tan(glm::radians(camera.fieldOfView) / 2) + extents.z;
    const Vec2 pan = settings.panOffset * Vec2(aspect, 1) * halfHeight;

    // Moving the camera against the pan moves the model with it. The position is worked out along
    // the view's axes and then turned back into the world.
    camera.Owner().SetLocalPose(rotation * (box.Center() - Vec3(pan, distance)), rotation, Vec3(1));
    camera.projection = settings.orthographic ? Camera::Projection::Orthographic : Camera::Projection::Perspective;
    camera.orthographicSize = halfHeight;
    camera.designAspect = 0;
    // Both planes follow the box: the near one halfway to its front, the far one at twice the
    // distance of its back.
    camera.nearPlane = (distance - extents.z) / 2;
    camera.farPlane = (distance + extents.z) * 2;
    camera.background = settings.background;
}

}  // namespace

Ref<RenderTexture> ModelPreview::Render(const GameObject& model, int width, int height) const {
    // The copies stay outside the scene, where nothing moves or hides them.
    const Ref<GameObject> sitter = model.Clone();
    const Ref<GameObject> tripod = camera ? camera->Owner().Clone() : GameObject::CreateOutsideScene("Preview Camera");

    auto picture = MakeRef<RenderTexture>(width, height);
    // Everything is captured by value, since the painter runs after this call has returned. The
    // two Refs keep the copies alive until then.
    const auto paint = [settings = *this, sitter, tripod](RenderTexture& texture) {
        std::vector<Renderer*> renderers;
        CollectMeshes(*sitter, renderers);
        Camera& lens = *tripod->GetOrAddComponent<Camera>();
        Frame(lens, settings, renderers, static_cast<float>(texture.Width()) / static_cast<float>(texture.Height()));
        lens.RenderInto(texture, renderers);
    };
    picture->SetPainter(paint, RenderTexture::Subject::Still);
    return picture;
}

}  // namespace Engine
