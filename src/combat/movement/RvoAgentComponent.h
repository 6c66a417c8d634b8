#pragma once

#include "combat/combatant/CombatTypes.h"
#include "engine/navigation/PathAgent.h"

namespace Fraymo::Combat {

/// Walks a combatant to a fixed place, around the others. It starts stopped, and a fight leaves it so: the approach to
/// a target is the `MoveComponent`'s.
class RvoAgentComponent final : public CombatantComponent {
public:
    /// Throws for a model without a path agent.
    void Setup();
    void Update() override;

    /// Sets off; it stops by itself when it is as near as it can get.
    void SetTarget(Vec3 target);

    bool IsStop = true;

private:
    Handle<Engine::PathAgent> agent_;
    Vec3 target_{0};
};

/// Has a combatant without a target stroll around the place where it stood. Needs the `RvoAgentComponent`.
class MotionComponent final : public CombatantComponent {
public:
    /// It strays up to `reach` along either axis, and rests for `restSeconds` before each stroll.
    void Setup(float reach, float restSeconds);
    void Update() override;

private:
    Vec3 origin_{0};
    float reach_ = 0;
    std::optional<GameTimer> restTimer_;
};

}  // namespace Fraymo::Combat
