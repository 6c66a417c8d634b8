#include "framework/entity/ObjectPool.h"

namespace Drom {

ObjectPool& ObjectPool::Instance() {
    static ObjectPool instance;
    return instance;
}

Ref<Entity> ObjectPool::Fetch(const EntityType& type) {
    std::vector<Ref<Entity>>& idle = IdleOf(type);
    for (Ref<Entity>& candidate : idle | std::views::reverse) {
        if (candidate->OwnerCount() == 1) {
            Ref<Entity> entity = std::exchange(candidate, idle.back());
            idle.pop_back();
            return entity;
        }
    }
    return type.construct();
}

void ObjectPool::Recycle(Ref<Entity> entity) {
    IdleOf(entity->Type()).push_back(std::move(entity));
}

void ObjectPool::Dispose() {
    pool_.clear();
}

std::vector<Ref<Entity>>& ObjectPool::IdleOf(const EntityType& type) {
    if (type.index >= pool_.size()) {
        pool_.resize(type.index + 1);
    }
    return pool_[type.index];
}

}  // namespace Drom
