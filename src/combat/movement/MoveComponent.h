#pragma once

#include "combat/combatant/CombatTypes.h"
#include "engine/navigation/PathAgent.h"

namespace Fraymo::Combat {

/// Steers the path agent of a combatant's model towards the combatant's target, and steps it while it may move.
class MoveComponent final : public CombatantComponent {
public:
    /// Takes the speed from the attribute, once. Throws for a model without a path agent.
    void Setup();
    void Update() override;

    void EnableMove();
    /// Also undoes any `Squeeze`.
    void DisableMove();
    bool IsMoving() const { return aiPath_ && aiPath_->canMove; }

    /// Path following and avoidance are off while something else moves the model.
    void EnableRvo() { SwitchRvo(true); }
    void DisableRvo() { SwitchRvo(false); }

    /// Makes the body thinner and more insistent, so that it gets through a crowd.
    void Squeeze(float radiusLoss, float priorityGain);
    void Relax();

    Engine::PathAgent& Agent() const { return *aiPath_; }

private:
    void SwitchRvo(bool on);

    Handle<Engine::PathAgent> aiPath_;
    Handle<Engine::AvoidanceAgent> rvo_;
    float initRadius_ = 0;
};

}  // namespace Fraymo::Combat
