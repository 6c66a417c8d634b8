#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Makes its object a round body that walkers go around, and makes the object's own `PathAgent` go around others.
/// Bodies can close until they touch. One that is disabled or hidden is in nobody's way.
///
/// The crowd reads every agent each tick, so an agent fills one cache line: its place in the crowd and whether it is
/// anchored come first, in the padding after the component's own fields.
class alignas(64) AvoidanceAgent final : public Component {
    static constexpr uint16_t kNowhere = UINT16_MAX;  // The crowd numbers its bodies in 16 bits.
    bool anchored_ = false;
    uint16_t place_ = kNowhere;

public:
    void Describe(Fields& fields) override;

    /// Notes where every body is now; the runtime calls it once a tick.
    static void UpdateCrowd();

    float radius = 0.5f;    ///< Times the object's scale.
    float priority = 0.5f;  ///< 0..1. Of two that walk, the lower gives way.

    /// An anchored body makes no room, so that those who stand by it make all of it.
    void SetAnchored(bool anchored) { anchored_ = anchored; }

private:
    friend class PathAgent;

    // What the path agent asks of the crowd, seen from above. A body that has only just appeared meets nobody.
    Vec2 Steer(Vec2 desired, Vec2 goal) const;
    Vec2 PushApart(float elbowRoom = 0) const;
    Vec2 GoRound(Vec2 desired) const;
    bool HasClearWay(Vec2 point) const;
    bool IsGoalTaken(Vec2 goal) const;
    float TouchingDistance(Vec2 goal) const;
    void Report(Vec2 position, Vec2 velocity);

    void OnEnable() override;
    void OnDisable() override;

    bool IsPlaced() const { return place_ != kNowhere; }

    Vec2 velocity_{0};  ///< Of this tick's step, if there was one.
};

}  // namespace Engine
