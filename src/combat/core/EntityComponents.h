#pragma once

#include "combat/core/Entity.h"

// The components that an entity adds to itself.

namespace Fraymo {

/// Comes with the first child.
class ChildrenComponent final : public Component {
public:
    std::vector<Ref<Entity>> Children;  ///< Oldest first.
};

/// Comes with the first subscription.
class EventComponent final : public Component {
public:
    OrderedMap<const TypeTag*, ListenerList<const void*>> Event2ActionLists;
};

/// Stands on an entity's mirror for one of the entity's components.
class ComponentView final : public Engine::Component {
public:
    std::string Type;
    Weak<Fraymo::Component> Component;
};

/// Mirrors its entity as a scene object with a view of each of its components, so that the combat tree shows when the
/// scene is inspected.
class GameObjectComponent final : public Component {
public:
    void Setup();
    void OnDestroy() override;

    Handle<GameObject> Mirror;
};

}  // namespace Fraymo
