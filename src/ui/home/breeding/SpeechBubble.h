#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Insets.h"
#include "framework/Names.h"

namespace Kivo {

/// Keeps a card beside a point of the world with its pointer on that point: above it where there is room, else below.
class SpeechBubble final : public Engine::Behaviour {
public:
    void PointAt(Vec3 worldPoint);

    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override { Place(); }
    void Place() const;

    Handle<Engine::RectTransform> card_;  ///< A centred child.
    Handle<Engine::RectTransform> down_;  ///< The pointers, in the middle of the card's lower and upper edges.
    Handle<Engine::RectTransform> up_;
    Engine::Insets margins_;  ///< Of the screen, which the card keeps out of.
    float gap_ = 0;           ///< Between the point and a card above it, for what stands there.
    Vec3 target_{0};
};

}  // namespace Kivo
