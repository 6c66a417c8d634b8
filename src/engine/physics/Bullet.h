#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"

namespace Engine {

// Vectors to and from the physics library, for the files of this folder that talk to it.
inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace Engine
