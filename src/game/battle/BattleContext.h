#pragma once

#include "combat/combatant/CombatContext.h"
#include "game/battle/BattleEvents.h"

namespace Kivo {

/// On the battle scene: owns the combat engine, and steps it every frame.
struct FraymoComponent final : Entity, IAwake<>, IUpdate, IDestroy {
    static inline Weak<FraymoComponent> Instance;
};

/// On the battle scene: its link to the fight.
struct BattleContext final : Entity, IAwake<> {
    Weak<Combat::CombatContext> Context;
};

namespace BattleContextSystem {

/// Fills the freshly loaded battle scene with all but its music and screens: the grid, both sides of the player's
/// current level, the camera. `Events::BattleStart` then starts the fight, and `Events::BattleFinish` settles it.
void BuildScene(Scene& scene);

/// The fight of the battle scene that `entity` lives in.
Combat::CombatContext& ContextOf(const Entity& entity);

/// The entity is alive, and in its battle scene the fight has not begun.
bool IsForming(const Entity& entity);

/// Seats every unit.
void Setup(BattleContext& self);

/// `Setup`, and the fight begins, unless a side has nobody.
void Start(BattleContext& self);

/// Clears the fight away and builds the player's current level on the same scene.
void Reset(BattleContext& self);

}  // namespace BattleContextSystem

void RegisterBattleContext(TypeList& types);

}  // namespace Kivo
