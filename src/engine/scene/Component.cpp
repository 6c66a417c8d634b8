/*
 * Takes components from waking to destruction and runs their per-tick hooks. Refresh compares the
 * state a component should have with its flags and calls the hooks that close the difference;
 * enabling, activity changes and teardown go through it. Newly active components queue in
 * `waitingToStart`, which Start empties before Update and LateUpdate walk the active set.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

std::map<std::string_view, const ComponentType*> registry;
std::vector<Handle<Component>> waitingToStart;

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    const auto inScene = [this] { return !dying_ && owner_ != nullptr && owner_->IsActiveInHierarchy(); };
    if (!awake_ && inScene()) {
        awake_ = true;
        Guarded([this] { Awake(); });
    }

    // Asked afresh, because Awake may have disabled the component or its object.
    const bool active = enabled_ && inScene();
    if (active == active_) {
        return;
    }
    active_ = active;
    Enlist(active);
    if (active && !started_) {
        waitingToStart.emplace_back(this);
    }
    Guarded([&] { active ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    if (std::exchange(dying_, true)) {
        return;
    }
    // With `dying_` set this can only switch the component off, so OnDisable comes before
    // OnDestroy.
    Refresh();
    if (awake_) {
        Guarded([this] { OnDestroy(); });
    }
}

void Behaviour::Enlist(bool active) {
    if (active) {
        ActiveSet<Behaviour>::Add(*this);
    } else {
        ActiveSet<Behaviour>::Remove(*this);
    }
}

void SceneUpdate::Start() {
    // Start hooks may activate more components, which queue in a fresh list for the next round.
    // One that is inactive at its turn drops out and queues again when next activated; one that
    // was queued twice starts once.
    while (!waitingToStart.empty()) {
        for (const Handle<Component>& handle : std::exchange(waitingToStart, {})) {
            Component* component = handle.Get();
            if (component != nullptr && component->active_ && !std::exchange(component->started_, true)) {
                Guarded([component] { component->Start(); });
            }
        }
    }
}

void SceneUpdate::Update() {
    Start();
    ActiveSet<Behaviour>::ForEach([](Behaviour& behaviour) { Guarded([&] { behaviour.Update(); }); });
}

void SceneUpdate::LateUpdate() {
    Start();
    ActiveSet<Behaviour>::ForEach([](Behaviour& behaviour) { Guarded([&] { behaviour.LateUpdate(); }); });
}

void SceneUpdate::Quit() {
    ActiveSet<Behaviour>::ForEach([](Behaviour& behaviour) { Guarded([&] { behaviour.OnQuit(); }); });
    waitingToStart.clear();
}

void ComponentRegistry::Add(const ComponentType& type) {
    // Keeps a pointer to the type and a view of its name, so the type must outlive its entry.
    registry[type.name] = &type;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const auto found = registry.find(name);
    return found != registry.end() ? found->second : nullptr;
}

void ComponentRegistry::Clear() {
    registry.clear();
}

}  // namespace Engine
