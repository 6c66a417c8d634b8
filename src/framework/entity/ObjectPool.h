#pragma once

#include <vector>

#include "framework/entity/Entity.h"

namespace Drom {

/// Disposed entities that wait for another life; for the few classes that come and go every frame.
class ObjectPool {
public:
    static ObjectPool& Instance();

    /// An idle entity of exactly that class, or a new one. One that something still holds is never handed out.
    Ref<Entity> Fetch(const EntityType& type);
    void Recycle(Ref<Entity> entity);
    void Dispose();

private:
    std::vector<Ref<Entity>>& IdleOf(const EntityType& type);

    std::vector<std::vector<Ref<Entity>>> pool_;  ///< By type index.
};

}  // namespace Drom
