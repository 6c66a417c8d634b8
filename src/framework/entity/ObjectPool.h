#pragma once

#include <vector>

#include "framework/entity/Entity.h"

namespace Drom {

/// Disposed entities that wait for another life; for the few classes that come and go every frame.
class ObjectPool {
public:
    static ObjectPool& Instance();

    /// An idle entity of exactly that class, or a new one. One that something still holds is never handed out.
    Ref<Entity> Fetch(const EntityType& type) {
        std::vector<Ref<Entity>>& idle = IdleOf(type);
        // Mostly the one recycled last is free again.
        if (!idle.empty() && idle.back()->OwnerCount() == 1) [[likely]] {
            Ref<Entity> entity = std::move(idle.back());
            idle.pop_back();
            return entity;
        }
        return FetchHeld(idle, type);
    }

    void Recycle(Ref<Entity> entity) { IdleOf(entity->Type()).push_back(std::move(entity)); }
    void Dispose();

private:
    static Ref<Entity> FetchHeld(std::vector<Ref<Entity>>& idle, const EntityType& type);

    std::vector<Ref<Entity>>& IdleOf(const EntityType& type) {
        if (type.index >= pool_.size()) [[unlikely]] {
            pool_.resize(type.index + 1);
        }
        return pool_[type.index];
    }

    std::vector<std::vector<Ref<Entity>>> pool_;  ///< By type index.
};

inline ObjectPool& ObjectPool::Instance() {
    static ObjectPool instance;
    return instance;
}

}  // namespace Drom
