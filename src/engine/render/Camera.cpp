/*
 * Turns a camera's settings into matrices, converts points between the world and the screen, and
 * draws the scene. Both RenderInto overloads and RenderToScreen build a View and hand it to
 * Render, which draws the shadow map, the scene and the final filter in that order. A target
 * texture calls back into its camera through a painter. The scene buffers are shared by all
 * cameras, so a borrowed one serves a single Render call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <list>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CanvasSurface.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/passes/Homes.h"
#include "engine/render/passes/ScenePass.h"

namespace Engine {
namespace {

/// Close-ups cover little of the screen and are looked at closely, so they are multisampled on every machine.
constexpr int kCloseUpSamples = 4;

/// Cameras share their scene buffers; the last few sizes are kept.
Gpu::SceneBuffer& BorrowSceneBuffer(int width, int height, int samples) {
    constexpr std::size_t kBuffersKept = 4;
    static std::list<Gpu::SceneBuffer> buffers;

    // The list runs from the latest used to the longest unused. Splicing moves a match to the
    // front without copying it, and a fifth size pushes out the buffer at the back.
    const auto found = std::ranges::find_if(buffers, [&](auto& kept) { return kept.Matches(width, height, samples); });
    if (found != buffers.end()) {
        buffers.splice(buffers.begin(), buffers, found);
    } else {
        buffers.emplace_front(width, height, samples);
    }
    if (buffers.size() > kBuffersKept) {
        buffers.pop_back();
    }
    return buffers.front();
}

// Takes a point of the clip cube back to the world; depth -1 is the near plane and 1 the far
// plane. Dividing by w undoes the perspective.
Vec3 Unproject(const Mat4& fromClip, Vec2 ndc, float depth) {
    const Vec4 point = fromClip * Vec4(ndc, depth, 1);
    return Vec3(point) / point.w;
}

}  // namespace

static EnumTable<Camera::Projection> EnumNames(Camera::Projection /*projection*/) {
    using enum Camera::Projection;
    return {{"perspective", Perspective}, {"orthographic", Orthographic}, {"screen", Screen}};
}

Handle<Camera> Camera::Main() {
    Handle<Camera> main;
    ActiveSet<Camera>::ForEach([&](Camera& camera) {
        // Disabled cameras stay in the set, so each one is tested. The first match in the set's
        // order wins.
        if (!main && camera.IsActive() && camera.Owner().tag == kMainTag) {
            main = camera;
        }
    });
    return main;
}

void Camera::Describe(Fields& fields) {
    fields("projection", projection);
    fields("fieldOfView", fieldOfView);
    fields("orthographicSize", orthographicSize);
    fields("designAspect", designAspect);
    fields("near", nearPlane);
    fields("far", farPlane);
    fields("background", background);
    fields("layers", layers);
    fields("depth", depth);
    fields("antiAliasing", antiAliasing.mode);
    fields("stage", stage);
}

// Matches Awake rather than OnEnable, which is why the camera leaves the set here and not when it
// is disabled.
void Camera::OnDestroy() {
    SetTargetTexture(nullptr);
    ActiveSet<Camera>::Remove(*this);
}

void Camera::SetTargetTexture(Ref<RenderTexture> texture) {
    // The old texture must lose its painter first, or it would go on asking this camera to draw.
    // Passing null only detaches.
    if (*target_) {
        (*target_)->SetPainter(nullptr);
    }
    *target_ = std::move(texture);
    // The painter holds a handle and tests it at each call, so a texture that outlives its camera
    // is simply not painted.
    if (*target_) {
        (*target_)->SetPainter([camera = Handle(*this)](RenderTexture& target) {
            if (camera && camera->IsActive()) {
                camera->RenderInto(target);
            }
        });
    }
}

// Projecting

Vec2 Camera::PixelSize() const {
    return *target_ ? Vec2((*target_)->Width(), (*target_)->Height()) : Screen::Size();
}

Mat4 Camera::ViewProjection(Vec2 size) const {
    const float aspect = size.x / size.y;
    // A designAspect of 0 gives a widening of 1, which changes nothing. With a designAspect of
    // 0.5625 and a view of 0.45 it is 1.25: an orthographicSize of 5 becomes 6.25 high and 6.25 *
    // 0.45 = 2.8125 across, just what the design shape would show.
    const float widening = std::max(designAspect / aspect, 1.0f);
    const Mat4 toCamera = glm::inverse(Owner().WorldMatrix());
    if (projection == Projection::Perspective) {
        // The width seen at a given distance grows with the tangent of half the angle, so the
        // tangent is widened and not the angle.
        const float angle = 2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * widening);
        return glm::perspectiveLH_NO(angle, aspect, nearPlane, farPlane) * toCamera;
    }

    const Vec2 half = Vec2(aspect, 1) * orthographicSize * widening;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * toCamera;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    if (projection == Projection::Screen) {
        return point;
    }
    const Vec4 clip = ViewProjection(PixelSize()) * Vec4(point, 1);
    // Clip positions from -1 to 1 become pixels: 0 on a width of 1080 lands on 540. The z is
    // measured in the camera's own space, since depth in clip space is not a distance.
    return {(Vec2(clip) / clip.w + 1.0f) / 2.0f * PixelSize(), Owner().InverseTransformPoint(point).z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    if (projection == Projection::Screen) {
        return point;
    }
    const Mat4 fromClip = glm::inverse(ViewProjection(PixelSize()));
    const Vec2 ndc = Vec2(point) / PixelSize() * 2.0f - 1.0f;
    // Along the line through one pixel, the distance in front of the camera grows evenly from
    // plane to plane, so a plain mix finds the point. With planes at 1 and 200, a z of 100.5 gives
    // a share of 0.5.
    const float share = (point.z - nearPlane) / (farPlane - nearPlane);
    return glm::mix(Unproject(fromClip, ndc, -1), Unproject(fromClip, ndc, 1), share);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, nearPlane});
    return {origin, Normalized(ScreenToWorldPoint({point, farPlane}) - origin)};
}

