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

}  // namespace

void GameObjectComponent::Setup() {
    Entity& entity = *GetEntity();
    Mirror = GameObject::Create(std::string(entity.ExactType().name));

    entity.OnNameChangedAction = [&entity](const std::string& name) {
        if (const Handle<GameObject> mirror = MirrorOf(entity)) {
            mirror->name = fmt::format("{}: {}", entity.ExactType().name, name);
        }
    };
    entity.OnAddChildAction = [&entity](Entity& child) { MoveMirror(child, MirrorOf(entity)); };
    entity.OnRemoveChildAction = [](Entity& child) { MoveMirror(child, nullptr); };
}

void GameObjectComponent::OnDestroy() {
    if (Mirror) {
        Mirror->DestroyImmediate();
    }
}

}  // namespace Fraymo
