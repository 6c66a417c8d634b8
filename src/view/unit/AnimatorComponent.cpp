/*
 * Lets chickens and eggs act out the farm's events. On awake the component finds the animator on
 * its unit's object; the event handlers then fetch that component from the unit and play on it.
 * For chickens this runs through the Play functions into `ChickenPose`, whereas an egg gets a
 * trigger set directly. PlayWave is bound to no event here.
 */
#include "view/unit/AnimatorComponent.h"

#include "game/unit/UnitComponent.h"
#include "game/unit/UnitEvents.h"
#include "view/unit/AnimatorUtility.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {

namespace AnimatorComponentSystem {

// This and the other Play functions dereference the animator, so they may be called only for a
// unit whose object has one.
void PlayIdle(const AnimatorComponent& self) {
    ChickenPose::Idle(*self.Animator);
}

void PlayWalk(const AnimatorComponent& self) {
    ChickenPose::Walk(*self.Animator);
}

void PlayRun(const AnimatorComponent& self) {
    ChickenPose::Run(*self.Animator);
}

void PlayWave(const AnimatorComponent& self, bool on) {
    ChickenPose::Wave(*self.Animator, on);
}

void PlayFly(const AnimatorComponent& self, bool on) {
    ChickenPose::Fly(*self.Animator, on);
}

}  // namespace AnimatorComponentSystem

namespace {

using namespace AnimatorComponentSystem;

struct AnimatorComponentAwakeSystem final : AwakeSystem<AnimatorComponent> {
    void Awake(AnimatorComponent& self) override {
        self.Animator = ObjectOf(*self.GetParent<Unit>())->GetComponent<Engine::Animator>();
    }
};

struct AnimatorComponentDestroySystem final : DestroySystem<AnimatorComponent> {
    void Destroy(AnimatorComponent& self) override { self.Animator = nullptr; }
};

/// Answers `Event` by calling `kPlay` on the chicken's animator. A chicken that is being removed still ends its walk.
template <class Event, auto kPlay, auto... kArguments>
struct HeroAnimator : AEvent<Event> {
    void Run(const Event& event) {
        // Both tests come before the component is fetched, because the result is dereferenced.
        // Units of other types and disposed ones are passed over.
        if (event.Unit->type == UnitType::Hero && !event.Unit->IsDisposed()) {
            kPlay(*event.Unit->template GetComponent<AnimatorComponent>(), kArguments...);
        }
    }
};

// Walking and running both end in PlayIdle, and the last write wins. A stop must therefore come
// before the next start: a HeroWalkStop after a HeroRunStart would leave the chicken idle.
struct HeroWalkStart_HeroAnimator final : HeroAnimator<Events::HeroWalkStart, PlayWalk> {};
struct HeroWalkStop_HeroAnimator final : HeroAnimator<Events::HeroWalkStop, PlayIdle> {};
struct HeroRunStart_HeroAnimator final : HeroAnimator<Events::HeroRunStart, PlayRun> {};
struct HeroRunStop_HeroAnimator final : HeroAnimator<Events::HeroRunStop, PlayIdle> {};
// The extra argument fills `on`: FlyStart calls PlayFly with true, and FlyStop calls it with
// false, which returns the chicken to idle.
struct FlyStart_HeroAnimator final : HeroAnimator<Events::FlyStart, PlayFly, true> {};
struct FlyStop_HeroAnimator final : HeroAnimator<Events::FlyStop, PlayFly, false> {};

struct EggRipen_EggAnimator final : AEvent<Events::EggRipen> {
    void Run(const Events::EggRipen& event) {
        // The event names the egg by its id, so its unit is looked up in the scene and must exist
        // there with its animator.
        const Ref<Unit> egg = UnitComponentSystem::GetEgg(*event.Scene->GetComponent<UnitComponent>(), event.EggID);
        egg->GetComponent<AnimatorComponent>()->Animator->SetTrigger("EggRipen");
    }
};

}  // namespace

// A new handler has to be listed here as well as defined above.
void RegisterAnimatorComponent(TypeList& types) {
    types.Add<AnimatorComponentAwakeSystem, AnimatorComponentDestroySystem>();
    types.Add<HeroWalkStart_HeroAnimator, HeroWalkStop_HeroAnimator, HeroRunStart_HeroAnimator,
              HeroRunStop_HeroAnimator, FlyStart_HeroAnimator, FlyStop_HeroAnimator, EggRipen_EggAnimator>();
}

}  // namespace Kivo
