#pragma once

#include "combat/action/ActionExecution.h"
#include "combat/movement/Displacement.h"

namespace Fraymo::Combat {

/// Its fallen creator flies off the field and is then hidden.
class FlyAction final : public ActionExecution {
public:
    /// Starts the flight and ends.
    void ApplyFly();

    float Duration = 0;  ///< Seconds.
    float Height = 5;
    float Factor = 0.5f;  ///< 0.5 puts the top of the arc halfway.
    Vec3 TargetPos{0};
};

class FlyActionAbility final : public ActionAbility<FlyAction> {};

class FlyComponent final : public ArcComponent {
public:
    void Begin(const FlyAction& action);
    void Update() override;
};

}  // namespace Fraymo::Combat
