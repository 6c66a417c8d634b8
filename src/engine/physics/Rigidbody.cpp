/*
 * Names a body's settings, though not its velocities, and keeps it in the active set while it is
 * enabled, where the physics finds it each step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/scene/ActiveSet.h"

namespace Engine {

void Rigidbody::Describe(Fields& fields) {
    fields("isKinematic", isKinematic);
    fields("useGravity", useGravity);
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("friction", friction);
    fields("bounciness", bounciness);
}

void Rigidbody::OnEnable() {
    ActiveSet<Rigidbody>::Add(*this);
}

void Rigidbody::OnDisable() {
    ActiveSet<Rigidbody>::Remove(*this);
}

}  // namespace Engine
