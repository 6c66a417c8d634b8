/*
 * Takes one chicken into its coop as a coroutine of up to three legs: an optional flight, a run to
 * the coop's edge, and a run to its middle. Each leg is awaited before the next, and one that
 * gives false ends the way without a further event. `MatchMoveEdged` hands control to the coop's
 * pairing in the middle of the coroutine, and that pairing may call `Over` before the event
 * returns.
 */
#include "game/world/breeding/MatchHome.h"

#include "game/world/Farm.h"
#include "game/world/WorldEvents.h"
#include "game/world/breeding/Match.h"
#include "game/world/movement/Fly.h"
#include "game/world/movement/GroundLine.h"
#include "game/world/movement/Move.h"
#include "game/world/movement/MoveHelper.h"

namespace Kivo {
namespace {

using HomeState = MatchHomeComponent::HomeState;

bool Has(MatchHomeFlag flags, MatchHomeFlag flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// Every leg gets a fresh token, since the last may be spent: `HeroEdged` cancels the approach
// through `MoveReady` just before `MoveNear` starts. Keeping it in `self` lets `Over` reach the
// leg under way.
Ref<DromCancellationToken> NewMoveTimer(MatchHomeComponent& self) {
    self.moveTimer = MakeRef<DromCancellationToken>();
    return self.moveTimer;
}

DromTask<bool> FlyFirst(MatchHomeComponent& self, Unit& coop, Unit& chicken, MatchHomeFlag flag) {
    FlyComponent& fly = *chicken.GetComponent<FlyComponent>();
    bool landed = true;
    // Without a flight nothing is awaited before this is cleared again, so it is seen as true only
    // during a real one.
    self.inAir = true;
    if (Has(flag, MatchHomeFlag::DragHalf)) {
        landed = co_await FlyComponentSystem::FlyTo(fly, coop.Position(), NewMoveTimer(self));
    } else if (Has(flag, MatchHomeFlag::DragFly)) {
        landed = co_await FlyComponentSystem::FlyToNearPos(fly, NewMoveTimer(self));
    }
    self.inAir = false;
    co_return landed;
}

/// Up to the edge of the coop.
DromTask<bool> MoveLong(MatchHomeComponent& self, Unit& coop, Unit& chicken) {
    MapComponent& map = Farm::Map(self);
    // A chicken that already overlaps the coop skips the run and counts as arrived.
    co_return MapComponentSystem::XZIntersects(map, coop.Id, chicken.Id) ||
        co_await MoveHelper::MoveTo(map, coop, chicken, nullptr, NewMoveTimer(self));
}

/// From there to its middle.
DromTask<bool> MoveNear(MatchHomeComponent& self, const Unit& coop, const Unit& chicken) {
    return MoveComponentSystem::RawRunTo(*chicken.GetComponent<MoveComponent>(), coop.Position(), NewMoveTimer(self));
}

DromTask<> MoveTo(MatchHomeComponent& self, Unit& coop, Unit& chicken, MatchHomeFlag flag) {
    std::optional<GroundLine> line;
    if (!Has(flag, MatchHomeFlag::ShowLine)) {
        line.emplace(chicken, coop);
    }
    if (!co_await FlyFirst(self, coop, chicken, flag) || !co_await MoveLong(self, coop, chicken)) {
        co_return;
    }

    const int heroID = UnitSystem::GetHeroID(chicken);
    // Must precede the event. If the coop cannot lay, its handler asks `InHome` while letting the
    // chicken go, and `Out` would leave the chicken hidden.
    self.state = HomeState::In;
    Game::EventSystem().Publish(Events::MatchMoveEdged{self.DomainScene(), self.CoopID, heroID});

    // A coop that could not lay has let the chicken go again.
    if (self.state == HomeState::In && co_await MoveNear(self, coop, chicken)) {
        Game::EventSystem().Publish(Events::MatchMoveReached{self.DomainScene(), self.CoopID, heroID});
    }
}

struct MatchHomeComponentDestroySystem final : DestroySystem<MatchHomeComponent> {
    void Destroy(MatchHomeComponent& self) override {
        // Copied first, because `Over` clears the field and the coop still has to be told.
        const Ref<Unit> coop = self.coop;
        MatchHomeComponentSystem::Over(self);
        if (IsAlive(coop)) {
            MatchComponentSystem::HeroLost(*coop->GetComponent<MatchComponent>());
        }
    }
};

}  // namespace

namespace MatchHomeComponentSystem {

void Match(MatchHomeComponent& self, int coopID, MatchHomeFlag flag) {
    Unit& chicken = Farm::UnitOf(self);
    chicken.state = UnitState::Match;
    // Ends any movement from before, so that it does not compete with the new way.
    MoveComponentSystem::Stop(*chicken.GetComponent<MoveComponent>());
    FlyComponentSystem::Stop(*chicken.GetComponent<FlyComponent>());

    // Both fields are set before the coroutine starts, which may publish `CoopID` at once when the
    // chicken already touches the coop.
    self.CoopID = coopID;
    self.coop = UnitComponentSystem::GetCoop(Farm::Units(self), coopID);
    MoveTo(self, *self.coop, chicken, flag).Coroutine();
}

void MoveReady(MatchHomeComponent& self) {
    CancelAndClear(self.moveTimer);
}

void Over(MatchHomeComponent& self) {
    // The fields are reset before the cancel, so a coroutine that resumes from it finds `Out`.
    self.CoopID = 0;
    self.coop = nullptr;
    self.state = HomeState::Out;
    CancelAndClear(self.moveTimer);
}

bool InHome(const MatchHomeComponent& self) {
    return self.state == HomeState::In;
}

}  // namespace MatchHomeComponentSystem

void RegisterMatchHome(TypeList& types) {
    types.Add<MatchHomeComponentDestroySystem>();
}

}  // namespace Kivo
