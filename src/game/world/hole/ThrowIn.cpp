/*
 * Gives a chicken up to the curse hole, either with a flight or at once. Adding HoleFlagComponent
 * starts Run, which deletes the hero's record, takes the chicken over from other movement, flies
 * it above the hole and drops it in; RemoveHeroNoEffect skips the flight. Both end in Swallow,
 * which removes the unit and sets off the hole's own work. Destroying the component cancels the
 * token that the flight waits on, and Swallow is then not reached.
 */
#include "game/world/hole/ThrowIn.h"

#include "config/Language.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/player/Progress.h"
#include "game/world/Farm.h"
#include "game/world/hole/Hole.h"
#include "game/world/movement/Fly.h"
#include "game/world/movement/GroundLine.h"
#include "game/world/movement/HouseRun.h"
#include "game/world/movement/Move.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace {

constexpr int kFewestFreeChickens = 2;

/// The text that says why the chicken must stay, if it must.
std::optional<int> Objection(const PlayerComponent& player, const UnitComponent& units, int heroID) {
    const Ref<Infos::Hero> hero = PlayerComponentSystem::GetHero(player, heroID);
    if (!hero || !HeroUtility::CanDelete(*hero)) {
        return LanguageID::ForbidDelChicken;
    }
    if (HeroUtility::IsLocked(*hero)) {
        return LanguageID::HeroLockedNotDelete;
    }
    // A housed chicken skips this test. For the others, with 2 free one may go, and with 1 free it
    // is refused.
    if (!HeroUtility::IsHousing(*hero) && PlayerComponentSystem::GetFreeHeroCount(player) < kFewestFreeChickens) {
        return LanguageID::LessHerosNotMatch;
    }
    // A chicken without a unit has no state that could object.
    if (const Ref<Unit> unit = UnitComponentSystem::GetHero(units, heroID); unit && unit->state == UnitState::Match) {
        return LanguageID::ForbidDelChicken;
    }
    return std::nullopt;
}

/// The chicken's record is gone already.
void Swallow(PlayerComponent& player, UnitComponent& units, int heroID) {
    UnitComponentSystem::TryRemoveHero(units, heroID);
    // Not awaited, so CheckUpdate runs without waiting for the splash and the eggs.
    HoleComponentSystem::DropHero(*UnitComponentSystem::GetHole(units)->GetComponent<HoleComponent>()).Coroutine();
    PlayerComponentSystem::CheckUpdate(player);
}

DromTask<bool> FlyOverHole(Unit& chicken, Unit& hole, Ref<DromCancellationToken> timer) {
    FlyComponent& fly = *chicken.GetComponent<FlyComponent>();
    std::optional<GroundLine> line;
    // A chicken already in the Drag state gets no lift and no line. Otherwise the line lives in
    // this coroutine and goes when the level flight ends, before the fall.
    if (chicken.state != UnitState::Drag) {
        line.emplace(chicken, hole);
        chicken.state = UnitState::Drag;
        FlyComponentSystem::FlyUp(fly);
    }
    co_return co_await FlyComponentSystem::FlyToH(fly, hole.Position(), timer);
}

DromTask<> Run(Unit& chicken, Ref<DromCancellationToken> timer) {
    // Read before the record is removed, because Swallow still needs the ID at the end.
    const int heroID = UnitSystem::GetHeroID(chicken);
    const Ref<Unit> hole = UnitComponentSystem::GetHole(Farm::Units(chicken));
    // One chicken's height below the hole's position, so that the whole body sinks: a hole at
    // height 0 and a chicken 1.5 tall give -1.5.
    const Vec3 bottom = hole->Position() - Engine::kUp * Farm::BoundsOf(chicken).Size().y;
    const auto fly = chicken.GetComponent<FlyComponent>();
    PlayerComponentSystem::RemoveHero(Farm::Player(chicken), heroID);

    // Wherever it was going, it goes here now.
    chicken.RemoveComponent<HouseFlagComponent>();
    // Without these stops an earlier move or flight would go on setting the position of the same
    // unit.
    MoveComponentSystem::Stop(*chicken.GetComponent<MoveComponent>());
    FlyComponentSystem::Stop(*fly);

    if (co_await FlyOverHole(chicken, *hole, timer) && co_await FlyComponentSystem::FallTo(*fly, bottom, timer)) {
        Swallow(Farm::Player(chicken), Farm::Units(chicken), heroID);
    }
}

struct HoleFlagComponentAwakeSystem final : AwakeSystem<HoleFlagComponent> {
    void Awake(HoleFlagComponent& self) override {
        self.timer = MakeRef<DromCancellationToken>();
        Run(Farm::UnitOf(self), self.timer).Coroutine();
    }
};

struct HoleFlagComponentDestroySystem final : DestroySystem<HoleFlagComponent> {
    void Destroy(HoleFlagComponent& self) override { CancelAndClear(self.timer); }
};

}  // namespace

bool MatchHelper::CheckCanDelete(const PlayerComponent& player, Scene& farm, int heroID) {
    const std::optional<int> objection = Objection(player, Farm::Units(farm), heroID);
    if (objection) {
        TipsHelper::CreateTips(farm, *objection).Coroutine();
    }
    return !objection;
}

void MatchHelper::RemoveHeroNoEffect(PlayerComponent& player, UnitComponent& units, int heroID) {
    PlayerComponentSystem::RemoveHero(player, heroID);
    Swallow(player, units, heroID);
}

void RegisterThrowIn(TypeList& types) {
    types.Add<HoleFlagComponentAwakeSystem, HoleFlagComponentDestroySystem>();
}

}  // namespace Kivo
