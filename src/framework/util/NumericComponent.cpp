/*
 * Keeps floats by integer id, publishes an event when one changes, and passes a value on to the
 * watchers whose id matches. Set stores before it publishes, so a listener that reads the
 * component back sees the new value. The watcher list comes from the event system, at awake and
 * again on load.
 */
#include "framework/util/NumericComponent.h"

namespace Drom {
namespace {

constexpr float kSmallestChange = 0.00001f;

struct NumericComponentDestroySystem final : DestroySystem<NumericComponent> {
    void Destroy(NumericComponent& self) override {
        self.NumericDic.clear();
        self.OriNumericDic.clear();
    }
};

struct NumericWatcherComponentAwakeSystem final : AwakeSystem<NumericWatcherComponent> {
    void Awake(NumericWatcherComponent& self) override {
        NumericWatcherComponent::Instance = self;
        self.Load();
    }
};

struct NumericWatcherComponentLoadSystem final : LoadSystem<NumericWatcherComponent> {
    void Load(NumericWatcherComponent& self) override { self.Load(); }
};

}  // namespace

float NumericComponent::Get(int numericType) const {
    const auto found = NumericDic.find(numericType);
    return found != NumericDic.end() ? found->second : 0;
}

void NumericComponent::Set(int numericType, float value) {
    // An absent id reads as 0, so setting 0 on it stores and publishes nothing. The comparison is
    // with the stored value: after 1, a set to 1.000005 is dropped and 1 stays.
    if (std::abs(Get(numericType) - value) > kSmallestChange) {
        SetValueWithoutBroadCast(numericType, value);
        Game::EventSystem().Publish(Kivo::Events::NumericChange{this, numericType, value});
    }
}

void NumericWatcherComponent::Load() {
    // Replaces the whole list, so a reload does not append to the old watchers.
    watchers_ = Game::EventSystem().GetTypes<INumericWatcher>();
}

void NumericWatcherComponent::Run(NumericComponent& component, int numericType, float value) const {
    for (const std::shared_ptr<INumericWatcher>& watcher : watchers_) {
        if (watcher->NumericType() == numericType) {
            watcher->Run(component, value);
        }
    }
}

void RegisterNumerics(TypeList& types) {
    types.Add<NumericComponentDestroySystem, NumericWatcherComponentAwakeSystem, NumericWatcherComponentLoadSystem>();
}

}  // namespace Drom
