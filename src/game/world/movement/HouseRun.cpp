/*
 * Takes a chicken to the house and removes its unit there. The flag's awake system starts Run,
 * which waits for the Idle state, shows the ground line, awaits the way to the house and the
 * shrinking, and then removes the unit. Destroying the flag cancels the one token behind these
 * waits, and the chicken is then not removed here.
 */
#include "game/world/movement/HouseRun.h"

#include "framework/timer/TimerComponent.h"
#include "game/world/Farm.h"
#include "game/world/movement/GroundLine.h"
#include "game/world/movement/MoveHelper.h"
#include "view/TweenHelper.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {
namespace {

constexpr float kScaleAtDoor = 0.5f;
constexpr float kShrinkSeconds = 0.2f;

DromTask<bool> MoveTo(Unit& chicken, Unit& house, Ref<DromCancellationToken> timer) {
    if (!co_await MoveHelper::MoveTo(Farm::Map(chicken), house, chicken, nullptr, timer)) {
        co_return false;
    }

    const Handle<GameObject> model = ObjectOf(chicken);
    const Vec3 scale = model->LocalScale();
    const bool inside =
        co_await TweenHelper::WaitTween(Engine::Tweens::Scale(*model, Vec3(kScaleAtDoor), kShrinkSeconds), timer);
    // Cancelled while shrinking: the chicken stays, so it gets its size back. The model is tested
    // because it may have gone with the unit.
    if (!inside && model) {
        model->SetLocalScale(scale);
    }
    co_return inside;
}

DromTask<> Run(Unit& chicken, Ref<DromCancellationToken> timer) {
    // Waits a frame before the first look at the state too, so the run does not begin within Awake
    // itself.
    do {
        if (!co_await TimerComponent::Instance->WaitFrameAsync(timer)) {
            co_return;
        }
    } while (chicken.state != UnitState::Idle);

    const Ref<Unit> house = UnitComponentSystem::GetHouse(Farm::Units(chicken));
    const GroundLine line(chicken, *house);
    if (co_await MoveTo(chicken, *house, timer)) {
        UnitComponentSystem::RemoveHero(Farm::Units(chicken), UnitSystem::GetHeroID(chicken));
    }
}

struct HouseFlagComponentAwakeSystem final : AwakeSystem<HouseFlagComponent> {
    void Awake(HouseFlagComponent& self) override {
        self.timer = MakeRef<DromCancellationToken>();
        Run(Farm::UnitOf(self), self.timer).Coroutine();
    }
};

struct HouseFlagComponentDestroySystem final : DestroySystem<HouseFlagComponent> {
    void Destroy(HouseFlagComponent& self) override { CancelAndClear(self.timer); }
};

}  // namespace

void RegisterHouseRun(TypeList& types) {
    types.Add<HouseFlagComponentAwakeSystem, HouseFlagComponentDestroySystem>();
}

}  // namespace Kivo
