/*
 * Runs a coop's pairing as a state machine whose progress is kept in `MatchComponent`. A begin
 * call claims coop and chicken together and sends the chicken off through `MatchHomeComponent`,
 * whose `MatchMoveEdged` event comes back as `HeroEdged`. The egg is laid once the fee and the
 * chicken are both in, whichever comes last, and incubation then runs until its `MatchOver` event.
 * Cancelling, a failed egg and a lost chicken go through `Abandon`, which also frees the coop's
 * unit; a finished pairing goes through `Clear` alone.
 */
#include "game/world/breeding/Match.h"

#include "game/player/Eggs.h"
#include "game/world/Farm.h"
#include "game/world/WorldEvents.h"
#include "game/world/breeding/Incubation.h"
#include "game/world/breeding/MatchHelper.h"
#include "game/world/breeding/MatchHome.h"
#include "game/world/movement/Fly.h"
#include "game/world/movement/RootBone.h"
#include "game/world/movement/Wander.h"
#include "view/model/CoopTemplate.h"
#include "view/model/GameObjectUtility.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {
namespace {

int CoopID(const MatchComponent& self) {
    return UnitSystem::GetCoopID(Farm::UnitOf(self));
}

void SetHouseState(const Unit& coop, bool occupied) {
    ObjectOf(coop)->GetComponent<CoopTemplate>()->SetHouseState(occupied);
}

void SetHeroVisible(const Unit& chicken, bool visible) {
    GameObjectComponentSystem::SetVisible(*chicken.GetComponent<GameObjectComponent>(), visible);
}

// State and target are stored before the chicken is sent, because one that already overlaps the
// coop can report its arrival during that call, and `HeroEdged` ignores a chicken missing from
// `Targets`.
bool MatchBegin(MatchComponent& self, Unit& chicken, MatchState state, MatchHomeFlag flag) {
    if (!MatchComponentSystem::CanMatch(self, chicken)) {
        return false;
    }
    Farm::UnitOf(self).state = UnitState::Match;
    self.State = state;
    self.Targets.push_back(UnitSystem::GetHeroID(chicken));
    MatchHomeComponentSystem::Match(*chicken.GetComponent<MatchHomeComponent>(), CoopID(self), flag);
    // Tests the argument and not `self.State`, which an immediate arrival may already have moved
    // on to `MatchReady`.
    if (state == MatchState::MatchFree) {
        Game::EventSystem().Publish(Events::PopPairMatch{self.DomainScene(), CoopID(self)});
    }
    return true;
}

void SetHeroIdleState(Unit& chicken) {
    chicken.state = UnitState::Idle;
    AiComponentSystem::AiMove(chicken);
}

// Undoes the hiding done by `HeroEdged`. When no free place is found, the world origin stands in
// for it.
void LeaveCoop(const Unit& coop, Unit& chicken) {
    const Vec3 place = MatchHelper::GetNearFreePos(Farm::Map(coop), coop, chicken).value_or(Vec3(0));
    chicken.SetPosition(GameObjectUtility::SetYAxisValue(place, Farm::Units(coop).GroundMask));
    SetHeroVisible(chicken, true);
    SetHeroIdleState(chicken);
}

// The chicken counts as dragged until it is down. A flight that gives false leaves the state as it
// then is.
DromTask<> LandNearby(Unit& chicken) {
    chicken.state = UnitState::Drag;
    if (co_await FlyComponentSystem::FlyToNearPos(*chicken.GetComponent<FlyComponent>())) {
        SetHeroIdleState(chicken);
    }
}

void LetGo(const Unit& coop, Unit& chicken) {
    MatchHomeComponent& way = *chicken.GetComponent<MatchHomeComponent>();
    // Both answers are taken before `Over`, which sets the way back to `Out` and cancels the
    // flight, after which `FlyFirst` clears `inAir`.
    const bool inside = MatchHomeComponentSystem::InHome(way);
    const bool inAir = way.inAir;
    MatchHomeComponentSystem::Over(way);
    RootBone::Restore(chicken);
    if (inside) {
        LeaveCoop(coop, chicken);
    } else if (inAir) {
        LandNearby(chicken).Coroutine();
    } else {
        SetHeroIdleState(chicken);
    }
}

/// Ends the pairing: the chicken is let go wherever it is.
void Clear(MatchComponent& self) {
    const Unit& coop = Farm::UnitOf(self);
    self.State = MatchState::Idle;
    self.Reacheds.clear();
    SetHouseState(coop, false);
    // The list is emptied before the chicken is let go, so the coop no longer claims it when its
    // AI starts again. A chicken whose unit is gone is skipped.
    for (const int heroID : std::exchange(self.Targets, {})) {
        if (const Ref<Unit> chicken = UnitComponentSystem::GetHero(Farm::Units(self), heroID); IsAlive(chicken)) {
            LetGo(coop, *chicken);
        }
    }
}

/// Ends a pairing that has laid no egg.
void Abandon(MatchComponent& self) {
    // `Clear` leaves this state alone, since a coop with a laid egg has to stay busy after its
    // chicken comes out.
    Farm::UnitOf(self).state = UnitState::Idle;
    Clear(self);
}

/// Lays the egg.
void Match(MatchComponent& self) {
    Ref<Infos::Egg> egg;
    // `egg` stays null unless the guarded call gets as far as assigning one, and null means that
    // the pairing is given up.
    Engine::Guarded([&] { egg = PlayerComponentSystem::AddEgg(Farm::Player(self), self.Targets, CoopID(self)); });
    if (!egg) {
        Abandon(self);
        return;
    }
    // Set before the love phase begins, because `MatchOver` refuses any other state.
    self.State = MatchState::MatchComplete;
    IncubationComponentSystem::Match(*Farm::UnitOf(self).GetComponent<IncubationComponent>(), egg->Id, self.Targets);
}

MatchComponent& MatchOf(const Scene& farm, int coopID) {
    return *UnitComponentSystem::GetCoop(Farm::Units(farm), coopID)->GetComponent<MatchComponent>();
}

struct MatchMoveEdged_OnEvent final : AEvent<Events::MatchMoveEdged> {
    void Run(const Events::MatchMoveEdged& event) {
        MatchComponentSystem::HeroEdged(MatchOf(*event.Scene, event.coopID), event.heroID);
    }
};

struct MatchOver_OnEvent final : AEvent<Events::MatchOver> {
    void Run(const Events::MatchOver& event) { MatchComponentSystem::MatchOver(MatchOf(*event.Scene, event.coopID)); }
};

}  // namespace

