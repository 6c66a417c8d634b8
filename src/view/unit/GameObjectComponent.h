#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "game/player/Player.h"
#include "game/unit/Unit.h"

namespace Kivo {

/// Binds a unit to its one scene object: the object follows the unit, its collider is the unit's footprint on the
/// farm, and touches on it become the events of TouchEvents.h. Created with the object and `IsStatic`.
struct GameObjectComponent final : Entity, IAwake<Handle<Engine::GameObject>, bool>, IDestroy {
    Handle<Engine::GameObject> GameObject;
    bool IsStatic = false;  ///< Placed in the scene: it cannot be dragged, and it outlives the unit.
    /// The collider of `GameObject` that the footprint follows, found once: a walking chicken renews its footprint
    /// every tick. Found again once it is gone or belongs to another object.
    mutable Handle<Engine::Collider> footprintCollider;
};

/// Throws for a unit that was never given an object.
inline Handle<GameObject> ObjectOf(const Unit& unit) {
    return unit.GetComponent<GameObjectComponent>()->GameObject;
}

namespace GameObjectComponentSystem {

/// Of the object's collider, in the world. Throws when it has none, and so do the rays.
Engine::Bounds GetBounds(const GameObjectComponent& self);

/// Against this object's own collider only.
std::optional<Engine::RaycastHit> Raycast(const GameObjectComponent& self, const Engine::Ray& ray);
std::optional<Engine::RaycastHit> Raycast(const GameObjectComponent& self, Vec3 origin, Vec3 direction);

/// Registers the unit's footprint, if it has one and its scene has an occupancy grid.
void SetMap(const GameObjectComponent& self, const Unit& unit);

/// These leave the object alone while a path agent moves it, and renew the footprint in any case. `unit` is the one
/// that carries `self`: its caller has it at hand, and a walking chicken comes here twice a tick.
void SetPosition(const GameObjectComponent& self, const Unit& unit, Vec3 position);
void SetRotation(const GameObjectComponent& self, const Unit& unit, Quat rotation);

/// A hidden object keeps its footprint and takes no touches.
void SetVisible(const GameObjectComponent& self, bool visible);
bool IsVisible(const GameObjectComponent& self);

}  // namespace GameObjectComponentSystem

namespace StaticGameObjectComponentSystem {

/// The unit takes the pose of an object that is placed in the scene.
Ref<GameObjectComponent> AddGameObjectComponent(Unit& unit, GameObject& placed);

}  // namespace StaticGameObjectComponentSystem

namespace EggGameObjectComponentSystem {

/// Builds the egg's model where the unit is.
Ref<GameObjectComponent> AddGameObjectComponent(Unit& unit, const Infos::Egg& egg);

}  // namespace EggGameObjectComponentSystem

void RegisterGameObjectComponent(TypeList& types);

}  // namespace Kivo
