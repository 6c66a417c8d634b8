#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

/// Rays hit triggers too. They skip inactive colliders, and any collider that contains their origin.
namespace Engine::Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kNoLimit, LayerMask mask = LayerMask::All());

/// Every hit, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kNoLimit, LayerMask mask = LayerMask::All());

/// Moves the bodies by this tick's game time, then reports what has entered a trigger.
void Update();

void Register();
void Reset();

}  // namespace Engine::Physics
