/*
 * Turns touches on a chicken into a carry and a drop. Pressing an idle chicken halts its
 * wandering, a drag lifts it, each drag step moves it and its ground markers, and the release
 * hands it to a coop, the hole or the ground. Two states guard this: the unit's state decides
 * which touch events are acted on, and the component's own state runs from `None` through `Drag`
 * to `End` and back. `DragStop` waits for the landing, and until that is over no new drag can
 * begin.
 */
#include "game/world/touch/Drag.h"

#include "config/Language.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "game/player/HeroUtility.h"
#include "game/unit/StaticObjects.h"
#include "game/world/Farm.h"
#include "game/world/breeding/Match.h"
#include "game/world/hole/ThrowIn.h"
#include "game/world/movement/Fly.h"
#include "game/world/movement/Move.h"
#include "game/world/movement/MoveHelper.h"
#include "game/world/movement/RootBone.h"
#include "game/world/movement/Wander.h"
#include "view/model/CoopTemplate.h"
#include "view/model/GameObjectUtility.h"
#include "view/popups/Tips.h"
#include "view/unit/AnimatorComponent.h"
#include "view/unit/GameObjectComponent.h"
#include "view/unit/TouchEvents.h"
#include "view/widgets/NamePlate.h"

namespace Kivo {
namespace {

using DragState = DragComponent::DragState;

constexpr std::string_view kMarkerPath = "Prefabs/Effect/other_biaozhi_1";
constexpr std::string_view kLineMarkerPath = "Prefabs/Effect/other_biaozhi";
constexpr float kMarkerLift = 0.1f;

Engine::Ray DownFrom(const Unit& unit) {
    return {unit.Position(), -Engine::kUp};
}

bool IsAbove(const Unit& unit, const Unit& below) {
    return GameObjectComponentSystem::Raycast(*below.GetComponent<GameObjectComponent>(), DownFrom(unit)).has_value();
}

// The old coop goes dark before the new one lights up, so at most one is lit. A null `coop` only
// clears the light, and a repeat of the same coop changes nothing.
void Highlight(DragComponent& self, const Handle<GameObject>& coop) {
    if (coop == self.pickGo) {
        return;
    }
    if (self.pickGo) {
        self.pickGo->GetComponent<CoopTemplate>()->SetHighlight(false);
    }
    self.pickGo = coop;
    if (coop) {
        coop->GetComponent<CoopTemplate>()->SetHighlight(true);
    }
}

void EffectStart(DragComponent& self, const Unit& unit) {
    self.effectGo = Instantiate(*Engine::Assets::Require<Engine::Template>(kMarkerPath), ObjectOf(unit));
    self.lineGo = Instantiate(*Engine::Assets::Require<Engine::Template>(kLineMarkerPath), ObjectOf(unit));
}

// Both markers must exist by now, since their handles are used without a test; `EffectStart` comes
// first for that reason.
void EffectStep(DragComponent& self, const Unit& unit) {
    const Vec3 ground = GameObjectUtility::SetYAxisValue(unit.Position(), Farm::Units(unit).GroundMask);
    self.effectGo->SetPosition(ground + Engine::kUp * kMarkerLift);
    self.lineGo->SetPosition(ground + Engine::kUp * kMarkerLift);

    const auto hits = Engine::Physics::RaycastAll(DownFrom(unit));
    // The light goes by the tag alone; whether the coop is idle is tested only at the drop.
    const auto coop = std::ranges::find(hits, UnitTags::Coop, [](const auto& hit) { return hit.object->tag; });
    Highlight(self, coop != hits.end() ? coop->object : nullptr);
}

// Runs at the release and again when the component is destroyed. The handles are nulled as they
// are passed on, so the same markers are not destroyed twice.
void EffectStop(DragComponent& self) {
    Highlight(self, nullptr);
    Engine::Destroy(std::exchange(self.effectGo, nullptr));
    Engine::Destroy(std::exchange(self.lineGo, nullptr));
}

/// True when the coop has taken the chicken.
DromTask<bool> OnAboveIdleCoop(Unit& chicken, Unit& coop) {
    if (HeroUtility::IsSuper(*UnitSystem::GegHero(chicken))) {
        TipsHelper::CreateTips(chicken.DomainScene(), LanguageID::SuperHeroNotMatch).Coroutine();
        co_return false;
    }
    // The tuck takes time, and the chicken may be disposed of meanwhile, so this is checked before
    // its state is used again.
    co_await RootBone::Lower(chicken);
    if (chicken.IsDisposed()) {
        co_return false;
    }

    // The coop may have been taken while the chicken tucked in.
    const bool taken = MatchComponentSystem::MatchDrag(*coop.GetComponent<MatchComponent>(), chicken);
    if (!taken) {
        RootBone::Restore(chicken);
    }
    co_return taken;
}

/// True when the hole has taken the chicken.
bool OnAboveHole(Unit& chicken) {
    if (!MatchHelper::CheckCanDelete(Farm::Player(chicken), *chicken.DomainScene(), UnitSystem::GetHeroID(chicken))) {
        return false;
    }
    chicken.AddComponent<HoleFlagComponent>();
    return true;
}

/// True when the chicken has come down on the ground by itself.
DromTask<bool> Drop(Unit& chicken) {
    const auto fly = chicken.GetComponent<FlyComponent>();
    const MapComponent& map = Farm::Map(chicken);
    std::vector<int64_t> others;
    // The order decides: an idle coop comes before the hole, and the hole before the ground. A
    // chicken that either one refuses leaves this chain and ends at `FlyToNearPos`, as does one
    // for which `XZIntersects` is true.
    if (const Ref<Unit> coop = DragHelper::IsAboveIdleCoop(Farm::Units(chicken), chicken)) {
        if (co_await OnAboveIdleCoop(chicken, *coop) || chicken.IsDisposed()) {
            co_return false;
        }
    } else if (DragHelper::IsAboveHole(Farm::Units(chicken), chicken)) {
        if (OnAboveHole(chicken)) {
            co_return false;
        }
    } else if (!MapComponentSystem::XZIntersects(map, chicken.Id, others)) {
        const bool outside = MapComponentSystem::IsOutside(map, chicken.Id);
        co_return co_await (outside ? FlyComponentSystem::FlyToFresPos(*fly) : FlyComponentSystem::FallTo(*fly));
    }
    co_return co_await FlyComponentSystem::FlyToNearPos(*fly);
}

bool IsChickenOnFarm(const Unit& unit) {
    return unit.type == UnitType::Hero && !unit.IsDisposed() && UnitHelper::IsVisibleHero(unit);
}

struct TouchDown_Hero final : AEvent<Events::TouchDown> {
    void Run(const Events::TouchDown& event) {
        // Only an idle chicken is stopped; one in another state keeps its move.
        if (IsChickenOnFarm(*event.Unit) && event.Unit->state == UnitState::Idle) {
            event.Unit->GetComponent<AiComponent>()->enable = false;
            MoveComponentSystem::Stop(*event.Unit->GetComponent<MoveComponent>());
        }
    }
};

struct TouchUp_Hero final : AEvent<Events::TouchUp> {
    void Run(const Events::TouchUp& event) {
        // The state is not tested here: after a drag the chicken may not be idle yet, but
        // wandering must be allowed again. It still begins no stroll until it is `Idle`.
        if (IsChickenOnFarm(*event.Unit)) {
            event.Unit->GetComponent<AiComponent>()->enable = true;
        }
    }
};

struct TouchBeginDrag_Hero final : AEvent<Events::TouchBeginDrag> {
    void Run(const Events::TouchBeginDrag& event) {
        if (IsChickenOnFarm(*event.Unit) && event.Unit->state == UnitState::Idle) {
            DragComponentSystem::DragStart(*event.Unit->GetComponent<DragComponent>());
        }
    }
};

struct TouchDrag_Hero final : AEvent<Events::TouchDrag> {
    void Run(const Events::TouchDrag& event) {
        if (IsChickenOnFarm(*event.Unit) && event.Unit->state == UnitState::Drag) {
            DragComponentSystem::DragStep(*event.Unit->GetComponent<DragComponent>(), event.Pos);
        }
    }
};

struct TouchEndDrag_Hero final : AEvent<Events::TouchEndDrag> {
    // The event is taken by value because the handler waits, and a reference might not outlive
    // that.
    DromTask<> Run(Events::TouchEndDrag event) {
        if (IsChickenOnFarm(*event.Unit) && event.Unit->state == UnitState::Drag) {
            co_await DragComponentSystem::DragStop(*event.Unit->GetComponent<DragComponent>());
        }
    }
};

struct DragComponentDestroySystem final : DestroySystem<DragComponent> {
    void Destroy(DragComponent& self) override { EffectStop(self); }
};

}  // namespace

void DragComponentSystem::DragStart(DragComponent& self) {
    // `End` is refused as well, so a chicken that is still landing cannot be picked up.
    if (self.state != DragState::None) {
        return;
    }
    Unit& unit = Farm::UnitOf(self);
    self.state = DragState::Drag;
    unit.state = UnitState::Drag;

    // While the path agent drives the model, it would not follow the finger.
    MoveComponentSystem::Stop(*unit.GetComponent<MoveComponent>());
    FlyComponentSystem::FlyUp(*unit.GetComponent<FlyComponent>());
    EffectStart(self, unit);
    EffectStep(self, unit);
    AnimatorComponentSystem::PlayWave(*unit.GetComponent<AnimatorComponent>(), true);
    UIHeroUnitComponentSystem::BeginDrag(*unit.GetComponent<UIHeroUnitComponent>());
}

void DragComponentSystem::DragStep(DragComponent& self, Vec3 pos) {
    // While the chicken lands, the unit may still be in `Drag` and steps may still arrive; without
    // this test they would pull it along and use markers that are gone.
    if (self.state == DragState::Drag) {
        Unit& unit = Farm::UnitOf(self);
        unit.SetPosition(MoveHelper::ToXZ(pos, unit.Position().y));
        EffectStep(self, unit);
    }
}

DromTask<> DragComponentSystem::DragStop(DragComponent& self) {
    if (self.state != DragState::Drag) {
        co_return;
    }
    const Ref<Unit> unit = Farm::UnitOf(self);
    self.state = DragState::End;
    EffectStop(self);
    AnimatorComponentSystem::PlayWave(*unit->GetComponent<AnimatorComponent>(), false);
    UIHeroUnitComponentSystem::EndDrag(*unit->GetComponent<UIHeroUnitComponent>());

    // Only a landing makes the unit idle again. When a coop or the hole took it, its state is left
    // alone.
    if (co_await Drop(*unit)) {
        unit->state = UnitState::Idle;
    }
    // Set whether or not the chicken landed, or no later drag could start.
    self.state = DragState::None;
}

Ref<Unit> DragHelper::IsAboveIdleCoop(const UnitComponent& units, const Unit& unit) {
    for (const auto& [index, unitId] : units.CoopEntities) {
        const Ref<Unit> coop = UnitComponentSystem::Get(units, unitId);
        // The first match in `CoopEntities` wins. Each id there must resolve to a unit, since the
        // result is used without a test.
        if (coop->state == UnitState::Idle && IsAbove(unit, *coop)) {
            return coop;
        }
    }
    return nullptr;
}

bool DragHelper::IsAboveHole(const UnitComponent& units, const Unit& unit) {
    const Ref<Unit> hole = UnitComponentSystem::GetHole(units);
    const float distance = glm::length(Farm::Level(unit.Position() - hole->Position()));
    // Both tests must hold: with a radius of 1.5, a distance of 1.5 still counts and 1.6 does not,
    // even if the ray hits.
    return IsAbove(unit, *hole) && distance <= Farm::Hole(units).GetEmitterRadius();
}

void RegisterDrag(TypeList& types) {
    types.Add<TouchDown_Hero, TouchUp_Hero, TouchBeginDrag_Hero, TouchDrag_Hero, TouchEndDrag_Hero>();
    types.Add<DragComponentDestroySystem>();
}

}  // namespace Kivo
