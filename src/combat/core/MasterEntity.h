#pragma once

#include <unordered_map>

#include "combat/core/Entity.h"

namespace Fraymo {

/// The root of the combat tree and the driver of its frame. It lives from `Create` until `Destroy`.
class MasterEntity final : public Entity {
public:
    static inline Ref<MasterEntity> Instance;

    /// Gives the existing root when there is one.
    static MasterEntity& Create();

    /// Destroys every entity; their waits end without their follow-up. Harmless without a root.
    static void Destroy();

    /// Updates every enabled component, the latest first. One added meanwhile has its turn in the next frame.
    void Update() override;

    std::unordered_map<const TypeTag*, std::vector<Ref<Entity>>> Entities;  ///< The live ones, oldest first.
    std::vector<Ref<Component>> AllComponents;  ///< Disposed ones stay until the next update.
};

namespace IdFactory {

/// Consecutive numbers, from a start that the device clock decides when the first is drawn.
int64_t NewInstanceId();

}  // namespace IdFactory

/// The place of combat's own timers. It has none: every wait in a fight is an `Entity::Wait`.
class TimerComponent final : public Entity {
public:
    static inline Weak<TimerComponent> Instance;

    void Awake() { Instance = this; }
};

}  // namespace Fraymo
