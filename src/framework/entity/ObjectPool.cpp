/*
 * The pool's slower paths, for when the oldest idle entity is still held, the queue is empty or
 * its storage is full.
 */
#include "framework/entity/ObjectPool.h"

#include <algorithm>

namespace Drom {

Ref<Entity> ObjectPool::FetchHeld(Queue& idle, const EntityType& type) {
    const auto waiting = idle.entities.begin() + static_cast<std::ptrdiff_t>(idle.first);
    // An owner count of 1 means that only the queue still refers to the entity.
    const auto free =
        std::find_if(waiting, idle.entities.end(), [](const Ref<Entity>& entity) { return entity->OwnerCount() == 1; });
    if (free == idle.entities.end()) {
        return type.construct();
    }
    Ref<Entity> entity = std::move(*free);
    // Held entities keep their places and their age order.
    idle.entities.erase(free);
    return entity;
}

void ObjectPool::Queue::Compact() {
    entities.erase(entities.begin(), entities.begin() + static_cast<std::ptrdiff_t>(first));
    first = 0;
}

void ObjectPool::Dispose() {
    pool_.clear();
}

}  // namespace Drom
