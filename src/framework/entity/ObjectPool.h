#pragma once

#include <vector>

#include "framework/entity/Entity.h"

namespace Drom {

/// Disposed entities that wait for another life; for the few classes that come and go every frame.
class ObjectPool {
public:
    static ObjectPool& Instance();

    /// The idle entity of exactly that class that waited longest, or a new one. One that something still holds is never
    /// handed out.
    [[gnu::always_inline]] Ref<Entity> Fetch(const EntityType& type) {
        Queue& idle = IdleOf(type);
        if (idle.first < idle.entities.size() && idle.entities[idle.first]->OwnerCount() == 1) [[likely]] {
            Ref<Entity> entity = std::move(idle.entities[idle.first++]);
            if (idle.first == idle.entities.size()) {
                idle.entities.clear();
                idle.first = 0;
            }
            return entity;
        }
        return FetchHeld(idle, type);
    }

    [[gnu::always_inline]] void Recycle(Ref<Entity> entity) {
        Queue& idle = IdleOf(entity->Type());
        if (idle.first > 0 && idle.entities.size() == idle.entities.capacity()) {
            idle.Compact();
        }
        idle.entities.push_back(std::move(entity));
    }

    void Dispose();

private:
    /// Oldest first, from `first` on. The taken slots are reused when the queue runs empty or out of room, so a queue
    /// that stays busy stops allocating.
    struct Queue {
        std::vector<Ref<Entity>> entities;
        size_t first = 0;

        void Compact();
    };

    static Ref<Entity> FetchHeld(Queue& idle, const EntityType& type);

    Queue& IdleOf(const EntityType& type) {
        if (type.index >= pool_.size()) [[unlikely]] {
            pool_.resize(type.index + 1);
        }
        return pool_[type.index];
    }

    std::vector<Queue> pool_;  ///< By type index.
};

inline ObjectPool& ObjectPool::Instance() {
    static ObjectPool instance;
    return instance;
}

}  // namespace Drom
