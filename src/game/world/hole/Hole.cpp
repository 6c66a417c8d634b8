/*
 * Runs the curse hole's lamps and its egg throwing as one cancellable piece of work at a time.
 * Awake and DropHero both go through Work, which plays an opening and then throws eggs until
 * AddCurseEgg gives none. The timer token serves both as the busy mark and as the means by which
 * Destroy ends the frame waits. A cancelled wait gives false, and that false travels up through
 * the steps to the caller.
 */
#include "game/world/hole/Hole.h"

#include "framework/timer/TimerComponent.h"
#include "game/player/Eggs.h"
#include "game/world/Farm.h"
#include "game/world/hole/CurseEgg.h"

namespace Kivo {
namespace {

constexpr float kLampSeconds = 0.5f;
constexpr float kEggFlightSeconds = 1;

void Show(const HoleComponent& self, float fill) {
    Farm::Hole(self).SetProgress(Engine::Clamp01(fill));
}

void SetProgress(HoleComponent& self) {
    self.progress = HoleComponentSystem::GetProgress(Farm::Player(self));
    Show(self, self.progress);
}

/// Runs the lamps from one fill to another.
DromTask<bool> SweepLamps(HoleComponent& self, float from, float to) {
    for (float share = 0; share < 1;) {
        if (!co_await TimerComponent::Instance->WaitFrameAsync(self.timer)) {
            co_return false;
        }
        // Counts in shares of the sweep, not of the fill: frames of 0.125 s add 0.25 each, so a
        // sweep from 0 to 0.5 takes four of them, as does one from 1 to 0.
        share += Engine::Time::DeltaTime() / kLampSeconds;
        Show(self, std::lerp(from, to, std::min(share, 1.0f)));
    }
    co_return true;
}

DromTask<bool> UnbackProgress(HoleComponent& self) {
    return SweepLamps(self, 1, 0);
}

DromTask<bool> RecoverProgress(HoleComponent& self, float from) {
    self.progress = HoleComponentSystem::GetProgress(Farm::Player(self));
    if (from < self.progress) {
        return SweepLamps(self, from, self.progress);
    }
    Show(self, self.progress);
    return TimerComponent::Instance->WaitFrameAsync(self.timer);
}

DromTask<bool> PlayDropEffect(HoleComponent& self) {
    const HoleTemplate& hole = Farm::Hole(self);
    for (const Handle<GameObject>& effect : {hole.FeatherEffect, hole.LightEffect}) {
        // Switching off first makes an effect that is still on from the last drop start again.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    // The old fill is copied into the argument before RecoverProgress overwrites it, so the lamps
    // climb from where they stood.
    return RecoverProgress(self, self.progress);
}

DromTask<bool> JetEgg(HoleComponent& self, Unit& egg) {
    if (!co_await UnbackProgress(self)) {
        co_return false;
    }
    // The egg may have been removed during the sweep.
    if (!egg.IsDisposed()) {
        MatchHelper::PlayCurseEggEffct(egg, kEggFlightSeconds);
    }
    co_return co_await RecoverProgress(self, 0);
}

DromTask<bool> JetEggs(HoleComponent& self) {
    while (const Ref<Unit> egg = MatchHelper::AddCurseEgg(Farm::Player(self), Farm::Units(self), true)) {
        if (!co_await JetEgg(self, *egg)) {
            co_return false;
        }
    }
    co_return true;
}

/// Keeps the hole busy through `opening` and the eggs after it, and no longer, however they end.
DromTask<bool> Work(HoleComponent& self, std::function<DromTask<bool>(HoleComponent&)> opening) {
    self.timer = MakeRef<DromCancellationToken>();
    bool finished = false;
    try {
        finished = co_await opening(self) && co_await JetEggs(self);
    } catch (const std::exception& exception) {
        // Caught here so that the lines below still run: with the timer left set, DropHero would
        // take the hole for busy from then on.
        Log::Error(exception);
    }
    self.timer = nullptr;
    if (!self.IsDisposed()) {
        SetProgress(self);
    }
    co_return finished;
}

/// Eggs that are owed from last time come out as soon as the farm stands.
DromTask<bool> WaitForFarm(HoleComponent& self) {
    SetProgress(self);
    return TimerComponent::Instance->WaitFrameAsync(self.timer);
}

struct HoleComponentAwakeSystem final : AwakeSystem<HoleComponent> {
    void Awake(HoleComponent& self) override { Work(self, WaitForFarm).Coroutine(); }
};

struct HoleComponentDestroySystem final : DestroySystem<HoleComponent> {
    void Destroy(HoleComponent& self) override { CancelAndClear(self.timer); }
};

}  // namespace

DromTask<bool> HoleComponentSystem::DropHero(HoleComponent& self) {
    return self.timer ? DromTask<bool>::FromResult(true) : Work(self, PlayDropEffect);
}

float HoleComponentSystem::GetProgress(const PlayerComponent& player) {
    const auto limit = static_cast<float>(PlayerUtility::GetCurseValueLimit(player));
    // Both values become floats before the division, which keeps the fraction: 30 with a limit of
    // 40 gives 0.75, and 50 is cut to 1.
    return Engine::Clamp01(static_cast<float>(player.Player->CurseValue) / limit);
}

void RegisterHole(TypeList& types) {
    types.Add<HoleComponentAwakeSystem, HoleComponentDestroySystem>();
}

}  // namespace Kivo
