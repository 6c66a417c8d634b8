/*
 * Assembles the battle scene and ties the combat context's life to it. The awake of
 * FraymoComponent creates the context, and BattleContext then picks it up and gives it the scene
 * and an arena. A BattleStart event resets the context, sets up the units of both sides and starts
 * the fight; each BattleUnitDie event checks whether a side has been wiped out.
 */
#include "game/battle/BattleContext.h"

#include "combat/core/MasterEntity.h"
#include "config/Lookups.h"
#include "game/battle/BattleArena.h"
#include "game/battle/BattleLevel.h"
#include "game/battle/fighters/BattleEntity.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/grid/BattleMap.h"
#include "game/battle/view/BattleCamera.h"
#include "game/battle/view/UnitUI.h"

namespace Kivo {
namespace BattleContextSystem {

void BuildScene(Scene& scene) {
    // FraymoComponent has to come before BattleContext, whose awake reads the CombatContext
    // instance that this one creates.
    scene.AddComponent<FraymoComponent>();
    scene.AddComponent<BattleMapComponent>();
    scene.AddComponent<BattleUnitComponent>();
    scene.AddComponent<BattleContext>();
    // The level is built once the map, the units and the context are in the scene.
    BattleLevelComponentSystem::Build(*scene.AddComponent<BattleLevelComponent>());
    scene.AddComponent<CameraComponent>();
    scene.AddComponent<UnitUIComponent>();
}

Combat::CombatContext& ContextOf(const Entity& entity) {
    return *entity.DomainScene()->GetComponent<BattleContext>()->Context;
}

bool IsForming(const Entity& entity) {
    // The disposed test goes first, so that a disposed entity is not asked for its scene.
    return !entity.IsDisposed() && ContextOf(entity).State == Combat::BattleState::None;
}

void Setup(BattleContext& self) {
    const Scene& scene = *self.DomainScene();
    // The reset comes before the time settings and the fighters, so what is set below belongs to
    // the new fight.
    self.Context->Reset();
    self.Context->MaxTime = scene.GetComponent<BattleLevelComponent>()->MaxBattleTime;
    self.Context->EnableTimeOut = GlobalConfigUtility::Setup().BattleTimeout;

    const BattleUnitComponent& units = *scene.GetComponent<BattleUnitComponent>();
    for (const bool isHero : {true, false}) {
        // Loops over a copy of the list, so a change to the side's units during Setup cannot
        // invalidate the iteration.
        for (const Ref<Unit>& unit : std::vector(units.SideOf(isHero).Units)) {
            BattleEntity& fighter = *unit->GetComponent<BattleEntity>();
            BattleEntitySystem::Setup(fighter, fighter.Record->Id, false);
        }
    }
}

void Start(BattleContext& self) {
    Setup(self);
    // With either side empty the fight does not start, though the units have been set up by then.
    if (!self.Context->HeroEntities.empty() && !self.Context->MonsterEntities.empty()) {
        self.Context->StartBattle();
    }
}

void Reset(BattleContext& self) {
    const Scene& scene = *self.DomainScene();
    self.Context->Reset();
    BattleMapComponentSystem::Reset(*scene.GetComponent<BattleMapComponent>());
    BattleLevelComponentSystem::Reset(*scene.GetComponent<BattleLevelComponent>());
}

}  // namespace BattleContextSystem

namespace {

struct FraymoComponentAwakeSystem final : AwakeSystem<FraymoComponent> {
    void Awake(FraymoComponent& self) override {
        FraymoComponent::Instance = self;
        // The master entity is created first and the timer and the combat context after it;
        // Destroy below goes through the master entity alone.
        Fraymo::MasterEntity::Create();
        Fraymo::Entity::Create<Fraymo::TimerComponent>();
        Fraymo::Entity::Create<Combat::CombatContext>();
    }
};

struct FraymoComponentUpdateSystem final : UpdateSystem<FraymoComponent> {
    void Update(FraymoComponent& /*self*/) override {
        // Each frame updates the entities before the timers.
        Fraymo::MasterEntity::Instance->Update();
        Fraymo::TimerComponent::Instance->Update();
    }
};

struct FraymoComponentDestroySystem final : DestroySystem<FraymoComponent> {
    void Destroy(FraymoComponent& /*self*/) override { Fraymo::MasterEntity::Destroy(); }
};

struct BattleContextAwakeSystem final : AwakeSystem<BattleContext> {
    void Awake(BattleContext& self) override {
        self.Context = Combat::CombatContext::Instance;
        self.Context->DomainScene = self.DomainScene();
        self.Context->Arena = MakeRef<BattleArena>(*self.DomainScene());
    }
};

struct BattleStart_IndicatorUI final : AEvent<Events::BattleStart> {
    void Run(const Events::BattleStart& event) {
        const Scene& scene = *event.DomainScene;
        // Only a context still in state None reacts, so a BattleStart that arrives in any other
        // state is ignored.
        if (BattleContextSystem::IsForming(scene)) {
            CameraComponetSystem::ChangeState(*scene.GetComponent<CameraComponent>(), CameraState::Battle);
            BattleContextSystem::Start(*scene.GetComponent<BattleContext>());
        }
    }
};

struct BattleUnitDie_CheckWiner final : AEvent<Events::BattleUnitDie> {
    void Run(const Events::BattleUnitDie& event) {
        Combat::CombatContext& context = BattleContextSystem::ContextOf(*event.CurrentScene);
        // Once the game is over, later deaths leave the result alone.
        if (context.IsGameOver()) {
            return;
        }
        // Heroes are checked first: if both sides are at 0, the fight counts as lost.
        if (context.HeroAliveCount() == 0) {
            context.Win = false;
        } else if (context.MonsterAliveCount() == 0) {
            context.Win = true;
        }
    }
};

}  // namespace

void RegisterBattleContext(TypeList& types) {
    types.Add<FraymoComponentAwakeSystem, FraymoComponentUpdateSystem, FraymoComponentDestroySystem>();
    types.Add<BattleContextAwakeSystem, BattleStart_IndicatorUI, BattleUnitDie_CheckWiner>();
}

}  // namespace Kivo
