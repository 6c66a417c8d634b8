#pragma once

#include "engine/render/LineRenderer.h"
#include "game/unit/Unit.h"

namespace Kivo {

/// The line on the ground from a chicken to where it is heading. Created with the object that it leads to.
struct LineFlagComponent final : Entity, IAwake<Handle<GameObject>>, IUpdate, IDestroy {
    Handle<GameObject> target;
    Handle<Engine::LineRenderer> line;
};

/// Shows that line for as long as it lives, however the errand ends.
class GroundLine {
public:
    GroundLine(Unit& chicken, const Unit& destination);
    ~GroundLine();

    GroundLine(const GroundLine&) = delete;
    GroundLine& operator=(const GroundLine&) = delete;

private:
    Ref<LineFlagComponent> component_;
};

void RegisterGroundLine(TypeList& types);

}  // namespace Kivo
