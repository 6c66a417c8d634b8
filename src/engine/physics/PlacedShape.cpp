#include "engine/physics/PlacedShape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/Bullet.h"

namespace Engine {
namespace {

constexpr float kSizeTolerance = 1e-4f;
constexpr float kCastLead = 0.1f;
constexpr float kInsideMargin = 0.01f;  // Of the radius: a ray that starts this deep inside a round shape hits nothing.
constexpr float kOvershoot = 0.03f;     // Bullet ends its cast up to a centimetre short of a round shape.

/// The stretch of a ray that lies within a box around the origin, and the face through which it enters.
struct Passage {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    Vec3 normal;
};

std::optional<Passage> PassThroughBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float side = direction[axis] > 0 ? -1 : 1;
        if (const float enter = (side * halfSize[axis] - origin[axis]) / direction[axis]; enter > passage.enter) {
            passage.enter = enter;
            passage.normal = Vec3(0);
            passage.normal[axis] = side;
        }
        passage.leave = std::min(passage.leave, (-side * halfSize[axis] - origin[axis]) / direction[axis]);
    }
    return passage.enter <= passage.leave && passage.leave >= 0 ? std::optional(passage) : std::nullopt;
}

/// How near a point comes to the stretch of the y axis from -reach to reach.
float DistanceToAxis(Vec3 point, float reach) {
    return glm::distance(point, Vec3(0, glm::clamp(point.y, -reach, reach), 0));
}

/// How near the segment from `start` to `end` comes to that stretch of the y axis.
float DistanceToAxis(Vec3 start, Vec3 end, float reach) {
    const Vec3 along = end - start;
    const float length2 = glm::dot(along, along);
    const float across2 = length2 - along.y * along.y;  // The part of its length that is not along the axis.
    if (length2 == 0) {
        return DistanceToAxis(start, reach);
    }
    if (across2 <= length2 * 1e-6f) {
        return 0;  // Nearly along the axis: too close to call.
    }

    // The nearest points of the two lines, each then held to its own stretch, the axis's first.
    const float s = glm::clamp(-(start.x * along.x + start.z * along.z) / across2, 0.0f, 1.0f);
    const float height = glm::clamp(start.y + s * along.y, -reach, reach);
    const float t = glm::clamp(glm::dot(Vec3(0, height, 0) - start, along) / length2, 0.0f, 1.0f);
    return DistanceToAxis(start + t * along, reach);
}

std::shared_ptr<btConvexShape> MakeShape(ShapeKind kind, Vec3 halfSize) {
    switch (kind) {
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(halfSize.x);
        case ShapeKind::Capsule:
            return std::make_unique<btCapsuleShape>(halfSize.x, 2 * (halfSize.y - halfSize.x));
        case ShapeKind::Cylinder:
            return std::make_unique<btCylinderShape>(ToBullet(halfSize));
        case ShapeKind::Box:
            break;
    }
    return std::make_unique<btBoxShape>(ToBullet(halfSize));
}

}  // namespace

void PlacedShape::Place(ShapeKind newKind, Vec3 newHalfSize, Vec3 newCenter, Quat newRotation) {
    ++placements;
    if (glm::distance(newHalfSize, halfSize) > kSizeTolerance) {
        shape_.reset();
        halfSize = newHalfSize;
    }
    kind = newKind;
    center = newCenter;
    rotation = newRotation;

    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 upright = glm::abs(axes[1]);
    Vec3 reach = halfSize;
    if (kind == ShapeKind::Box) {
        reach = glm::abs(axes[0]) * halfSize.x + upright * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    } else if (kind == ShapeKind::Capsule) {
        reach = upright * (halfSize.y - halfSize.x) + halfSize.x;
    } else if (kind == ShapeKind::Cylinder) {
        reach = upright * halfSize.y + glm::sqrt(glm::max(1.0f - upright * upright, 0.0f)) * halfSize.x;
    }
    bounds = {center - reach, center + reach};
}

btTransform PlacedShape::Transform() const {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(center));
}

const std::shared_ptr<btConvexShape>& PlacedShape::Shape() {
    if (!shape_) {
        shape_ = MakeShape(kind, halfSize);
    }
    return shape_;
}

std::optional<RaycastHit> PlacedShape::Cast(const Ray& ray, float maxDistance) {
    const Quat toLocal = glm::conjugate(rotation);
    const std::optional<Passage> passage =
        PassThroughBox(toLocal * (ray.origin - center), toLocal * ray.direction, halfSize);
    if (!passage || passage->enter > maxDistance) {
        return std::nullopt;
    }
    if (kind != ShapeKind::Box) {
        // Bullet's cast iterates, and is only exact over a short stretch.
        const float from = std::max(passage->enter - kCastLead, 0.0f);
        const float to = std::min(passage->leave, maxDistance);
        if (IsSureToMiss(toLocal * (ray.At(from) - center), toLocal * (ray.At(to) - center))) {
            return std::nullopt;
        }
        return CastAtRoundShape(ray, from, to);
    }
    if (passage->enter < 0) {
        return std::nullopt;
    }
    return RaycastHit{
        .point = ray.At(passage->enter), .normal = rotation * passage->normal, .distance = passage->enter};
}

bool PlacedShape::IsSureToMiss(Vec3 start, Vec3 end) const {
    const float radius = halfSize.x;
    const bool isRound = kind == ShapeKind::Sphere || (kind == ShapeKind::Capsule && halfSize.y >= radius);
    if (!isRound) {
        return false;
    }
    const float reach = kind == ShapeKind::Capsule ? halfSize.y - radius : 0;
    return DistanceToAxis(start, reach) < radius * (1 - kInsideMargin) ||
           DistanceToAxis(start, end, reach) > radius + kOvershoot;
}

std::optional<RaycastHit> PlacedShape::CastAtRoundShape(const Ray& ray, float from, float to) {
    const btTransform start(btQuaternion::getIdentity(), ToBullet(ray.At(from)));
    const btTransform end(btQuaternion::getIdentity(), ToBullet(ray.At(to)));
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
    btCollisionWorld::rayTestSingle(start, end, &object, Shape().get(), Transform(), result);
    if (!result.hasHit() || result.m_closestHitFraction <= 0) {
        return std::nullopt;
    }
    const float distance = glm::mix(from, to, result.m_closestHitFraction);
    return RaycastHit{.point = ray.At(distance), .normal = FromBullet(result.m_hitNormalWorld), .distance = distance};
}

bool PlacedShape::Overlaps(PlacedShape& other) {
    if (!bounds.Intersects(other.bounds)) {
        return false;
    }
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(Shape().get(), other.Shape().get(), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = Transform();
    input.m_transformB = other.Transform();
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);

    // Shapes that share their centre have no closest points.
    return !closest.m_hasResult || closest.m_distance <= 0;
}

}  // namespace Engine
