#include "game/world/movement/Fly.h"

#include <glm/gtx/norm.hpp>

#include "engine/physics/Physics.h"
#include "framework/timer/TimerComponent.h"
#include "game/unit/FreeSpace.h"
#include "game/unit/UnitEvents.h"
#include "game/world/Farm.h"
#include "game/world/movement/Move.h"
#include "game/world/movement/MoveHelper.h"
#include "game/world/movement/OnCancel.h"

namespace Kivo {
namespace {

constexpr float kFlyFactor = 10;
constexpr float kDefaultSpeed = 5;
constexpr float kFallAcceleration = -4 * Engine::Physics::kGravity.y;
constexpr float kNoDistanceSquared = 1e-5f;

/// Ties one leg of a flight to the component: `token` is the caller's, or a new one, and ends with the component's.
struct Leg {
    Leg(FlyComponent& fly, Ref<DromCancellationToken> callerToken)
        : unit(Farm::UnitOf(fly)),
          token(callerToken ? callerToken : MakeRef<DromCancellationToken>()),
          link(fly.timer, [token = token] { token->Cancel(); }) {}

    float Seconds() const { return static_cast<float>(Engine::Time::GameTime() - startTime); }
    DromTask<bool> NextFrame() const { return TimerComponent::Instance->WaitFrameAsync(token); }

    const Ref<Unit> unit;
    const Vec3 start = unit->Position();
    const double startTime = Engine::Time::GameTime();
    const Ref<DromCancellationToken> token;
    const OnCancel link;
};

/// Straight down to `height`; up at once when that is higher.
DromTask<bool> FlyToV(FlyComponent& self, float height, Ref<DromCancellationToken> token) {
    const Leg leg(self, token);
    while (co_await leg.NextFrame()) {
        const float seconds = leg.Seconds();
        const float y = std::max(leg.start.y - seconds * (seconds * (kFallAcceleration * 0.5f)), height);
        leg.unit->SetPosition(MoveHelper::ToXZ(leg.start, y));
        if (y == height) {
            co_return true;
        }
    }
    co_return false;
}

DromTask<bool> LandAt(FlyComponent& self, std::optional<Vec3> place, Ref<DromCancellationToken> token) {
    return place ? FlyComponentSystem::FlyTo(self, *place, token) : FlyComponentSystem::FallTo(self, token);
}

struct FlyComponentAwakeSystem final : AwakeSystem<FlyComponent> {
    void Awake(FlyComponent& self) override {
        const Unit& unit = Farm::UnitOf(self);
        const auto walking = unit.type == UnitType::Hero ? MoveComponentSystem::WalkingSpeedOf(unit) : std::nullopt;
        self.speed = walking ? *walking * kFlyFactor : kDefaultSpeed;
        self.timer = MakeRef<DromCancellationToken>();
    }
};

struct FlyComponentDestroySystem final : DestroySystem<FlyComponent> {
    void Destroy(FlyComponent& self) override { CancelAndClear(self.timer); }
};

}  // namespace

namespace FlyComponentSystem {

void FlyUp(FlyComponent& self) {
    Unit& unit = Farm::UnitOf(self);
    unit.SetPosition(unit.Position() + Engine::kUp * self.height);
}

DromTask<bool> FlyToH(FlyComponent& self, Vec3 target, Ref<DromCancellationToken> token) {
    const Leg leg(self, token);
    const Vec3 way = Farm::Level(target - leg.start);
    const float flyTime = glm::length(way) / self.speed;
    if (glm::length2(way) > kNoDistanceSquared) {
        leg.unit->SetRotation(Engine::LookRotation(way));
    }

    Game::EventSystem().Publish(Events::FlyStart{leg.unit});
    float share = 0;
    while (share < 1 && co_await leg.NextFrame()) {
        share = flyTime > 0 ? Engine::Clamp01(leg.Seconds() / flyTime) : 1;
        leg.unit->SetPosition(leg.start + way * share);
    }
    if (!leg.unit->IsDisposed()) {
        Game::EventSystem().Publish(Events::FlyStop{leg.unit});
    }
    co_return share == 1;
}

DromTask<bool> FlyTo(FlyComponent& self, Vec3 target, Ref<DromCancellationToken> token) {
    co_return co_await FlyToH(self, target, token) && co_await FallTo(self, token);
}

DromTask<bool> FallTo(FlyComponent& self, Vec3 target, Ref<DromCancellationToken> token) {
    co_return co_await FlyToH(self, target, token) && co_await FlyToV(self, target.y, token);
}

DromTask<bool> FallTo(FlyComponent& self, Ref<DromCancellationToken> token) {
    const std::optional<Vec3> surface = Farm::SurfaceBelow(Farm::UnitOf(self).Position());
    return surface ? FlyToV(self, surface->y, token) : DromTask<bool>::FromResult(true);
}

DromTask<bool> FlyToFresPos(FlyComponent& self, Ref<DromCancellationToken> token) {
    const Vec3 size = Farm::BoundsOf(Farm::UnitOf(self)).Size();
    return LandAt(self, MapComponentSystem::RandFreeSpace(Farm::Map(self), size), token);
}

DromTask<bool> FlyToNearPos(FlyComponent& self, Ref<DromCancellationToken> token) {
    const Unit& unit = Farm::UnitOf(self);
    const Vec3 size = Farm::BoundsOf(unit).Size();
    return LandAt(self, MapComponentSystem::RandFreeSpace(Farm::Map(self), unit.Id, unit.Position(), size), token);
}

void Stop(FlyComponent& self) {
    std::exchange(self.timer, MakeRef<DromCancellationToken>())->Cancel();
}

}  // namespace FlyComponentSystem

void RegisterFly(TypeList& types) {
    types.Add<FlyComponentAwakeSystem, FlyComponentDestroySystem>();
}

}  // namespace Kivo
