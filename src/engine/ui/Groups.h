#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Motion.h"

namespace Engine {

/// Fades a widget and all below it as one, and can let touches pass through them.
class CanvasGroup final : public Component, public Flourish {
public:
    float alpha = 1;
    bool blocksTouches = true;

    Look CurrentLook() const override { return {.alpha = alpha}; }

    void Describe(Fields& fields) override {
        fields("alpha", alpha);
        fields("blocksTouches", blocksTouches);
    }
};

/// What lies below this widget is neither drawn nor touched outside its rectangle. For screen canvases.
///
/// Below a mask, keep a widget's content within its larger side of its box: a widget out of sight and further away
/// than that is skipped with everything below it, so that a long list walks only the rows near the part that shows.
class Mask final : public Component {};

}  // namespace Engine
