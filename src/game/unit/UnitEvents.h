#pragma once

#include "game/unit/Unit.h"

// What units do, as the farm tells it to the view.
namespace Kivo::Events {

struct ChangePosition {
    Ref<Kivo::Unit> Unit;
};

struct ChangeRotation {
    Ref<Kivo::Unit> Unit;
};

struct HeroWalkStart {
    Ref<Kivo::Unit> Unit;
};

struct HeroWalkStop {
    Ref<Kivo::Unit> Unit;
};

struct HeroRunStart {
    Ref<Kivo::Unit> Unit;
};

struct HeroRunStop {
    Ref<Kivo::Unit> Unit;
};

struct FlyStart {
    Ref<Kivo::Unit> Unit;
};

struct FlyStop {
    Ref<Kivo::Unit> Unit;
};

/// An egg has been laid at its coop.
struct EggBirth {
    Ref<Drom::Scene> Scene;  ///< The farm.
    int EggID = 0;
};

/// An egg has begun to ripen.
struct EggIdle {
    Ref<Drom::Scene> Scene;  ///< The farm.
    int EggID = 0;
};

/// An egg is ready to hatch.
struct EggRipen {
    Ref<Drom::Scene> Scene;  ///< The farm.
    int EggID = 0;
};

}  // namespace Kivo::Events
