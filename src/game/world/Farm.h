#pragma once

#include <optional>

#include "game/player/PlayerComponent.h"
#include "game/unit/MapComponent.h"
#include "game/unit/UnitComponent.h"
#include "view/model/HeroTemplate.h"
#include "view/model/HoleTemplate.h"

/// The way from anything that lives on the farm to what is around it. All of these throw for a disposed entity.
namespace Kivo::Farm {

UnitComponent& Units(const Entity& entity);
MapComponent& Map(const Entity& entity);
PlayerComponent& Player(const Entity& entity);
HoleTemplate& Hole(const Entity& entity);

/// The unit that carries `component`.
Unit& UnitOf(const Entity& component);

HeroTemplate& TemplateOf(const Unit& chicken);

/// Of the unit's collider, in the world.
Engine::Bounds BoundsOf(const Unit& unit);

/// The ground or the building under `point`, within `depth`. Chickens, eggs and coins are nothing to stand on.
std::optional<Vec3> SurfaceBelow(Vec3 point, float depth = std::numeric_limits<float>::infinity());

/// The part of `vector` that lies in the plane of the ground.
inline Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// Of length 1, in the plane of the ground.
Vec3 RandomDirection();

/// How far something thrown with `velocity` has come after `seconds`.
Vec3 Thrown(Vec3 velocity, float seconds);

}  // namespace Kivo::Farm
