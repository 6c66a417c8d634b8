#pragma once

#include <vector>

#include "engine/physics/Collider.h"

/// The active colliders, oldest first. The lists are live: run no game code while walking one.
namespace Engine::ColliderIndex {

void Add(Collider& collider);
void Remove(Collider& collider);

const std::vector<Collider*>& All();

/// Those on the layers of `mask`, so that a ray for the ground never looks at a chicken. An object that changes its
/// layer is sorted anew in the next frame.
const std::vector<Collider*>& On(LayerMask mask);

}  // namespace Engine::ColliderIndex
