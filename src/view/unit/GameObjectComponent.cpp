/*
 * Ties a unit to its engine object in both directions. Awake stores the object, turns touches on
 * it into events that carry the unit, and registers the footprint. After that, ChangePosition and
 * ChangeRotation events reach SetPosition and SetRotation, which move the object and then call
 * SetMap to measure its collider again. Destroy takes the footprint off the grid and removes the
 * object, unless it was placed in the scene.
 */
#include "view/unit/GameObjectComponent.h"

#include "game/unit/MapComponent.h"
#include "game/unit/UnitComponent.h"
#include "game/unit/UnitEvents.h"
#include "view/model/GameObjectUtility.h"
#include "view/unit/TouchEvents.h"
#include "view/unit/UnitBehaviour.h"

namespace Kivo {
namespace {

constexpr float kRayLength = 100'000;

/// A callback that publishes `Event` for as long as the unit lives; a placed object outlives it.
template <class Event>
auto Announce(Unit& unit) {
    // `where` is generic because OnDrag hands over a world point and the other callbacks a ray. It
    // fills the second field of the event, whichever type that is.
    return [unit = Weak(unit)](auto where) {
        if (IsAlive(unit)) {
            Game::EventSystem().Publish(Event{unit, where});
        }
    };
}

/// The grid that holds the unit's footprint, if any.
Ref<MapComponent> MapOf(const Unit& unit) {
    const Ref<Scene> scene = unit.mapFlag ? unit.DomainScene() : nullptr;
    return scene ? scene->GetComponent<MapComponent>() : nullptr;
}

/// The first collider of the object. Components are only ever added after the others, so a living one stays first.
const Engine::Collider* FootprintCollider(const GameObjectComponent& self) {
    // The handle is mutable, so this const lookup can renew it. The owner check catches a
    // GameObject that was swapped while the old collider still lives.
    const Handle<Engine::Collider>& kept = self.footprintCollider;
    if (!kept || &kept->Owner() != self.GameObject.Get()) {
        self.footprintCollider = self.GameObject->FindComponent<Engine::Collider>();
    }
    return self.footprintCollider.Get();
}

struct GameObjectComponentAwakeSystem final : AwakeSystem<GameObjectComponent, Handle<GameObject>, bool> {
    void Awake(GameObjectComponent& self, Handle<GameObject> object, bool isStatic) override {
        Unit& unit = *self.GetParent<Unit>();
        // Both fields must be set before SetMap at the end, which reaches the collider through
        // GameObject.
        self.GameObject = object;
        self.IsStatic = isStatic;

        UnitBehaviour& touch = *object->GetOrAddComponent<UnitBehaviour>();
        touch.OnDown = Announce<Events::TouchDown>(unit);
        touch.OnUp = Announce<Events::TouchUp>(unit);
        touch.OnClick = Announce<Events::TouchClick>(unit);
        if (!isStatic) {
            touch.OnBeginDrag = Announce<Events::TouchBeginDrag>(unit);
            touch.OnDrag = Announce<Events::TouchDrag>(unit);
            touch.OnEndDrag = Announce<Events::TouchEndDrag>(unit);
        }
        GameObjectComponentSystem::SetMap(self, unit);
    }
};

struct GameObjectComponentDestroySystem final : DestroySystem<GameObjectComponent> {
    void Destroy(GameObjectComponent& self) override {
        if (!self.IsStatic) {
            Engine::Destroy(self.GameObject);
        }
        // The grid knows the footprint by the unit's Id, so it can be cleared after the object is
        // gone.
        const Unit& unit = *self.GetParent<Unit>();
        if (const Ref<MapComponent> map = MapOf(unit)) {
            MapComponentSystem::RemoveGrids(*map, unit.Id);
        }
    }
};

struct ChangePosition_SyncGameObject final : AEvent<Events::ChangePosition> {
    void Run(const Events::ChangePosition& event) {
        if (const auto view = event.Unit->GetComponent<GameObjectComponent>()) {
            GameObjectComponentSystem::SetPosition(*view, *event.Unit, event.Unit->Position());
        }
    }
};

struct ChangeRotation_SyncGameObject final : AEvent<Events::ChangeRotation> {
    void Run(const Events::ChangeRotation& event) {
        if (const auto view = event.Unit->GetComponent<GameObjectComponent>()) {
            GameObjectComponentSystem::SetRotation(*view, *event.Unit, event.Unit->Rotation());
        }
    }
};

}  // namespace

namespace GameObjectComponentSystem {

Bounds GetBounds(const GameObjectComponent& self) {
    return self.GameObject->GetComponent<Engine::Collider>()->WorldBounds();
}

std::optional<Engine::RaycastHit> Raycast(const GameObjectComponent& self, const Engine::Ray& ray) {
    return self.GameObject->GetComponent<Engine::Collider>()->Raycast(ray, kRayLength);
}

// The direction may have any length but zero: (0, -2, 0) is cast as (0, -1, 0).
std::optional<Engine::RaycastHit> Raycast(const GameObjectComponent& self, Vec3 origin, Vec3 direction) {
    return Raycast(self, {origin, Engine::Normalized(direction)});
}

// Cells are replaced under the unit's Id, so repeated calls do not pile up. Without a grid or a
// collider the call changes nothing.
void SetMap(const GameObjectComponent& self, const Unit& unit) {
    const Ref<MapComponent> map = MapOf(unit);
    if (const auto* collider = map ? FootprintCollider(self) : nullptr) {
        MapComponentSystem::ReplaceGrids(*map, collider->WorldBounds(), unit.Id);
    }
}

void SetPosition(const GameObjectComponent& self, const Unit& unit, Vec3 position) {
    if (!unit.aiState) {
        self.GameObject->SetPosition(position);
    }
    // The footprint comes from the collider and not from `position`, so the object has to move
    // first. While aiState is set, it is measured where the agent has brought the object.
    SetMap(self, unit);
}

void SetRotation(const GameObjectComponent& self, const Unit& unit, Quat rotation) {
    if (!unit.aiState) {
        self.GameObject->SetRotation(rotation);
    }
    SetMap(self, unit);
}

void SetVisible(const GameObjectComponent& self, bool visible) {
    self.GameObject->SetActive(visible);
    // Published after the switch, so a listener that asks IsVisible gets the new state.
    Game::EventSystem().Publish(Events::VisibleState{self.GetParent<Unit>(), visible});
}

bool IsVisible(const GameObjectComponent& self) {
    return self.GameObject->IsActiveSelf();
}

}  // namespace GameObjectComponentSystem

// Here the pose goes from object to unit, the reverse of the sync handlers. The component is added
// last, so a handler that runs meanwhile finds no view to move.
Ref<GameObjectComponent> StaticGameObjectComponentSystem::AddGameObjectComponent(Unit& unit, GameObject& placed) {
    unit.SetPosition(placed.Position());
    unit.SetRotation(placed.Rotation());
    return unit.AddComponent<GameObjectComponent>(placed, true);
}

Ref<GameObjectComponent> EggGameObjectComponentSystem::AddGameObjectComponent(Unit& unit, const Infos::Egg& egg) {
    const Handle<GameObject> root = unit.GetParent<UnitComponent>()->GameObject;
    const Handle<GameObject> model = GameObjectUtility::InstantiateEggPrefab(root, egg);
    // The model has to stand in place before the component is added, because Awake registers the
    // footprint from its collider.
    model->SetPosition(unit.Position());
    return unit.AddComponent<GameObjectComponent>(model, false);
}

void RegisterGameObjectComponent(TypeList& types) {
    types.Add<GameObjectComponentAwakeSystem, GameObjectComponentDestroySystem>();
    types.Add<ChangePosition_SyncGameObject, ChangeRotation_SyncGameObject>();
}

}  // namespace Kivo
