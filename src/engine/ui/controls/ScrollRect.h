#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Moves its content under a finger or the wheel, coasts after a flick and springs back from beyond the ends.
/// The content is a child that sits at the top, or at the left when it scrolls sideways; a `Mask` does the clipping.
/// Disabling the component freezes the list.
class ScrollRect final : public Behaviour, public DragHandler, public WheelHandler {
public:
    Handle<RectTransform> content;
    bool horizontal = false;  ///< Sideways in place of up and down.
    bool inertia = true;

    /// The content has moved, for whatever reason; with the new `NormalizedPosition`.
    Signal<Vec2> onValueChanged;

    /// From (0, 0) with the bottom left of the content in view to (1, 1) with its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToStart() { SetNormalizedPosition({0, 1}); }
    /// Scrolls so that `item`, which lies below the content, is as near the middle as it can be.
    void ScrollTo(const GameObject& item);

    bool IsDragging() const { return finger_.has_value(); }
    void StopMovement() { velocity_ = 0; }

    void OnPossibleDrag(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
    void OnDisable() override;

    int Axis() const { return horizontal ? 0 : 1; }
    /// Turns a movement of the content along its axis into one of the distance, and back.
    float Direction() const { return horizontal ? -1 : 1; }

    /// Canvas units scrolled from the start; from 0 to `Range` while at rest.
    float Distance() const;
    void SetDistance(float distance);
    float Range() const;
    void JumpTo(float distance);
    void Coast();

    std::optional<int> finger_;
    float velocity_ = 0;
    float lastDistance_ = 0;
};

}  // namespace Engine
