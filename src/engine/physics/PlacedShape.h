#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class btConvexShape;
class btTransform;

namespace Engine {

class Collider;
class GameObject;

struct RaycastHit {
    Handle<Collider> collider;
    Handle<GameObject> object;  ///< The one that carries the collider.
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class ShapeKind { Box, Sphere, Capsule, Cylinder };

/// A collider's volume in the world, as Bullet sees it. It lives inside its collider.
///
/// Every moving chicken asks for its bounds each tick, and a fan of rays asks every collider in reach. What that asks
/// comes last, in 56 bytes that the collider puts at the start of a cache line, so that a round shape's own size fields
/// fill that line.
class PlacedShape {
public:
    /// What the placement was worked out from.
    struct Source {
        uint32_t poseVersion = 0;
        Vec3 center;
        Vec3 halfSize;

        bool operator==(const Source&) const = default;
    };

    void Place(ShapeKind newKind, Vec3 newHalfSize, Vec3 newCenter, Quat newRotation);

    btTransform Transform() const;
    /// Made on first use, and anew when the size has changed.
    const std::shared_ptr<btConvexShape>& Shape();

    /// The hit's distance, point and normal; nothing for a ray that starts inside.
    std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance);
    bool Overlaps(PlacedShape& other);

    // What rays and contacts read.
    ShapeKind kind = ShapeKind::Box;
    Vec3 halfSize;
    Vec3 center;
    Quat rotation = kNoRotation;

private:
    std::shared_ptr<btConvexShape> shape_;

public:
    // What a look at the bounds reads.
    Source source;
    Bounds bounds;
    uint32_t placements = 0;  ///< Counts the calls of `Place`.

private:
    /// Whether a stretch of a ray, in the shape's own frame, is sure to find nothing: it starts well inside a ball or
    /// capsule, or passes it well by. Saves asking Bullet.
    bool IsSureToMiss(Vec3 start, Vec3 end) const;
    std::optional<RaycastHit> CastAtRoundShape(const Ray& ray, float from, float to);
};

}  // namespace Engine
