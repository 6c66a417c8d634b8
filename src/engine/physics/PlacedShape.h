#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A collider's volume in the world, as Bullet sees it.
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

    Source source;
    ShapeKind kind = ShapeKind::Box;
    Vec3 halfSize;
    Vec3 center;
    Quat rotation = kNoRotation;
    Bounds bounds;
    uint32_t placements = 0;  ///< Counts the calls of `Place`.

private:
    /// Whether a stretch of a ray, in the shape's own frame, is sure to find nothing: it starts well inside a ball or
    /// capsule, or passes it well by. Saves asking Bullet.
    bool IsSureToMiss(Vec3 start, Vec3 end) const;
    std::optional<RaycastHit> CastAtRoundShape(const Ray& ray, float from, float to);

    std::shared_ptr<btConvexShape> shape_;
};

}  // namespace Engine
