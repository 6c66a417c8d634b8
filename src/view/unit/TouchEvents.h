#pragma once

#include "game/unit/Unit.h"

// What happens to a unit's scene object. Placed buildings are never dragged.
namespace Kivo::Events {

struct TouchDown {
    Ref<Kivo::Unit> Unit;
    Engine::Ray Ray;
};

struct TouchUp {
    Ref<Kivo::Unit> Unit;
    Engine::Ray Ray;
};

struct TouchClick {
    Ref<Kivo::Unit> Unit;
    Engine::Ray Ray;
};

struct TouchBeginDrag {
    Ref<Kivo::Unit> Unit;
    Engine::Ray Ray;
};

struct TouchDrag {
    Ref<Kivo::Unit> Unit;
    Vec3 Pos;  ///< In the world.
};

struct TouchEndDrag {
    Ref<Kivo::Unit> Unit;
    Engine::Ray Ray;
};

/// Published for every `SetVisible`, also when nothing changes.
struct VisibleState {
    Ref<Kivo::Unit> Unit;
    bool visible = false;
};

}  // namespace Kivo::Events
