/*
 * Gathers the colliders whose bounds come within reach of a point, then tests each ray against
 * that list alone. Sorting by gap is what lets `Cast` stop early.
 */
#include "engine/physics/RayFan.h"

#include "engine/physics/ColliderIndex.h"

namespace Engine {

RayFan::RayFan(Vec3 origin, float reach, LayerMask mask) : origin_(origin) {
    for (const Collider* collider : ColliderIndex::On(mask)) {
        const Bounds box = collider->WorldBounds();
        const float gap = glm::distance(origin, glm::clamp(origin, box.min, box.max));
        if (gap <= reach) {
            candidates_.push_back({collider, gap, box.Center() - origin, glm::length(box.Extents())});
        }
    }
    std::ranges::stable_sort(candidates_, {}, &Candidate::gap);
}

std::optional<RaycastHit> RayFan::Cast(Vec3 direction, float maxDistance) const {
    std::optional<RaycastHit> nearest;
    for (const Candidate& candidate : candidates_) {
        // With a hit at 4, a candidate whose gap is 5 cannot beat it, nor can any after it.
        if (candidate.gap > (nearest ? nearest->distance : maxDistance)) {
            break;
        }
        // Offset (3, 4, 0) along (1, 0, 0) leaves (0, 4, 0), so a ball of radius 3 is missed. A
        // ball behind the origin keeps its whole offset.
        const Vec3 aside = candidate.offset - direction * std::max(glm::dot(candidate.offset, direction), 0.0f);
        if (glm::dot(aside, aside) > candidate.radius * candidate.radius) {
            continue;
        }
        std::optional<RaycastHit> hit = candidate.collider->Raycast({origin_, direction}, maxDistance);
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = std::move(hit);
        }
    }
    return nearest;
}

}  // namespace Engine
