#pragma once

#include "game/battle/grid/MapTrigger.h"

// Moving the team's chickens about the grid before a fight. The screens' touch layers publish these; once the fight has
// begun they change nothing.
namespace Kivo {
namespace Events {

struct BattleTouchDown {
    Ref<Kivo::Unit> Unit;
    Engine::Ray Ray;
};

struct BattleTouchBeginDrag {
    Ref<Kivo::Unit> Unit;
    Engine::Ray Ray;
};

struct BattleTouchDrag {
    Ref<Kivo::Unit> Unit;
    Vec3 Delta{0};  ///< On the ground, since the last of these.
    std::optional<GridHit> Hit;
};

struct BattleTouchEndDrag {
    Ref<Kivo::Unit> Unit;
    Engine::Ray Ray;
    std::optional<GridHit> Hit;
};

struct BattleTouchUp {
    Ref<Kivo::Unit> Unit;
    Engine::Ray Ray;
};

}  // namespace Events

void RegisterUnitDrag(TypeList& types);

}  // namespace Kivo
