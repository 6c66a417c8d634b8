#pragma once

#include <span>

#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"
#include "engine/render/passes/PostProcess.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class Renderer;

/// Looks along its object's +z and draws what it sees on the screen, or into its target texture while that is shown.
/// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    enum class Projection {
        Perspective,
        Orthographic,
        Screen,  ///< The camera of the screen canvases, whose world units are pixels. It draws nothing itself.
    };

    /// The channels that `RenderInto` writes.
    enum class Channels { All, AlphaOnly };

    static constexpr std::string_view kMainTag = "MainCamera";

    Projection projection = Projection::Perspective;
    float fieldOfView = 24;      ///< Vertical.
    float orthographicSize = 5;  ///< Half the height.
    float designAspect = 0;      ///< When set, a narrower view is widened until it shows as much across.
    float nearPlane = 1;
    float farPlane = 200;
    Color background{0, 0, 0, 0};
    LayerMask layers = LayerMask::All();
    int depth = 0;  ///< Of the cameras without a target texture, the deepest is the one on the screen.
    AntiAliasing antiAliasing;

    /// When set, the camera draws only what is below this object, close up and under a studio light, and nobody else
    /// draws that. It never draws on the screen.
    Handle<GameObject> stage;

    /// The active camera tagged `kMainTag`, if any.
    static Handle<Camera> Main();

    const Ref<RenderTexture>& TargetTexture() const { return *target_; }
    void SetTargetTexture(Ref<RenderTexture> texture);

    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// These draw at once, even when the camera is disabled, and do nothing without a GL context.
    void RenderInto(RenderTexture& texture, Channels channels = Channels::All);
    /// Draws just `renderers` for a preview, close up and under a studio light.
    void RenderInto(RenderTexture& texture, std::span<Renderer* const> renderers);
    void RenderToScreen(const Gpu::Target& screen);

    bool DrawsOnScreen() const;

    void Describe(Fields& fields) override;

private:
    // A disabled camera stays listed: it may still be asked to draw, so its stage stays its own.
    void Awake() override { ActiveSet<Camera>::Add(*this); }
    void OnDestroy() override;

    Vec2 PixelSize() const;
    Mat4 ViewProjection(Vec2 size) const;
    View MakeView(const Gpu::Target& target, bool closeUp) const;
    std::vector<Renderer*> GatherRenderers() const;
    void DrawWorldCanvases(const View& view) const;
    void Render(std::span<Renderer* const> renderers, View view, int samples, const PostProcess::Output& output);

    Transient<Ref<RenderTexture>> target_;
    Transient<PostProcess> postProcess_;
};

}  // namespace Engine