namespace MatchComponentSystem {

bool CanMatch(const MatchComponent& self, const Unit& heroUnit) {
    // Both halves are needed: after `MatchOver` the targets are empty while the coop's unit is
    // still busy.
    const bool coopIsFree = Farm::UnitOf(self).state == UnitState::Idle && self.Targets.empty();
    return coopIsFree && !heroUnit.IsDisposed() && heroUnit.state != UnitState::Match &&
           UnitHelper::IsVisibleHero(heroUnit);
}

bool MatchFull(MatchComponent& self, Unit& heroUnit) {
    return MatchBegin(self, heroUnit, MatchState::MatchFull, MatchHomeFlag::None);
}

bool MatchFree(MatchComponent& self, Unit& heroUnit) {
    return MatchBegin(self, heroUnit, MatchState::MatchFree, MatchHomeFlag::None);
}

bool MatchDrag(MatchComponent& self, Unit& heroUnit) {
    return MatchBegin(self, heroUnit, MatchState::MatchFree, MatchHomeFlag::DragHalf);
}

bool AwaitsFee(const MatchComponent& self) {
    return self.State == MatchState::MatchFree || self.State == MatchState::MatchReady;
}

bool MatchPair(MatchComponent& self) {
    if (!AwaitsFee(self)) {
        return false;
    }
    // With the chicken inside, the fee was the last thing missing and the egg is laid now. With
    // the chicken still on its way, the state stays `MatchFull` and `HeroEdged` lays the egg on
    // arrival.
    if (std::exchange(self.State, MatchState::MatchFull) == MatchState::MatchReady) {
        Match(self);
    }
    return true;
}

bool CancelMatch(MatchComponent& self) {
    if (!AwaitsFee(self)) {
        return false;
    }
    Abandon(self);
    return true;
}

void HeroEdged(MatchComponent& self, int heroID) {
    // Strangers and repeated reports are dropped, so one chicken cannot trigger the laying twice.
    if (std::ranges::count(self.Targets, heroID) == 0 || std::ranges::count(self.Reacheds, heroID) > 0) {
        return;
    }
    self.Reacheds.push_back(heroID);
    const Ref<Unit> chicken = UnitComponentSystem::GetHero(Farm::Units(self), heroID);
    MatchHomeComponentSystem::MoveReady(*chicken->GetComponent<MatchHomeComponent>());
    // Hiding the chicken and closing the house come before `Match`. If no egg can be laid, that
    // call lets the chicken go, and hiding it afterwards would leave it invisible outside.
    SetHeroVisible(*chicken, false);
    SetHouseState(Farm::UnitOf(self), true);

    if (self.State == MatchState::MatchFree) {
        self.State = MatchState::MatchReady;
    } else if (self.State == MatchState::MatchFull) {
        Match(self);
    }
}

bool MatchOver(MatchComponent& self) {
    if (self.State != MatchState::MatchComplete) {
        return false;
    }
    Clear(self);
    return true;
}

void HeroLost(MatchComponent& self) {
    // After `MatchComplete` the egg no longer depends on the chicken, so the love phase runs on
    // and its `MatchOver` clears the pairing.
    if (self.State != MatchState::Idle && self.State != MatchState::MatchComplete) {
        Log::Warning("coop {} has lost its chicken", CoopID(self));
        Abandon(self);
    }
}

}  // namespace MatchComponentSystem

void RegisterMatch(TypeList& types) {
    types.Add<MatchMoveEdged_OnEvent, MatchOver_OnEvent>();
}

}  // namespace Kivo
