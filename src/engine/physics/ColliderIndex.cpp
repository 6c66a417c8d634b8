#include "engine/physics/ColliderIndex.h"

#include "engine/core/Time.h"

namespace Engine::ColliderIndex {
namespace {

struct Selection {
    LayerMask mask;
    std::vector<Collider*> colliders;
    bool stale = true;
    int64_t frame = 0;
};

std::vector<Collider*> all;
std::deque<Selection> selections;

void MarkStale() {
    for (Selection& selection : selections) {
        selection.stale = true;
    }
}

}  // namespace

void Add(Collider& collider) {
    all.push_back(&collider);
    MarkStale();
}

void Remove(Collider& collider) {
    std::erase(all, &collider);
    MarkStale();
}

const std::vector<Collider*>& All() {
    return all;
}

const std::vector<Collider*>& On(LayerMask mask) {
    // Every layer passes, so there is nothing to sort: a fan of rays that looks all around asks this, and sorting
    // meant a look at each collider's object.
    if (mask == LayerMask::All()) {
        return all;
    }
    const auto found = std::ranges::find(selections, mask, &Selection::mask);
    Selection& selection = found != selections.end() ? *found : selections.emplace_back(Selection{.mask = mask});
    if (selection.stale || selection.frame != Time::FrameCount()) {
        selection.stale = false;
        selection.frame = Time::FrameCount();
        selection.colliders.clear();
        std::ranges::copy_if(all, std::back_inserter(selection.colliders),
                             [mask](const Collider* collider) { return mask.Contains(collider->Owner().layer); });
    }
    return selection.colliders;
}

}  // namespace Engine::ColliderIndex
