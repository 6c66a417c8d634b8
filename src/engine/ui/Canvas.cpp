#include "engine/ui/Canvas.h"

#include <glm/gtx/transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Groups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// How far a widget may draw outside its rectangle, in canvas units: an outline, or a line of text in a low box.
constexpr float kOverhang = 64;

Mat4 LocalMatrix(const GameObject& object) {
    return glm::translate(object.LocalPosition()) * glm::mat4_cast(object.LocalRotation()) *
           glm::scale(object.LocalScale());
}

/// All flourishes of an object together.
Flourish::Look LookOf(const GameObject& object) {
    Flourish::Look sum;
    for (const Ref<Component>& component : object.ComponentList()) {
        if (const auto* flourish = component->As<Flourish>(); flourish && component->IsActive()) {
            const Flourish::Look look = flourish->CurrentLook();
            sum = {sum.offset + look.offset, sum.scale * look.scale, sum.degrees + look.degrees, sum.alpha * look.alpha,
                   sum.childOffset + look.childOffset};
        }
    }
    return sum;
}

Mat4 MatrixOf(const Flourish::Look& look, Vec2 middle) {
    return glm::translate(Vec3(middle + look.offset, 0)) * glm::rotate(glm::radians(look.degrees), kForward) *
           glm::scale(Vec3(look.scale)) * glm::translate(Vec3(-middle, 0));
}

Rect ToScreen(const Rect& rect, float margin, const Mat4& toWorld) {
    const Bounds world = Bounds{Vec3(rect.min - margin, 0), Vec3(rect.max + margin, 0)}.Transformed(toWorld);
    return {world.min, world.max};
}

/// Below a mask, a widget this far outside it is taken to have nothing in sight below it either (see `Mask`). Far means
/// more than the widget's own size, for content may reach out of its box. A widget without a size of its own may hold
/// children anywhere, and is never taken to be far.
bool FarOutOfSight(const Rect& rect, const Rect& clip, const Mat4& toWorld) {
    const Vec2 size = rect.Size();
    return size.x > 0 && size.y > 0 &&
           clip.Intersection(ToScreen(rect, std::max(size.x, size.y) + kOverhang, toWorld)).IsEmpty();
}

}  // namespace

std::vector<Handle<Canvas>> Canvas::OnScreen() {
    std::vector<Handle<Canvas>> canvases;
    for (CanvasSurface* surface : InDrawingOrder(Space::Screen)) {
        if (auto* canvas = dynamic_cast<Canvas*>(surface)) {
            canvases.emplace_back(canvas);
        }
    }
    return canvases;
}

CanvasSurface::Space Canvas::GetSpace() const {
    if (const Handle<GameObject> parent = Owner().Parent(); parent && parent->GetComponentInParent<Canvas>()) {
        return Space::Parent;
    }
    return inWorld_ ? Space::World : Space::Screen;
}

void Canvas::OnEnable() {
    CanvasSurface::OnEnable();
    // Code that opens a screen may measure any of its widgets at once.
    Layout::Rebuild(Owner(), Layout::Scope::HiddenToo);
}

void Canvas::FitToScreen() const {
    const Vec2 ratio = Screen::Size() / referenceSize_;
    const float scale = std::min(ratio.x, ratio.y);
    const Vec2 half(referenceSize_.x / 2, Screen::Size().y / scale / 2);
    const Rect safe = safeArea_.Shrink({-half, half});

    const Vec3 position(Screen::Size() * 0.5f + safe.Center() * scale, 0);
    if (Owner().LocalPosition() != position || Owner().LocalScale() != Vec3(scale)) {
        Owner().SetLocalPose(position, kNoRotation, Vec3(scale));
    }
    if (RectTransform* rect = Owner().FindComponent<RectTransform>()) {
        rect->Resize(safe.Size());
    }
}

Canvas::Stamp Canvas::Now() {
    return {Time::FrameCount(), Screen::Size()};
}

void Canvas::LayOut() {
    Layout::Rebuild(Owner());
    laidOutFor_ = Now();
}

void Canvas::Draw(const View& view) {
    // A world canvas is laid out only here. A screen canvas was laid out at the end of the tick, unless the window has
    // changed its size since, or it was opened after that. So what code changes between a tick and the picture shows
    // from the next tick on, or at once after `Layout::Rebuild`.
    if (inWorld_ || laidOutFor_ != Now()) {
        LayOut();
    }

    Painter painter(view);
    const Handle<GameObject> parent = Owner().Parent();
    DrawWidget(Owner(), {.toWorld = parent ? parent->WorldMatrix() : Mat4(1)}, painter, view);
    painter.Flush();
}

void Canvas::DrawWidget(const GameObject& object, Inherited inherited, Painter& painter, const View& view) const {
    const RectTransform* transform = object.FindComponent<RectTransform>();
    const Rect rect = transform != nullptr ? transform->PlacedRect() : Rect{};
    const Flourish::Look look = LookOf(object);
    inherited.toWorld = inherited.toWorld * LocalMatrix(object) * MatrixOf(look, rect.Center());
    inherited.alpha *= look.alpha;
    if (inherited.alpha <= 0) {
        return;
    }

    const bool inSight =
        !inherited.clip || !inherited.clip->Intersection(ToScreen(rect, kOverhang, inherited.toWorld)).IsEmpty();
    if (!inSight && FarOutOfSight(rect, *inherited.clip, inherited.toWorld)) {
        return;
    }
    for (const Ref<Component>& component : object.ComponentList()) {
        if (const auto* graphic = component->As<Graphic>(); graphic && inSight && graphic->IsActive()) {
            painter.SetClip(inherited.clip);
            painter.SetPlacement(inherited.toWorld, inherited.alpha);
            graphic->Paint(painter, rect);
        }
    }
    if (!inWorld_ && object.FindComponent<Renderer>() != nullptr) {
        painter.Flush();
        DrawRenderersOf(object, view);
    }

    if (const Mask* mask = object.FindComponent<Mask>(); mask != nullptr && mask->IsActive() && !inWorld_) {
        const Rect own = ToScreen(rect, 0, inherited.toWorld);
        inherited.clip = inherited.clip ? inherited.clip->Intersection(own) : own;
    }
    inherited.toWorld = glm::translate(inherited.toWorld, Vec3(look.childOffset, 0));
    for (const Ref<GameObject>& child : object.ChildList()) {
        if (child->IsActiveSelf()) {
            DrawWidget(*child, inherited, painter, view);
        }
    }
}

void Canvas::Describe(Fields& fields) {
    fields("world", inWorld_);
    fields("sortingOrder", sortingOrder);
    fields("opaque", opaque_);
    fields("referenceSize", referenceSize_);
    fields("safeArea", safeArea_);
}

}  // namespace Engine
