#pragma once

#include "game/unit/Unit.h"

namespace Kivo {

/// Bits that say how a chicken is sent in. With none it runs, and a line on the ground shows the way.
enum class MatchHomeFlag {
    None = 0,
    ShowLine = 1,  ///< Leaves the line out.
    DragHalf = 2,  ///< First flies to the coop.
    DragFly = 4,   ///< First flies to the nearest free ground.
};

/// A chicken's way into a coop.
struct MatchHomeComponent final : Entity, IAwake<>, IDestroy {
    enum class HomeState { Out, In };

    int CoopID = 0;
    Weak<Unit> coop;  ///< Set from the sending until the chicken is let go.
    HomeState state = HomeState::Out;
    bool inAir = false;
    Ref<DromCancellationToken> moveTimer;  ///< Of the flight or the run under way.
};

namespace MatchHomeComponentSystem {

/// Sets off. `MatchMoveEdged` follows when the chicken touches the coop, and `MatchMoveReached` at its middle.
void Match(MatchHomeComponent& self, int coopID, MatchHomeFlag flag);

/// Ends the approach.
void MoveReady(MatchHomeComponent& self);

/// Ends the way, wherever the chicken is.
void Over(MatchHomeComponent& self);

/// It has touched its coop.
bool InHome(const MatchHomeComponent& self);

}  // namespace MatchHomeComponentSystem

void RegisterMatchHome(TypeList& types);

}  // namespace Kivo
