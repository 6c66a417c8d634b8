/*
 * Holds the root of the entity tree from creation to teardown, runs the frame's component updates
 * through it, and supplies the instance ids. An update may add or dispose components while the
 * walk goes on, so disposed ones are swept out only after it.
 */
#include "combat/core/MasterEntity.h"

#include "combat/core/EntityComponents.h"

namespace Fraymo {
namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kMillisecondsFromYear1To1970 = 62'135'596'800'000;

// Reverses the decimal digits and drops trailing zeros: 1230 becomes 321. Zero and negative
// numbers give 0.
int64_t ReverseDigits(int64_t number) {
    int64_t reversed = 0;
    for (; number > 0; number /= 10) {
        reversed = reversed * 10 + number % 10;
    }
    return reversed;
}

}  // namespace

MasterEntity& MasterEntity::Create() {
    if (!Instance) {
        Instance = MakeRef<MasterEntity>();
        Instance->type_ = &kTypeTag<MasterEntity>;
        Instance->Id = Instance->InstanceId = IdFactory::NewInstanceId();
        Instance->AddComponent<GameObjectComponent>();
    }
    return *Instance;
}

void MasterEntity::Destroy() {
    if (!Instance) {
        return;
    }

    // An entity that was taken from its parent is in no list of children.
    for (const auto& [type, entities] : std::unordered_map(Instance->Entities)) {
        // The map was copied, so the walk stays valid whatever happens to `Entities` meanwhile.
        // Strays go back under the root, so that destroying it reaches them too.
        for (const Ref<Entity>& entity : entities) {
            if (entity->parent_ == Instance && std::ranges::count(Instance->GetChildren(), entity) == 0) {
                Instance->AddChild(*entity);
            }
        }
    }
    Entity::Destroy(*Instance);
    Instance = nullptr;
}

void MasterEntity::Update() {
    // Going down by index, the walk never meets what an update appends, and a reallocation of the
    // vector does no harm.
    for (size_t i = AllComponents.size(); i-- > 0;) {
        Component& component = *AllComponents[i];
        if (!component.IsDisposed() && component.Enable) {
            Engine::Guarded([&] { component.Update(); });
        }
    }
    std::erase_if(AllComponents, [](const Ref<Component>& component) { return component->IsDisposed(); });
}

int64_t IdFactory::NewInstanceId() {
    // Set once, on the first call. Multiplying by 10'000 leaves four trailing zeros, which the
    // reversal drops; the last millisecond digit then leads a number of up to 14 digits, so starts
    // a millisecond apart lie trillions apart.
    static int64_t BaseRevertTicks =
        ReverseDigits((Time::DeviceClockMs() + kMillisecondsFromYear1To1970) * kTicksPerMillisecond);
    return ++BaseRevertTicks;
}

}  // namespace Fraymo
