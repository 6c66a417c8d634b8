/*
 * Answers ray queries by asking the colliders on the mask's layers one after another, and steps
 * the free bodies through a `Dynamics` world that is built on demand. `Update` moves the bodies
 * before it looks at triggers, so a body's step counts in the same tick. The world is static
 * state, which `Reset` has to drop.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Dynamics.h"
#include "engine/scene/ActiveSet.h"

namespace Engine::Physics {
namespace {

/// Exists only while some body is free to move.
std::unique_ptr<Dynamics> dynamics;

void MoveBodies() {
    std::vector<Rigidbody*> moving;
    ActiveSet<Rigidbody>::ForEach([&](Rigidbody& body) {
        if (!body.isKinematic) {
            moving.push_back(&body);
        }
    });
    if (moving.empty()) {
        // The next free body starts with a new world, so nothing that Bullet remembered is carried
        // over.
        dynamics.reset();
        return;
    }
    if (!dynamics) {
        dynamics = std::make_unique<Dynamics>();
    }
    dynamics->Step(moving, Time::DeltaTime());
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    std::optional<RaycastHit> nearest;
    for (const Collider* collider : ColliderIndex::On(mask)) {
        std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance);
        // Strictly nearer, so of two hits at the same distance the first in the index's order
        // stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = std::move(hit);
        }
    }
    return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    for (const Collider* collider : ColliderIndex::On(mask)) {
        if (std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance)) {
            hits.push_back(std::move(*hit));
        }
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

void Update() {
    // While game time stands still, no trigger is reported either.
    if (Time::DeltaTime() > 0) {
        MoveBodies();
        Collider::ReportTriggers();
    }
}

void Register() {
    ComponentRegistry::Add<BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider, Rigidbody>();
}

void Reset() {
    dynamics.reset();
}

}  // namespace Engine::Physics
