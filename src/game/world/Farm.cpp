/*
 * Finds the farm's shared components and a unit's model afresh on each call, by way of the
 * entity's domain scene or its parent, and keeps no state of its own. The results are references,
 * so a component must already be in place when it is asked for. The geometry helpers at the end
 * depend on no entity.
 */
#include "game/world/Farm.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo::Farm {

UnitComponent& Units(const Entity& entity) {
    return *entity.DomainScene()->GetComponent<UnitComponent>();
}

MapComponent& Map(const Entity& entity) {
    return *entity.DomainScene()->GetComponent<MapComponent>();
}

PlayerComponent& Player(const Entity& entity) {
    return *PlayerComponentUtility::PlayerOf(entity);
}

HoleTemplate& Hole(const Entity& entity) {
    return *ObjectOf(*UnitComponentSystem::GetHole(Units(entity)))->GetComponent<HoleTemplate>();
}

Unit& UnitOf(const Entity& component) {
    return *component.GetParent<Unit>();
}

HeroTemplate& TemplateOf(const Unit& chicken) {
    return *ObjectOf(chicken)->GetComponent<HeroTemplate>();
}

Engine::Bounds BoundsOf(const Unit& unit) {
    return GameObjectComponentSystem::GetBounds(*unit.GetComponent<GameObjectComponent>());
}

std::optional<Vec3> SurfaceBelow(Vec3 point, float depth) {
    const auto hit =
        Engine::Physics::Raycast({point, -Engine::kUp}, depth, {Engine::Layer::Ground, Engine::Layer::Obstacles});
    return hit ? std::optional(hit->point) : std::nullopt;
}

Vec3 RandomDirection() {
    return Engine::FromEuler({0, Engine::Random::Range(0.0f, 360.0f), 0}) * Engine::kForward;
}

// Gravity adds half its pull times the time squared: after 2 seconds, twice `kGravity` on top of
// twice `velocity`.
Vec3 Thrown(Vec3 velocity, float seconds) {
    return velocity * seconds + Engine::Physics::kGravity * (0.5f * seconds * seconds);
}

}  // namespace Kivo::Farm
