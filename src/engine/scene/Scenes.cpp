/*
 * Swaps the stage's objects for a copy of a scene template, at once through Load or over ticks
 * through LoadAsync. LoadAsync only queues; each Update moves the front of the queue one step, and
 * the last step is the same Load. Find and FindWithTag search what the stage holds at that moment.
 */
#include "engine/scene/Scenes.h"

#include <deque>

#include "engine/scene/Template.h"

namespace Engine::Scenes {
namespace {

constexpr float kProgressWhenRead = 0.9f;

std::string activeName;
std::deque<Ref<SceneLoad>> loads;

Ref<Template> ReadScene(std::string_view name) {
    return Assets::Require<Template>("Scenes/" + std::string(name));
}

// Depth first: a child is tested before what lies below it, and an inactive one is passed over
// with its whole branch.
Handle<GameObject> FindTagBelow(const GameObject& object, std::string_view tag) {
    for (const Ref<GameObject>& child : object.ChildList()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (Handle<GameObject> found = child->tag == tag ? child : FindTagBelow(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

/// Reading and switching each take a tick, which lets a loading screen draw in between.
void Step(SceneLoad& load) {
    // A new load starts at 0, so its first tick reads and stops at 0.9; the second finds 0.9 not
    // below 0.9 and switches.
    if (load.progress < kProgressWhenRead) {
        ReadScene(load.name);
        load.progress = kProgressWhenRead;
        return;
    }
    Load(load.name);
    load.progress = 1;
    load.isDone = true;
}

}  // namespace

void Load(std::string_view name) {
    // Reading and copying come first, so a scene that cannot be read throws while the old objects
    // still stand.
    const Ref<GameObject> scene = ReadScene(name)->Root().Clone();
    for (const Handle<GameObject>& root : GameObject::Stage().Children()) {
        if (root && !root->IsKeptAcrossScenes()) {
            root->DestroyImmediate();
        }
    }
    activeName = name;

    // All objects are in place before the first one wakes.
    std::vector<Handle<GameObject>> toActivate;
    for (const Handle<GameObject>& root : scene->Children()) {
        if (root->IsActiveSelf()) {
            root->SetActive(false);
            toActivate.push_back(root);
        }
        root->SetParent(nullptr);
    }
    for (const Handle<GameObject>& root : toActivate) {
        if (root) {
            root->SetActive(true);
        }
    }
}

Ref<SceneLoad> LoadAsync(std::string name) {
    const auto load = MakeRef<SceneLoad>();
    load->name = std::move(name);
    loads.push_back(load);
    return load;
}

const std::string& ActiveName() {
    return activeName;
}

Handle<GameObject> Find(std::string_view path) {
    const GameObject& stage = GameObject::Stage();
    if (path.starts_with('/')) {
        return stage.Find(path.substr(1));
    }
    if (Handle<GameObject> atTop = stage.Find(path)) {
        return atTop;
    }
    // For "UI/Panel", an object named UI is taken from anywhere on the stage, and Panel is looked
    // up from that one alone.
    const size_t slash = path.find('/');
    const Handle<GameObject> first = stage.FindDescendant(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

Handle<GameObject> FindWithTag(std::string_view tag) {
    return FindTagBelow(GameObject::Stage(), tag);
}

void Update() {
    if (loads.empty()) {
        return;
    }
    const Ref<SceneLoad> load = loads.front();
    try {
        Step(*load);
    } catch (const std::exception& error) {
        load->error = Log::Describe(error);
        load->isDone = true;
    }
    if (load->isDone) {
        // Off the queue before the listeners run, so one that calls LoadAsync or Reset meets a
        // queue without this load; the local Ref keeps it alive meanwhile.
        loads.pop_front();
        load->completed.Emit();
        load->completed.Clear();
    }
}

void Reset() {
    // Listeners are dropped unheard, and a load dropped here keeps isDone false.
    for (const Ref<SceneLoad>& load : std::exchange(loads, {})) {
        load->completed.Clear();
    }
    GameObject::DestroyAll();
    activeName.clear();
}

}  // namespace Engine::Scenes
