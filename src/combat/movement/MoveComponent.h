#pragma once

#include "combat/combatant/CombatTypes.h"
#include "engine/navigation/PathAgent.h"

namespace Fraymo::Combat {

/// Steers the path agent of a combatant's model towards the combatant's target, and steps it while it may move. While
/// it stands it makes room for others who stand on it. Something that holds it keeps it from both.
class MoveComponent final : public CombatantComponent {
public:
    /// Takes the speed from the attribute, once. Throws for a model without a path agent.
    void Setup();
    void Update() override;

    /// Does nothing while something holds the body.
    void EnableMove();
    /// Also undoes any `Squeeze`.
    void DisableMove();
    bool IsMoving() const { return aiPath_ && aiPath_->canMove; }

    /// Path following and avoidance are off while something else moves the model.
    void EnableRvo() { SwitchRvo(true); }
    void DisableRvo() { SwitchRvo(false); }

    /// While something keeps the body where it is or moves it along the ground (a status that holds it still, a
    /// push), it neither walks nor makes room, and those who stand by it make all of it. It is held until each `Hold`
    /// is ended by one `Release`, so one of two holds that ends first lets it go no sooner than the other.
    void Hold();
    void Release();

    /// Makes the body thinner as it reaches for its target, and more insistent in the crowd, so that it gets through.
    void Squeeze(float radiusLoss, float priorityGain);
    void Relax();

    bool IsHeld() const { return holds_ > 0; }
    Engine::PathAgent& Agent() const { return *aiPath_; }

private:
    void SwitchRvo(bool on);
    void Anchor();

    Handle<Engine::PathAgent> aiPath_;
    Handle<Engine::AvoidanceAgent> rvo_;
    float initRadius_ = 0;
    int holds_ = 0;
};

}  // namespace Fraymo::Combat
