#pragma once

#include "engine/navigation/PathAgent.h"
#include "game/unit/Unit.h"

namespace Kivo {

/// A chicken's way over the ground. One move runs at a time: a new one ends the old.
struct MoveComponent final : Entity, IAwake<>, IDestroy {
    enum class MoveState { Idle, Walk, Run };

    Handle<Engine::PathAgent> astarAi;
    float speed = 0;   ///< Walking, in units a second.
    float height = 0;  ///< The local height at which the model's root bone rests.
    MoveState state = MoveState::Idle;
    Vec3 target{0};                    ///< Of the last move along a path.
    Ref<DromCancellationToken> timer;  ///< Set while a move runs.
};

/// A move gives true when the chicken has come as near as it can, and false when it was ended first.
namespace MoveComponentSystem {

/// Along a path around whatever is in the way.
DromTask<bool> WalkTo(MoveComponent& self, Vec3 target, Ref<DromCancellationToken> token = nullptr);
DromTask<bool> RunTo(MoveComponent& self, Vec3 target, Ref<DromCancellationToken> token = nullptr);

/// In a straight line, over whatever is in the way.
DromTask<bool> RawWalkTo(MoveComponent& self, Vec3 target, Ref<DromCancellationToken> token = nullptr);
DromTask<bool> RawRunTo(MoveComponent& self, Vec3 target, Ref<DromCancellationToken> token = nullptr);

/// Does nothing while no move runs.
void Stop(MoveComponent& self);

bool IsArrived(const MoveComponent& self);

/// `NormalMoveSpeed` of the chicken's skeleton type. Warns and gives nothing when that has no row.
std::optional<float> WalkingSpeedOf(const Unit& chicken);

}  // namespace MoveComponentSystem

void RegisterMove(TypeList& types);

}  // namespace Kivo
