#pragma once

#include "combat/combatant/CombatTypes.h"

namespace Fraymo::Combat {

class MoveComponent;

/// A combatant's approach to its target. One that makes no headway squeezes through the crowd, and when that does not
/// help either it gives up and decides anew. Needs the `MoveComponent`.
class ReadyAttackComponent final : public CombatantComponent {
public:
    void Update() override;

    /// Starts the approach or keeps it going.
    void Enter();
    void Exit();
    bool IsRunning() const { return isRunning_; }

    /// Forgets the trouble so far.
    void Reset() { headway_ = {}; }

private:
    /// Headway is judged over windows of a few frames. All times are seconds.
    struct Headway {
        float attackMoveTime = 0;
        float markingTime = 0;  ///< Spent in windows without headway.
        int markingSampleCount = 0;
        float markingSampleTime = 0;
    };

    MoveComponent& Move() const;
    void JudgeWindow(float frameTime);

    bool isRunning_ = false;
    Headway headway_;
    Vec3 prePos_{0};  ///< Where the window began.
};

}  // namespace Fraymo::Combat
