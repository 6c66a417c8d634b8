#pragma once

#include "framework/entity/Scene.h"

// What the farm and its screens tell each other. `Scene` is always the farm.
namespace Kivo::Events {

/// A screen has set the chicken's `Housing` flag.
struct HeroEnterHouse {
    Ref<Drom::Scene> Scene;
    int heroID = 0;
};

/// A screen has cleared it.
struct HeroLeaveHouse {
    Ref<Drom::Scene> Scene;
    int heroID = 0;
};

/// A chicken is on its way into a coop, and the player is to be asked for the fee.
struct PopPairMatch {
    Ref<Drom::Scene> Scene;
    int coopID = 0;
};

/// The chicken has touched its coop.
struct MatchMoveEdged {
    Ref<Drom::Scene> Scene;
    int coopID = 0;
    int heroID = 0;
};

/// The chicken has reached the middle of its coop.
struct MatchMoveReached {
    Ref<Drom::Scene> Scene;
    int coopID = 0;
    int heroID = 0;
};

/// The love phase is over and the egg lies at the coop.
struct MatchOver {
    Ref<Drom::Scene> Scene;
    int coopID = 0;
};

/// A chicken has hatched. With `aiMove` it waits for whoever shows it to let it wander.
struct PlayHatchSuc {
    Ref<Drom::Scene> Scene;
    int HeroID = 0;
    bool aiMove = false;
};

/// The player has tapped a coin.
struct CoinClick {
    Ref<Drom::Scene> Scene;
};

/// The player drags the view by this much of the world.
struct TouchDragScreen {
    Vec3 Delta;
};

}  // namespace Kivo::Events
