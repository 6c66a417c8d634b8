/*
 * Keeps a scene object in step with each entity by hooking into the entity's callbacks for names,
 * components and children. The callbacks reach the scene object through `MirrorOf`, and an entity
 * without one is passed over, so changes during teardown do no harm.
 */
#include "combat/core/EntityComponents.h"

namespace Fraymo {
namespace {

Handle<GameObject> MirrorOf(const Entity& entity) {
    const auto component = entity.GetComponent<GameObjectComponent>();
    return component ? component->Mirror : nullptr;
}

void MoveMirror(const Entity& entity, const Handle<GameObject>& parent) {
    if (const Handle<GameObject> mirror = MirrorOf(entity)) {
        mirror->SetParent(parent);
    }
}

void AddView(const Handle<GameObject>& mirror, std::string type, Component& component) {
    if (mirror) {
        const Handle<ComponentView> view = mirror->AddComponent<ComponentView>();
        view->Type = std::move(type);
        view->Component = component;
    }
}

void RemoveView(const Handle<GameObject>& mirror, const Component& component) {
    if (!mirror) {
        return;
    }
    // Loops over a copy, because `RemoveComponent` changes the list.
    for (const Ref<Engine::Component>& view : std::vector(mirror->ComponentList())) {
        if (const auto* shown = view->As<ComponentView>(); shown && shown->Component == &component) {
            mirror->RemoveComponent(*view);
        }
    }
}

}  // namespace

void GameObjectComponent::Setup() {
    Entity& entity = *GetEntity();
    Mirror = GameObject::Create(std::string(entity.ExactType().name));
    AddView(Mirror, Mirror->name, *this);

    // The callbacks are stored in the entity itself, so the captured reference stays valid as long
    // as they do. They look the mirror up on each call, since this component can go before the
    // entity does.
    entity.OnNameChangedAction = [&entity](const std::string& name) {
        if (const Handle<GameObject> mirror = MirrorOf(entity)) {
            // An entity of type `Hero` named `Ann` shows as `Hero: Ann`.
            mirror->name = fmt::format("{}: {}", entity.ExactType().name, name);
        }
    };
    entity.OnAddComponentAction = [&entity](Component& component) {
        AddView(MirrorOf(entity), std::string(component.TypeName()), component);
    };
    entity.OnRemoveComponentAction = [&entity](Component& component) { RemoveView(MirrorOf(entity), component); };
    entity.OnAddChildAction = [&entity](Entity& child) { MoveMirror(child, MirrorOf(entity)); };
    entity.OnRemoveChildAction = [](Entity& child) { MoveMirror(child, nullptr); };
}

void GameObjectComponent::OnDestroy() {
    if (Mirror) {
        Mirror->DestroyImmediate();
    }
}

}  // namespace Fraymo