// Drawing

bool Camera::DrawsOnScreen() const {
    return IsActive() && projection != Projection::Screen && !stage && !*target_;
}

View Camera::MakeView(const Gpu::Target& target, bool closeUp) const {
    const Vec2 size(target.width, target.height);
    // Clip space is 2 wide, so half a pixel on a width of 1000 becomes 0.001. The translation is
    // applied after the projection and thus scaled by w, which shifts near and far things by the
    // same amount on the screen.
    const Vec2 jitter = postProcess_->Jitter(antiAliasing) * 2.0f / size;
    return {
        .viewProjection = glm::translate(Mat4(1), Vec3(jitter, 0)) * ViewProjection(size),
        .eye = Owner().Position(),
        .right = Owner().Right(),
        .up = Owner().Up(),
        .forward = Owner().Forward(),
        .orthographic = projection != Projection::Perspective,
        .width = target.width,
        .height = target.height,
        .closeUp = closeUp,
        .fineMeshes = closeUp,
        .lighting = closeUp ? Lighting::Studio(Owner().Rotation()) : Light::OfWorld(),
    };
}

std::vector<Renderer*> Camera::GatherRenderers() const {
    const Homes homes;
    std::vector<Renderer*> renderers;
    ActiveSet<Renderer>::ForEach([&](Renderer& renderer) {
        // Both tests must pass: the layer mask, and whether the object belongs to this camera's
        // stage.
        if (layers.Contains(renderer.Owner().layer) && homes.Belongs(renderer.Owner(), stage)) {
            renderers.push_back(&renderer);
        }
    });
    return renderers;
}

void Camera::RenderInto(RenderTexture& texture, Channels channels) {
    if (Gpu::IsAvailable()) {
        const Gpu::Target target = texture.GetTarget();
        const bool closeUp = static_cast<bool>(stage);
        Render(GatherRenderers(), MakeView(target, closeUp), closeUp ? kCloseUpSamples : 0,
               {.target = target, .topRowFirst = true, .alphaOnly = channels == Channels::AlphaOnly});
    }
}

void Camera::RenderInto(RenderTexture& texture, std::span<Renderer* const> renderers) {
    if (Gpu::IsAvailable()) {
        const Gpu::Target target = texture.GetTarget();
        View view = MakeView(target, true);
        // Replaces what MakeView chose for close-ups, so a machine without fine previews gets
        // neither the fine meshes nor the multisampling.
        view.fineMeshes = Quality::Current().finePreviews;
        Render(renderers, view, Quality::Current().finePreviews ? kCloseUpSamples : 0,
               {.target = target, .topRowFirst = true});
    }
}

void Camera::RenderToScreen(const Gpu::Target& screen) {
    const View view = MakeView(screen, false);
    Render(GatherRenderers(), view, Quality::Current().multisamples, {.target = screen});

    // After the filter, which would only blur their text.
    screen.Bind();
    // Depth left by the scene would let models hide a world canvas that stands behind them.
    Gpu::ClearDepth();
    DrawWorldCanvases(view);
}

void Camera::Render(std::span<Renderer* const> renderers, View view, int samples, const PostProcess::Output& output) {
    const Gpu::Target previous = Gpu::Target::Current();
    if (Quality::Current().shadowMap && !view.closeUp && view.lighting.keyIntensity > 0) {
        ScenePass::DrawShadowMap(renderers, view);
    }

    // The scene may go straight to the target only when nothing has to be flipped, resolved or
    // filtered. alphaOnly needs no test, since it is set only together with topRowFirst.
    const bool direct = !output.topRowFirst && samples == 0 && antiAliasing.mode == AntiAliasingMode::None;
    Gpu::SceneBuffer* buffer = direct ? nullptr : &BorrowSceneBuffer(view.width, view.height, samples);
    (direct ? output.target : buffer->GetTarget()).Bind();
    // A texture keeps the background's alpha, so its picture can be see-through; the screen is
    // made opaque.
    Gpu::Clear(output.topRowFirst ? background : background.WithAlpha(1));
    ScenePass::Draw(renderers, view);
    if (!direct) {
        postProcess_->Apply(*buffer, antiAliasing, output);
    }
    // Whoever asked for the picture may be in the middle of drawing elsewhere and gets its target
    // back.
    previous.Bind();
}

void Camera::DrawWorldCanvases(const View& view) const {
    for (CanvasSurface* canvas : CanvasSurface::InDrawingOrder(CanvasSurface::Space::World)) {
        if (layers.Contains(canvas->Owner().layer)) {
            canvas->Draw(view);
            // A canvas may leave its scissor set, which would clip the next one.
            Gpu::SetScissor(std::nullopt);
        }
    }
}

}  // namespace Engine
