#pragma once

#include "combat/combatant/CombatEntity.h"
#include "engine/tween/Tween.h"

namespace Fraymo::Combat {

/// Moves a combatant by force. It is added the first time that happens and stays; beginning again restarts it.
class DisplacementComponent : public CombatantComponent {
public:
    enum class State { None, Ready, Running, Stop };

    bool IsRunning() const { return state_ == State::Running; }
    bool IsStop() const { return state_ == State::Stop; }

protected:
    /// Stops the combatant's walk and starts the clock.
    void Start(float seconds);
    /// Advances the clock by the frame; true when the time is up.
    bool TimeIsUp();

    /// While the combatant is not its own master it neither follows paths nor is in anybody's way.
    void TakeControl() const;
    void ReturnControl() const;

    State state_ = State::None;

private:
    float timer_ = 0;
    float duration_ = 0;
};

/// A displacement through the air.
class ArcComponent : public DisplacementComponent {
public:
    void OnDestroy() override { StopArc(); }

protected:
    struct Arc {
        Vec3 to{0};
        float seconds = 0;
        float height = 0;     ///< Of the control point; the curve rises half as high.
        float factor = 0.5f;  ///< The control point is above (start + end) times this.
        Engine::PathFacing facing = Engine::PathFacing::Unchanged;
    };

    /// Takes control and sends the model on its way.
    Engine::Tween& Launch(const Arc& arc);

    /// Once a flight, within `distance` of its end, pushes away whoever stands there.
    void ClearLandingPlace(float distance);

    /// Sets the model down exactly at the end and returns control.
    void Land();

    void StopArc();

private:
    Vec3 targetPos_{0};
    bool isTrigger_ = false;
    Ref<Engine::Tween> tween_;
};

}  // namespace Fraymo::Combat
