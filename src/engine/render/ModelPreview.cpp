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
    return bounds.value_or(Bounds::Around({}, Vec3(1)));
}

/// Blobs and particles are left out: they would be cut off at the frame.
std::vector<Renderer*> MeshesOf(const GameObject& model) {
    std::vector<Renderer*> renderers;
    for (const Handle<MeshRenderer>& renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->IsActive()) {
            renderers.push_back(renderer.Get());
        }
    }
    return renderers;
}

void Frame(Camera& camera, const ModelPreview& settings, const std::vector<Renderer*>& renderers, float aspect) {
    const Quat rotation = LookRotation(settings.viewDirection, settings.upDirection);
    const Bounds box = MeasureAlong(renderers, rotation);
    const Vec3 extents = box.Extents();
    const float halfHeight = std::max(extents.y, extents.x / aspect) / kFill / std::exp2(settings.zoomLevel);
    const float distance = halfHeight / std::tan(glm::radians(camera.fieldOfView) / 2) + extents.z;
    const Vec2 pan = settings.panOffset * Vec2(aspect, 1) * halfHeight;

    camera.Owner().SetLocalPose(rotation * (box.Center() - Vec3(pan, distance)), rotation, Vec3(1));
    camera.projection = settings.orthographic ? Camera::Projection::Orthographic : Camera::Projection::Perspective;
    camera.orthographicSize = halfHeight;
    camera.designAspect = 0;
    camera.nearPlane = (distance - extents.z) / 2;
    camera.farPlane = (distance + extents.z) * 2;
    camera.background = settings.background;
}

/// Holds an object at the top of the scene, where no parent hides or scales it.
class Lifted {
public:
    explicit Lifted(GameObject& object) : object_(object), parent_(object.Parent()), index_(object.SiblingIndex()) {
        object_.SetParent(nullptr);
    }
    Lifted(const Lifted&) = delete;
    Lifted& operator=(const Lifted&) = delete;
    ~Lifted() {
        object_.SetParent(parent_);
        object_.SetSiblingIndex(index_);
    }

private:
    GameObject& object_;
    Handle<GameObject> parent_;
    int index_;
};

}  // namespace

Ref<RenderTexture> ModelPreview::Render(GameObject& model, int width, int height) const {
    auto picture = MakeRef<RenderTexture>(width, height);
    if (!Gpu::IsAvailable()) {
        return picture;
    }

    const Handle<Camera> lens = camera ? camera : GameObject::Create("Preview Camera")->AddComponent<Camera>();
    {
        const Lifted liftedModel(model);
        const Lifted liftedCamera(lens->Owner());
        const std::vector<Renderer*> renderers = MeshesOf(model);
        Frame(*lens, *this, renderers, static_cast<float>(width) / static_cast<float>(height));
        lens->RenderInto(*picture, renderers);
    }
    if (!camera) {
        lens->Owner().DestroyImmediate();
    }
    return picture;
}

}  // namespace Engine
