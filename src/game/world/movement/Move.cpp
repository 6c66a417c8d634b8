/*
 * Moves a unit over the ground, walking or running, along a found path or in a straight line. The
 * four public moves pass their gait and way to MoveTo, which ends the former move, announces the
 * start and takes one step per frame until arrival. EndMove closes a move both on arrival and
 * through Stop. A set timer means that a move is under way, so a component has one move at a time.
 */
#include "game/world/movement/Move.h"

#include <glm/gtx/norm.hpp>

#include "framework/task/OnCancel.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/Derivation.h"
#include "game/unit/UnitEvents.h"
#include "game/world/Farm.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {
namespace {

using MoveState = MoveComponent::MoveState;

// A walking speed of 0.5 gives a run at 3.
constexpr float kRunFactor = 6;
constexpr float kFallbackSpeed = 0.5f;
constexpr float kNoDistanceSquared = 1e-5f;

enum class Way { Path, Straight };

void BeginMove(MoveComponent& self, Unit& unit, Way way) {
    // True just for moves that the path agent drives; EndMove clears it.
    unit.aiState = way == Way::Path;
    if (self.state == MoveState::Run) {
        Game::EventSystem().Publish(Events::HeroRunStart{unit});
    } else {
        Game::EventSystem().Publish(Events::HeroWalkStart{unit});
    }
}

void EndMove(MoveComponent& self, Unit& unit) {
    // Timer and state are taken out first, so that a listener which calls Stop or IsArrived during
    // the events below finds the move over, and EndMove is not entered twice.
    Ref<DromCancellationToken> timer = std::exchange(self.timer, nullptr);
    const MoveState ended = std::exchange(self.state, MoveState::Idle);
    unit.aiState = false;
    if (!unit.IsDisposed() && ended == MoveState::Run) {
        Game::EventSystem().Publish(Events::HeroRunStop{unit});
    } else if (!unit.IsDisposed()) {
        Game::EventSystem().Publish(Events::HeroWalkStop{unit});
    }

    // Last: whoever awaits the move goes on inside this call, and may start the next.
    CancelAndClear(timer);
}

/// One frame of a move; true on arrival.
bool StepAlongPath(Engine::PathAgent& agent, Unit& unit) {
    GameObject& object = agent.Owner();
    const Vec3 before = object.Position();
    agent.Step(Engine::Time::DeltaTime());
    // The agent's own turning is off, so the model is turned to the way it really moved this
    // frame, height left out. A step of next to nothing has no usable direction and keeps the old
    // rotation.
    if (const Vec3 step = Farm::Level(object.Position() - before); glm::length2(step) > kNoDistanceSquared) {
        object.SetRotation(Engine::LookRotation(step));
    }
    unit.SetPosition(object.Position());
    unit.SetRotation(object.Rotation());
    // The end of the path counts as arrival as well, so true does not prove that the unit stands
    // on the target.
    return agent.ReachedDestination() || agent.ReachedEndOfPath();
}

bool StepStraight(Unit& unit, Vec3 target, float speed) {
    const Vec3 ahead = Farm::Level(target - unit.Position());
    // Also keeps the division by the length below away from zero.
    if (glm::length2(ahead) <= kNoDistanceSquared) {
        return true;
    }
    unit.SetRotation(Engine::LookRotation(ahead));
    // At speed 3 a frame of 0.1 s covers 0.3: with 1.2 to go the share is 0.25; with 0.2 to go it
    // is cut to 1 and the unit arrives.
    const float share = Engine::Clamp01(Engine::Time::DeltaTime() * speed / glm::length(ahead));
    const Vec3 next = glm::mix(unit.Position(), target, share);
    // The search for ground starts one unit higher, so that ground rising ahead is still found.
    // Without ground the height between unit and target is kept.
    unit.SetPosition(Farm::SurfaceBelow(next + Engine::kUp).value_or(next));
    return share == 1;
}

void SetCourse(MoveComponent& self, Unit& unit, Vec3 target, float speed) {
    if (const Vec3 ahead = Farm::Level(target - unit.Position()); ahead != Vec3(0)) {
        unit.SetRotation(Engine::LookRotation(ahead));
    }
    self.target = target;
    self.astarAi->maxSpeed = speed;
    self.astarAi->SetDestination(target);
}

DromTask<bool> MoveTo(MoveComponent& self, MoveState gait, Way way, Vec3 target, Ref<DromCancellationToken> token) {
    // The former move ends first, with its stop event, or two loops would drive one unit.
    MoveComponentSystem::Stop(self);
    const Ref<Unit> unit = Farm::UnitOf(self);
    const float speed = gait == MoveState::Run ? self.speed * kRunFactor : self.speed;
    if (way == Way::Path) {
        SetCourse(self, *unit, target, speed);
    }

    // The caller's token goes through Stop and not straight to the timer, so that the state, the
    // flag and the stop event are settled as well.
    const OnCancel stop(token, [&self] { MoveComponentSystem::Stop(self); });
    // The loop waits on its own reference, since self.timer may by then be empty or belong to a
    // later move.
    const auto timer = MakeRef<DromCancellationToken>();
    self.timer = timer;
    // Set before BeginMove, which picks its event by it.
    self.state = gait;
    BeginMove(self, *unit, way);

    while (co_await TimerComponent::Instance->WaitFrameAsync(timer)) {
        if (way == Way::Path ? StepAlongPath(*self.astarAi, *unit) : StepStraight(*unit, target, speed)) {
            EndMove(self, *unit);
            co_return true;
        }
    }
    co_return false;
}

struct MoveComponentAwakeSystem final : AwakeSystem<MoveComponent> {
    void Awake(MoveComponent& self) override {
        const Unit& unit = Farm::UnitOf(self);
        self.speed = MoveComponentSystem::WalkingSpeedOf(unit).value_or(kFallbackSpeed);
        // The unit's model object must exist by now, since the agent is fetched from it.
        self.astarAi = ObjectOf(unit)->GetComponent<Engine::PathAgent>();
        self.astarAi->enableRotation = false;
    }
};

struct MoveComponentDestroySystem final : DestroySystem<MoveComponent> {
    // Just cancels, without EndMove, so no stop event goes out.
    void Destroy(MoveComponent& self) override { CancelAndClear(self.timer); }
};

}  // namespace

