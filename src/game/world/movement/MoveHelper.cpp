/*
 * Sends one unit running to another and decides by itself when the two are close enough.
 * `MoveHelper::MoveTo` starts a run and then checks the pair once a frame, starting afresh towards
 * the target's latest position when a run ends short. The `MatchMoveHelper` form only waits for an
 * earlier task before it hands over to that one.
 */
#include "game/world/movement/MoveHelper.h"

#include <glm/gtx/norm.hpp>

#include "framework/task/OnCancel.h"
#include "framework/timer/TimerComponent.h"
#include "game/world/Farm.h"
#include "game/world/movement/Move.h"

namespace Kivo {

DromTask<bool> MoveHelper::MoveTo(MapComponent& map, Unit& target, Unit& unit, OnReached onReached,
                                  Ref<DromCancellationToken> token) {
    // A token of its own lets arrival end the run without cancelling the caller's token; `stop`
    // passes a cancel on the other way.
    const auto moveTimer = MakeRef<DromCancellationToken>();
    const OnCancel stop(token, [moveTimer] { moveTimer->Cancel(); });
    const auto startRun = [&] {
        return MoveComponentSystem::RunTo(*unit.GetComponent<MoveComponent>(), target.Position(), moveTimer);
    };

    DromTask<bool> run = startRun();
    std::optional<float> nearest;  // The squared distance, from the moment that the footprints touch.
    while (true) {
        if (!co_await TimerComponent::Instance->WaitFrameAsync(token) || unit.IsDisposed() || target.IsDisposed()) {
            co_return false;
        }

        const float distance = glm::length2(Farm::Level(target.Position() - unit.Position()));
        if (!nearest && MapComponentSystem::IsIntersectsOrAdjacent(map, target.Id, unit.Id)) {
            nearest = distance;
        }
        // Once they touch, squared distances of 4, 2.25 and 2.56 end the loop at the third,
        // because 2.56 is more than 2.25.
        if (nearest && (run.IsCompleted() || distance > *nearest)) {
            break;
        }
        if (nearest) {
            nearest = distance;
        } else if (run.IsCompleted()) {
            run.GetResult();  // A run that failed would only fail again.
            run = startRun();
        }
    }

    moveTimer->Cancel();
    if (onReached) {
        onReached(target, unit);
    }
    co_return true;
}

DromTask<bool> MatchMoveHelper::MoveTo(MapComponent& map, Unit& target, Unit& unit, std::optional<DromTask<>> first,
                                       MoveHelper::OnReached onReached, Ref<DromCancellationToken> token) {
    if (first) {
        co_await *first;
    }
    if (token && token->IsCancel()) {
        co_return false;
    }
    co_return co_await MoveHelper::MoveTo(map, target, unit, std::move(onReached), token);
}

}  // namespace Kivo
