/*
 * Moves units through the air frame by frame, from the game time that has passed. Flights are
 * built from two legs, FlyToH across and FlyToV down; where both are chained, a false from the
 * first skips the second. Each leg ties its token to the component's timer, so Stop or the
 * destruction of the component ends it. Positions are worked out from the leg's start and not
 * added up, so the frame length does not change the course.
 */
#include "game/world/movement/Fly.h"

#include <glm/gtx/norm.hpp>

#include "engine/physics/Physics.h"
#include "framework/task/OnCancel.h"
#include "framework/timer/TimerComponent.h"
#include "game/unit/FreeSpace.h"
#include "game/unit/UnitEvents.h"
#include "game/world/Farm.h"
#include "game/world/movement/Move.h"
#include "game/world/movement/MoveHelper.h"

namespace Kivo {
namespace {

constexpr float kFlyFactor = 10;
constexpr float kDefaultSpeed = 5;
// Positive, since gravity's y points down: a y of -10 would give 40.
constexpr float kFallAcceleration = -4 * Engine::Physics::kGravity.y;
constexpr float kNoDistanceSquared = 1e-5f;

/// Ties one leg of a flight to the component: `token` is the caller's, or a new one, and ends with the component's.
struct Leg {
    // The member order matters: `token` is initialised before `link`, whose lambda keeps its own
    // reference to it.
    Leg(FlyComponent& fly, const Unit& unit, Ref<DromCancellationToken> callerToken)
        : start(unit.Position()),
          token(callerToken ? callerToken : MakeRef<DromCancellationToken>()),
          link(fly.timer, [token = token] { token->Cancel(); }) {}

    float Seconds() const { return static_cast<float>(Engine::Time::GameTime() - startTime); }
    DromTask<bool> NextFrame() const { return TimerComponent::Instance->WaitFrameAsync(token); }

    const Vec3 start;
    const double startTime = Engine::Time::GameTime();
    const Ref<DromCancellationToken> token;
    const OnCancel link;
};

DromTask<bool> LandAt(FlyComponent& self, std::optional<Vec3> place, Ref<DromCancellationToken> token) {
    return place ? FlyComponentSystem::FlyTo(self, *place, token) : FlyComponentSystem::FallTo(self, token);
}

struct FlyComponentAwakeSystem final : AwakeSystem<FlyComponent> {
    void Awake(FlyComponent& self) override {
        const Unit& unit = Farm::UnitOf(self);
        // The walking speed is read from a hero, so other units take the default. A walking speed
        // of 0.5 gives a flight speed of 5.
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

DromTask<bool> FlyToH(FlyComponent& self, Unit& unit, Vec3 target, Ref<DromCancellationToken> token) {
    const Leg leg(self, unit, token);
    // Levelled, so the unit keeps its starting height throughout this leg.
    const Vec3 way = Farm::Level(target - leg.start);
    const float flyTime = glm::length(way) / self.speed;
    // A way of next to no length has no usable direction, so the unit then keeps its rotation.
    if (glm::length2(way) > kNoDistanceSquared) {
        unit.SetRotation(Engine::LookRotation(way));
    }

    Game::EventSystem().Publish(Events::FlyStart{unit});
    float share = 0;
    while (share < 1 && co_await leg.NextFrame()) {
        // A way of 10 at speed 5 takes 2 s, so 0.5 s in the share is 0.25. The test for zero
        // avoids 0 / 0 when the unit is already there.
        share = flyTime > 0 ? Engine::Clamp01(leg.Seconds() / flyTime) : 1;
        unit.SetPosition(leg.start + way * share);
    }
    // Also sent after a cancelled flight, so that FlyStart is not left without its stop while the
    // unit lives.
    if (!unit.IsDisposed()) {
        Game::EventSystem().Publish(Events::FlyStop{unit});
    }
    co_return share == 1;
}

DromTask<bool> FlyToV(FlyComponent& self, Unit& unit, Vec3 target, Ref<DromCancellationToken> token) {
    const Leg leg(self, unit, token);
    while (co_await leg.NextFrame()) {
        const float seconds = leg.Seconds();
        // Half the acceleration times the time squared, taken from the starting height: at 40, 0.5
        // s gives a drop of 5. The lower bound makes the last y exactly the target's, which the
        // comparison below relies on; a target above the start is met on the first frame.
        const float y = std::max(leg.start.y - seconds * (seconds * (kFallAcceleration * 0.5f)), target.y);
        unit.SetPosition(MoveHelper::ToXZ(leg.start, y));
        if (y == target.y) {
            co_return true;
        }
    }
    co_return false;
}

DromTask<bool> FlyToV(FlyComponent& self, Unit& unit, Ref<DromCancellationToken> token) {
    // Looked up once, when the fall begins; in FlyTo that is after the level leg, so under the
    // place reached. With nothing below, the unit stays put and this still counts as landed.
    const std::optional<Vec3> surface = Farm::SurfaceBelow(unit.Position());
    return surface ? FlyToV(self, unit, *surface, token) : DromTask<bool>::FromResult(true);
}

DromTask<bool> FlyTo(FlyComponent& self, Unit& unit, Vec3 target, Ref<DromCancellationToken> token) {
    co_return co_await FlyToH(self, unit, target, token) && co_await FlyToV(self, unit, token);
}

DromTask<bool> FlyToH(FlyComponent& self, Vec3 target, Ref<DromCancellationToken> token) {
    return FlyToH(self, Farm::UnitOf(self), target, std::move(token));
}

DromTask<bool> FlyTo(FlyComponent& self, Vec3 target, Ref<DromCancellationToken> token) {
    return FlyTo(self, Farm::UnitOf(self), target, std::move(token));
}

DromTask<bool> FallTo(FlyComponent& self, Vec3 target, Ref<DromCancellationToken> token) {
    co_return co_await FlyToH(self, target, token) && co_await FlyToV(self, Farm::UnitOf(self), target, token);
}

DromTask<bool> FallTo(FlyComponent& self, Ref<DromCancellationToken> token) {
    return FlyToV(self, Farm::UnitOf(self), std::move(token));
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
    // The new token is in place before the old one is cancelled: code that resumes inside Cancel
    // may start a flight, which must tie itself to the new one.
    std::exchange(self.timer, MakeRef<DromCancellationToken>())->Cancel();
}

}  // namespace FlyComponentSystem

void RegisterFly(TypeList& types) {
    types.Add<FlyComponentAwakeSystem, FlyComponentDestroySystem>();
}

}  // namespace Kivo
