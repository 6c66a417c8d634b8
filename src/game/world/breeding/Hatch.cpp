/*
 * Takes an egg from waiting to ripe to hatched. Waking the component starts a wait for the moment
 * worked out from the saved egg; `EndIncubation` then marks it ripe, and `Hatch` trades the egg's
 * record and unit for a chicken's. `State` guards both steps, so calls out of turn do nothing, and
 * `Timer` lets a paid speed-up or a disposal end the wait early.
 */
#include "game/world/breeding/Hatch.h"

#include "config/Lookups.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/Eggs.h"
#include "game/player/Heroes.h"
#include "game/player/Progress.h"
#include "game/unit/UnitEvents.h"
#include "game/world/Farm.h"
#include "game/world/UnitBuilders.h"
#include "game/world/WorldEvents.h"
#include "game/world/movement/Wander.h"

namespace Kivo {
namespace {

Ref<Infos::Egg> EggOf(const HatchComponent& self) {
    return UnitSystem::GegEgg(Farm::UnitOf(self));
}

DromTask<> BeginIncubation(HatchComponent& self) {
    const Ref<Infos::Egg> egg = EggOf(self);
    // An absolute time in seconds: an egg made at 1000 with an `OpenTime` of 600 is ripe at 1600,
    // and the timer gets 1600000 milliseconds. A moment already past needs no special case here.
    const int64_t ripeSeconds = egg->CreateTime + EggConfigUtility::GetConfig(egg->ConfigId)->OpenTime;
    Game::EventSystem().Publish(Events::EggIdle{self.DomainScene(), egg->Id});
    if (egg->Speeded || co_await TimerComponent::Instance->WaitTillAsync(ripeSeconds * 1000, self.Timer)) {
        HatchComponentSystem::EndIncubation(self);
    }
}

struct HatchComponentAwakeSystem final : AwakeSystem<HatchComponent> {
    void Awake(HatchComponent& self) override {
        self.Timer = MakeRef<DromCancellationToken>();
        BeginIncubation(self).Coroutine();
    }
};

struct HatchComponentDestroySystem final : DestroySystem<HatchComponent> {
    void Destroy(HatchComponent& self) override {
        self.State = HatchState::Incubation;
        CancelAndClear(self.Timer);
    }
};

}  // namespace

void HatchComponentSystem::EndIncubation(HatchComponent& self) {
    if (self.State != HatchState::Incubation) {
        return;
    }
    // Ends a wait that is still running when the player pays, so it cannot ripen the egg a second
    // time.
    CancelAndClear(self.Timer);
    self.State = HatchState::Hatch;
    Game::EventSystem().Publish(Events::EggRipen{self.DomainScene(), EggOf(self)->Id});
}

void HatchComponentSystem::Incubation(HatchComponent& self) {
    PlayerComponentSystem::EggSpeed(Farm::Player(self), EggOf(self)->Id);
    // `Hatch` accepts only a ripe egg, so this has to come first.
    EndIncubation(self);
    Hatch(self);
}

void HatchComponentSystem::Hatch(HatchComponent& self) {
    if (self.State != HatchState::Hatch || PlayerUtility::IsFullHeros(Farm::Player(self))) {
        return;
    }
    // Fetched up front, because `RemoveEgg` disposes the unit and this component with it. After
    // that call `self` must not be used.
    UnitComponent& units = Farm::Units(self);
    const Ref<Infos::Egg> egg = EggOf(self);
    const Vec3 position = Farm::UnitOf(self).Position();

    // The record first: an egg that fails to hatch stays where it is.
    const Ref<Infos::Hero> hero = PlayerComponentSystem::AddHeroByEgg(Farm::Player(self), egg->Id);
    UnitComponentSystem::RemoveEgg(units, egg->Id);
    const Ref<Unit> chicken = UnitComponentSystem::AddHero(units, *hero, position);
    if (EggConfigUtility::GetConfig(egg->ConfigId)->EggType == cfg::egg::Type::normal) {
        chicken->GetComponent<AiComponent>()->enable = false;
        UnitComponentSystem::GetCoop(units, egg->CoopPoint)->state = UnitState::Idle;
    }
    Game::EventSystem().Publish(Events::PlayHatchSuc{units.DomainScene(), hero->Id, true});
}

void RegisterHatch(TypeList& types) {
    types.Add<HatchComponentAwakeSystem, HatchComponentDestroySystem>();
}

}  // namespace Kivo
