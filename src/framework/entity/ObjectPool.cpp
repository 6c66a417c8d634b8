#include "framework/entity/ObjectPool.h"

#include <ranges>

namespace Drom {

Ref<Entity> ObjectPool::FetchHeld(std::vector<Ref<Entity>>& idle, const EntityType& type) {
    for (Ref<Entity>& candidate : idle | std::views::reverse) {
        if (candidate->OwnerCount() == 1) {
            Ref<Entity> entity = std::exchange(candidate, std::move(idle.back()));
            idle.pop_back();
            return entity;
        }
    }
    return type.construct();
}

void ObjectPool::Dispose() {
    pool_.clear();
}

}  // namespace Drom
