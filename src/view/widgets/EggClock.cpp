/*
 * Runs the clock above one egg. Awake takes the egg's record and starts ShowCountDown, which waits
 * until the egg's object is active and adds a clock if the egg is not ripe yet. RefreshCountDown
 * then moves the clock once a second and removes it when the egg is all but done.
 */
#include "view/widgets/EggClock.h"

#include "config/Lookups.h"
#include "framework/timer/TimerComponent.h"
#include "game/unit/UnitComponent.h"
#include "view/unit/GameObjectComponent.h"
#include "view/widgets/CountDown.h"

namespace Kivo {
namespace {

using UIEggUnitComponentSystem::GetTimeProgress;

constexpr int kPollMs = 1000;
// The clock goes in the last hundredth of the time: for an egg of 3600 seconds, after 3564.
constexpr float kAsGoodAsRipe = 0.99f;

DromTask<> RefreshCountDown(UIEggUnitComponent& self, UIUnitCountDownComponent& clock) {
    self.countDownTimer = MakeRef<DromCancellationToken>();
    while (co_await TimerComponent::Instance->WaitAsync(kPollMs, self.countDownTimer)) {
        const float progress = GetTimeProgress(self);
        if (progress > kAsGoodAsRipe) {
            // `clock` refers to the component removed here, so the task has to end without using
            // it again.
            self.RemoveComponent<UIUnitCountDownComponent>();
            self.countDownTimer = nullptr;
            co_return;
        }
        UIUnitCountDownComponentSystem::SetValue(clock, progress);
    }
}

DromTask<> ShowCountDown(UIEggUnitComponent& self) {
    // A curse egg is hidden until the hole throws it out, and its clock must not hang over the empty spot.
    do {
        co_await TimerComponent::Instance->WaitFrameAsync();
        // This wait has no token to cancel it. The check therefore has to come right after it,
        // before the parent is read.
        if (self.IsDisposed()) {
            co_return;
        }
    } while (!ObjectOf(*self.GetParent<Unit>())->IsActiveSelf());

    const float progress = GetTimeProgress(self);
    if (progress < 1) {
        const auto clock = self.AddComponent<UIUnitCountDownComponent>(WorldWidgetSystem::GetTop(self));
        // The first refresh is a second away, so the clock gets its value now.
        UIUnitCountDownComponentSystem::SetValue(*clock, progress);
        co_await RefreshCountDown(self, *clock);
    }
}

struct UIEggUnitComponentAwakeSystem final : AwakeSystem<UIEggUnitComponent> {
    void Awake(UIEggUnitComponent& self) override {
        // Must come before the task starts, as GetTimeProgress reads the record.
        self.eggInfo = UnitSystem::GegEgg(*self.GetParent<Unit>());
        ShowCountDown(self).Coroutine();
    }
};

struct UIEggUnitComponentDestroySystem final : DestroySystem<UIEggUnitComponent> {
    // Ends the refresh loop. A task still waiting for the egg to appear stops at its own
    // IsDisposed check.
    void Destroy(UIEggUnitComponent& self) override { CancelAndClear(self.countDownTimer); }
};

}  // namespace

float UIEggUnitComponentSystem::GetTimeProgress(const UIEggUnitComponent& self) {
    const Infos::Egg& egg = *self.eggInfo;
    const int openTime = EggConfigUtility::GetConfig(egg.ConfigId)->OpenTime;
    // Also keeps the division below away from zero.
    if (egg.Speeded || openTime <= 0) {
        return 1;
    }
    const double age = static_cast<double>(TimeHelper::ClientNowSeconds()) - static_cast<double>(egg.CreateTime);
    // An egg made 150 seconds ago with an OpenTime of 600 is at 0.25. A CreateTime ahead of the
    // clock gives a negative age, which is clamped to 0.
    return Engine::Clamp01(static_cast<float>(age / openTime));
}

void RegisterEggClock(TypeList& types) {
    types.Add<UIEggUnitComponentAwakeSystem, UIEggUnitComponentDestroySystem>();
}

}  // namespace Kivo