namespace MoveComponentSystem {

DromTask<bool> WalkTo(MoveComponent& self, Vec3 target, Ref<DromCancellationToken> token) {
    return MoveTo(self, MoveState::Walk, Way::Path, target, std::move(token));
}

DromTask<bool> RunTo(MoveComponent& self, Vec3 target, Ref<DromCancellationToken> token) {
    return MoveTo(self, MoveState::Run, Way::Path, target, std::move(token));
}

DromTask<bool> RawWalkTo(MoveComponent& self, Vec3 target, Ref<DromCancellationToken> token) {
    return MoveTo(self, MoveState::Walk, Way::Straight, target, std::move(token));
}

DromTask<bool> RawRunTo(MoveComponent& self, Vec3 target, Ref<DromCancellationToken> token) {
    return MoveTo(self, MoveState::Run, Way::Straight, target, std::move(token));
}

void Stop(MoveComponent& self) {
    if (self.timer) {
        EndMove(self, Farm::UnitOf(self));
    }
}

bool IsArrived(const MoveComponent& self) {
    // True also before the first move and after a Stop short of the target.
    return !self.timer;
}

std::optional<float> WalkingSpeedOf(const Unit& chicken) {
    // Needs a unit with a hero, whose parts decide the model type.
    const int skeletonType = PlayerUtility::GetModelType(UnitSystem::GegHero(chicken)->Parts);
    const auto arms = ArmsConfigUtility::GetConfig(skeletonType);
    if (!arms) {
        Log::Warning("army config not found: {}", skeletonType);
        return std::nullopt;
    }
    return arms->NormalMoveSpeed;
}

}  // namespace MoveComponentSystem

void RegisterMove(TypeList& types) {
    types.Add<MoveComponentAwakeSystem, MoveComponentDestroySystem>();
}

}  // namespace Kivo
