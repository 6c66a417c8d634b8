#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Makes its object a round body that walkers go around, and makes the object's own `PathAgent` go around others.
/// Bodies can close until they touch. One that is disabled or hidden is in nobody's way.
class AvoidanceAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Notes where every body is now; the runtime calls it once a tick.
    static void UpdateCrowd();

    float radius = 0.5f;    ///< Times the object's scale.
    float priority = 0.5f;  ///< 0..1. Of two that walk, the lower gives way.

private:
    friend class PathAgent;

    // What the path agent asks of the crowd, seen from above. A body that has only just appeared meets nobody.
    Vec2 Steer(Vec2 desired, Vec2 goal) const;
    Vec2 PushApart() const;
    bool IsGoalTaken(Vec2 goal) const;
    void Report(Vec2 position, Vec2 velocity);

    void OnEnable() override;
    void OnDisable() override;

    std::optional<int> place_;  ///< In the crowd.
    Vec2 velocity_{0};          ///< Of this tick's step, if there was one.
};

}  // namespace Engine
