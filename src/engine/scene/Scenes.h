#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// A scene on its way in.
struct SceneLoad final : RefCounted {
    std::string name;
    float progress = 0;  ///< From 0 to 1.
    bool isDone = false;
    std::string error;  ///< Why it failed; empty when it did not. The old scene stays after a failure.
    Signal<> completed;
};

/// A scene is the template "Scenes/<name>". Loading one destroys the objects at the top of the old scene, but for those
/// kept across scenes, and puts the template's children there.
namespace Scenes {

/// Throws when the scene cannot be loaded.
void Load(std::string_view name);

/// Loads over the next ticks. It always completes, with or without an error.
Ref<SceneLoad> LoadAsync(std::string name);

const std::string& ActiveName();

/// "/Global/UI" is a path from the top. Without the leading slash the first name may lie anywhere in the scene.
/// Inactive objects are found too.
Handle<GameObject> Find(std::string_view path);

Handle<GameObject> FindWithTag(std::string_view tag);

/// Every `T` on an active object, in the order of the hierarchy.
template <class T>
std::vector<Handle<T>> FindAll() {
    std::vector<Handle<T>> found = GameObject::Stage().GetComponentsInChildren<T>();
    std::erase_if(found, [](const Handle<T>& component) { return !component->Owner().IsActiveInHierarchy(); });
    return found;
}

template <class T>
Handle<T> FindFirst() {
    const std::vector<Handle<T>> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

/// Advances the loads under way.
void Update();

/// Drops the loads under way and destroys every object.
void Reset();

}  // namespace Scenes
}  // namespace Engine
