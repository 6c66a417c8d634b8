/*
 * Runs the love phase of a coop and lays the egg at its end. `Match` stores the egg's id and
 * starts a timed wait; `EndLove` then clears the stored state, builds the egg's unit and publishes
 * `EggBirth` and `MatchOver`. The egg's record must exist before the phase ends.
 */
#include "game/world/breeding/Incubation.h"

#include "framework/timer/TimerComponent.h"
#include "game/player/Eggs.h"
#include "game/unit/UnitEvents.h"
#include "game/world/Farm.h"
#include "game/world/UnitBuilders.h"
#include "game/world/WorldEvents.h"

namespace Kivo {
namespace {

constexpr int kLovePhaseMs = 2500;

DromTask<> BeginLove(IncubationComponent& self) {
    self.State = IncubationState::Love;
    co_await TimerComponent::Instance->WaitAsync(kLovePhaseMs);
    IncubationComponentSystem::EndLove(self);
}

struct IncubationComponentDestroySystem final : DestroySystem<IncubationComponent> {
    // The wait has no cancellation token. Leaving `Love` is what makes `EndLove` return early if
    // the wait runs out after the disposal.
    void Destroy(IncubationComponent& self) override { self.State = IncubationState::Idle; }
};

}  // namespace

void IncubationComponentSystem::Match(IncubationComponent& self, int eggID, const std::vector<int>& targets) {
    self.Targets.insert(self.Targets.end(), targets.begin(), targets.end());
    self.State = IncubationState::Match;
    self.EggID = eggID;
    BeginLove(self).Coroutine();
}

void IncubationComponentSystem::EndLove(IncubationComponent& self) {
    if (self.State != IncubationState::Love) {
        return;
    }
    // State is reset before any event goes out, so a handler that starts the next `Match` does not
    // have its values wiped.
    const int eggID = std::exchange(self.EggID, 0);
    self.State = IncubationState::Idle;
    self.Targets.clear();

    // The chicken comes out even when the egg cannot be shown.
    Engine::Guarded([&] {
        UnitComponentSystem::AddEgg(Farm::Units(self), *PlayerComponentSystem::GetEgg(Farm::Player(self), eggID));
        Game::EventSystem().Publish(Events::EggBirth{self.DomainScene(), eggID});
    });
    Game::EventSystem().Publish(Events::MatchOver{self.DomainScene(), UnitSystem::GetCoopID(Farm::UnitOf(self))});
}

void RegisterIncubation(TypeList& types) {
    types.Add<IncubationComponentDestroySystem>();
}

}  // namespace Kivo
