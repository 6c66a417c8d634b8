#pragma once

#include "combat/action/ActionExecution.h"
#include "combat/movement/Displacement.h"

namespace Fraymo::Combat {

/// Throws its own living creator through the air.
class HitFlyAction final : public ActionExecution {
public:
    /// Starts the flight and ends.
    void ApplyHitFly();

    Vec3 TargetPos{0};
    float Time = 0.5f;  ///< Seconds.
    float Height = 1.5f;
};

class HitFlyActionAbility final : public ActionAbility<HitFlyAction> {};

class HitFlyComponent final : public ArcComponent {
public:
    void Begin(const HitFlyAction& action);
    void Update() override;

private:
    float triggerDist_ = 0;
};

}  // namespace Fraymo::Combat
