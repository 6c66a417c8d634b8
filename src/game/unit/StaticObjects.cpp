/*
 * Makes the objects placed in the scene reachable from other code. `OnEnable` and `OnDisable`
 * enter the component in an active set and take it out again, and `Find` looks only there, so a
 * disabled component is not found.
 */
#include "game/unit/StaticObjects.h"

#include "engine/scene/ActiveSet.h"

namespace Kivo {

Handle<StaticObjects> StaticObjects::Find() {
    Handle<StaticObjects> found;
    // If several are enabled, the last one visited wins.
    Engine::ActiveSet<StaticObjects>::ForEach([&](StaticObjects& objects) { found = objects; });
    return found;
}

void StaticObjects::OnEnable() {
    Engine::ActiveSet<StaticObjects>::Add(*this);
}

void StaticObjects::OnDisable() {
    Engine::ActiveSet<StaticObjects>::Remove(*this);
}

void StaticObjects::Describe(Engine::Fields& fields) {
    fields("Coops", Coops);
    fields("CurseCoops", CurseCoops);
    fields("Hole", Hole);
    fields("Cloner", Cloner);
    fields("Incubator", Incubator);
    fields("House", House);
    fields("ResearchCenter", ResearchCenter);
    fields("LeftMostCameraPos", LeftMostCameraPos);
    fields("RightMostCameraPos", RightMostCameraPos);
    fields("WorldCanvas", WorldCanvas);
    fields("ScreenCanvas", ScreenCanvas);
}

}  // namespace Kivo
