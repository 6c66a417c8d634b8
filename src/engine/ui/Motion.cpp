/*
 * Computes each look afresh from the elapsed time and the settings, so nothing is carried from
 * frame to frame. An entrance runs from its settings to the neutral look, an exit from neutral to
 * its settings, and an idle motion repeats with its period.
 */
#include "engine/ui/Motion.h"

#include <numbers>

namespace Engine {
namespace {

// A duration of zero counts as finished at once. Negative time, as during an exit's delay, clamps
// to 0.
float Progress(float elapsed, float seconds) {
    return seconds > 0 ? Clamp01(elapsed / seconds) : 1;
}

/// With no overshoot this is a cubic ease-out.
float EaseOutBack(float progress, float overshoot) {
    // Halfway, an overshoot of 0 gives 0.875, while 2 gives 1.125, past the goal. Both end at
    // exactly 1.
    const float rest = progress - 1;
    return 1 + rest * rest * ((overshoot + 1) * rest + overshoot);
}

}  // namespace

Flourish::Look Entrance::CurrentLook() const {
    const float elapsed = Elapsed() - delay_;
    if (elapsed < 0) {
        return {.alpha = 0};
    }
    const float eased = EaseOutBack(Progress(elapsed, seconds_), overshoot_);
    // `eased` can exceed 1, which carries the offset to the other side for a moment. The opacity
    // has its own linear clock and stays within 0 to 1.
    return {.offset = offset_ * (1 - eased),
            .scale = std::lerp(scale_, 1.0f, eased),
            .alpha = Progress(elapsed, fadeSeconds_)};
}

void Entrance::Describe(Fields& fields) {
    fields("delay", delay_);
    fields("seconds", seconds_);
    fields("overshoot", overshoot_);
    fields("scale", scale_);
    fields("offset", offset_);
    fields("fadeSeconds", fadeSeconds_);
}

Flourish::Look Exit::CurrentLook() const {
    const float eased = std::pow(Progress(Elapsed() - delay_, seconds_), 2.0f);
    return {.offset = last_.offset * eased,
            .scale = std::lerp(1.0f, last_.scale, eased),
            .alpha = std::lerp(1.0f, last_.alpha, eased)};
}

void Exit::Describe(Fields& fields) {
    fields("delay", delay_);
    fields("seconds", seconds_);
    fields("offset", last_.offset);
    fields("scale", last_.scale);
    fields("alpha", last_.alpha);
}

Flourish::Look IdleMotion::CurrentLook() const {
    const float rounds = period_ > 0 ? Elapsed() / period_ : 0;
    // The swing is 0 at the start, 1 after half a period and 0 again after a whole one. The turn
    // uses `rounds` instead, so it keeps adding up.
    const float swing = (1 - std::cos(2 * std::numbers::pi_v<float> * rounds)) / 2;
    return {
        .offset = bob_ * swing, .scale = 1 + pulse_ * swing, .degrees = turn_ * rounds, .alpha = 1 - blink_ * swing};
}

void IdleMotion::Describe(Fields& fields) {
    fields("period", period_);
    fields("bob", bob_);
    fields("pulse", pulse_);
    fields("blink", blink_);
    fields("turn", turn_);
}

}  // namespace Engine
