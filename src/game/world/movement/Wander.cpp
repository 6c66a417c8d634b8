/*
 * Keeps a chicken strolling about until its component is destroyed. Awake makes `walkTimer` and
 * starts a short first wait, after which two loops run side by side: one takes a stroll, pauses
 * and repeats, the other checks once a second. Both wait on `walkTimer`, so cancelling it in
 * Destroy ends them. `RandPos` looks for open ground by casting rays all around.
 */
#include "game/world/movement/Wander.h"

#include "engine/core/Random.h"
#include "engine/physics/RayFan.h"
#include "framework/timer/TimerComponent.h"
#include "game/world/Farm.h"
#include "game/world/movement/Move.h"

namespace Kivo {
namespace {

using Engine::Random::Range;

constexpr int kFirstPauseMs = 100;
constexpr int kNoPauseMs = 1;
constexpr int kShortestPauseMs = 1000;
constexpr int kLongestPauseMs = 10'000;
constexpr float kChanceToWalkOn = 0.5f;
constexpr int kWakeCheckMs = 1000;

constexpr int kFirstDistance = 2;
constexpr int kShortestDistance = 3;
constexpr int kLongestDistance = 8;

constexpr float kEyeHeight = 0.1f;
constexpr float kSmallestTurn = 5;
constexpr float kLargestTurn = 15;

bool IsAtLeisure(const AiComponent& self, const Unit& unit) {
    return self.enable && unit.state == UnitState::Idle &&
           MoveComponentSystem::IsArrived(*unit.GetComponent<MoveComponent>());
}

DromTask<> RandMove(AiComponent& self, Unit& unit, int maxDistance) {
    // `AiMove` and the loop both come through here, so a busy, disabled or hidden chicken is left
    // alone whichever of them asks.
    if (!IsAtLeisure(self, unit) || !UnitHelper::IsVisibleHero(unit)) {
        co_return;
    }
    const auto move = unit.GetComponent<MoveComponent>();
    const Vec3 target = AiComponentSystem::RandPos(unit, static_cast<float>(maxDistance));
    // The straight distance over the speed: 6 units at 2 a second put `endTime` 3 seconds ahead.
    self.endTime = Engine::Time::GameTime() + glm::distance(target, unit.Position()) / move->speed;
    // No token is passed, so cancelling `walkTimer` does not end a stroll under way; `Stop` or a
    // newer move does.
    co_await MoveComponentSystem::WalkTo(*move, target);
}

DromTask<> AiRandMove(AiComponent& self, Unit& unit) {
    int pause = kNoPauseMs;
    int distance = kFirstDistance;
    // Destroy may clear `walkTimer` during a stroll, so it is tested before each wait.
    while (self.walkTimer && co_await TimerComponent::Instance->WaitAsync(pause, self.walkTimer)) {
        co_await RandMove(self, unit, distance);
        // About half the time the next stroll follows after 1 ms, otherwise after a pause of one
        // to ten seconds.
        pause = Range(0.0f, 1.0f) < kChanceToWalkOn ? kNoPauseMs : Range(kShortestPauseMs, kLongestPauseMs);
        distance = Range(kShortestDistance, kLongestDistance);
    }
}

/// Only ever stops a chicken that stands. Stuck walks are ended by the path agent.
DromTask<> AiWakeMove(AiComponent& self, Unit& unit) {
    while (co_await TimerComponent::Instance->WaitAsync(kWakeCheckMs, self.walkTimer)) {
        if (IsAtLeisure(self, unit) && Engine::Time::GameTime() < self.endTime) {
            MoveComponentSystem::Stop(*unit.GetComponent<MoveComponent>());
        }
    }
}

DromTask<> Ai(AiComponent& self) {
    if (co_await TimerComponent::Instance->WaitAsync(kFirstPauseMs, self.walkTimer)) {
        AiRandMove(self, Farm::UnitOf(self)).Coroutine();
        AiWakeMove(self, Farm::UnitOf(self)).Coroutine();
    }
}

struct AiComponentAwakeSystem final : AwakeSystem<AiComponent> {
    void Awake(AiComponent& self) override {
        self.walkTimer = MakeRef<DromCancellationToken>();
        Ai(self).Coroutine();
    }
};

struct AiComponentDestroySystem final : DestroySystem<AiComponent> {
    void Destroy(AiComponent& self) override { CancelAndClear(self.walkTimer); }
};

}  // namespace

void AiComponentSystem::AiMove(Unit& unit) {
    RandMove(*unit.GetComponent<AiComponent>(), unit, kLongestDistance).Coroutine();
}

Vec3 AiComponentSystem::RandPos(const Unit& unit, float maxDistance) {
    struct Opening {
        Vec3 direction;
        float reach;
    };

    // Look all around; whatever stands in the way shortens the reach.
    std::vector<Opening> openings;
    const Engine::RayFan sight(unit.Position() + Engine::kUp * kEyeHeight, maxDistance);
    for (float turn = 0; turn < 360; turn += Range(kSmallestTurn, kLargestTurn)) {
        const Vec3 direction = Engine::FromEuler({0, turn, 0}) * unit.Rotation() * Engine::kForward;
        // With a `maxDistance` of 8 a free direction reaches 4 to 8, and a wall 3 away cuts it to
        // about 3.
        const float reach = Range(maxDistance / 2, maxDistance);
        const auto hit = sight.Cast(direction, reach);
        openings.push_back({direction, hit ? glm::distance(unit.Position(), hit->point) : reach});
    }

    std::ranges::stable_sort(openings, std::greater(), &Opening::reach);
    // Turns of 5 to 15 degrees give at least 24 openings, so the half with the longest reach is
    // never empty; from 24, one of the first 12 is drawn.
    const Opening& chosen = openings[Range(0, static_cast<int>(openings.size()) / 2)];
    return unit.Position() + chosen.direction * chosen.reach;
}

void AiComponentSystem::SetEnable(AiComponent& self, bool enable) {
    self.enable = enable;
}

void RegisterWander(TypeList& types) {
    types.Add<AiComponentAwakeSystem, AiComponentDestroySystem>();
}

}  // namespace Kivo
