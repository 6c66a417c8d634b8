#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// Many rays from one point. They find what `Physics::Raycast` would, but the colliders in reach are gathered once, and
/// each ray stops looking behind its nearest hit. Use it up before anything moves.
class RayFan {
public:
    RayFan(Vec3 origin, float reach, LayerMask mask = LayerMask::All());

    /// `direction` has length 1, and `maxDistance` is at most the fan's reach.
    std::optional<RaycastHit> Cast(Vec3 direction, float maxDistance) const;

private:
    struct Candidate {
        const Collider* collider;
        float gap;     ///< No part of it is nearer than this.
        Vec3 offset;   ///< To the centre of a ball around it,
        float radius;  ///< and that ball's radius.
    };

    Vec3 origin_;
    std::vector<Candidate> candidates_;  ///< Nearest first.
};

}  // namespace Engine
