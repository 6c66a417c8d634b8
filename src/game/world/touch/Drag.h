#pragma once

#include "engine/scene/GameObject.h"
#include "game/unit/UnitComponent.h"

namespace Kivo {

/// Lets the player press, carry and drop a chicken. What a tap opens is up to the screens.
struct DragComponent final : Entity, IAwake<>, IDestroy {
    enum class DragState { None, Drag, End };

    DragState state = DragState::None;  ///< `End` from the release until the chicken has come down.

    // While it is carried: the two markers on the ground, and the coop that is lit under it.
    Handle<GameObject> effectGo;
    Handle<GameObject> lineGo;
    Handle<GameObject> pickGo;
};

namespace DragComponentSystem {

void DragStart(DragComponent& self);

/// `pos` is the world point under the finger; the chicken keeps its height.
void DragStep(DragComponent& self, Vec3 pos);

/// The chicken goes into the coop or the hole that it is over, or else lands on free ground.
DromTask<> DragStop(DragComponent& self);

}  // namespace DragComponentSystem

namespace DragHelper {

/// The idle coop straight below the unit, or nothing.
Ref<Unit> IsAboveIdleCoop(const UnitComponent& units, const Unit& unit);

bool IsAboveHole(const UnitComponent& units, const Unit& unit);

}  // namespace DragHelper

void RegisterDrag(TypeList& types);

}  // namespace Kivo
