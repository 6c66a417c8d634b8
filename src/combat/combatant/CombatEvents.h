#pragma once

#include "combat/combatant/CombatTypes.h"
#include "framework/entity/Scene.h"

// Published on the game's event bus.

namespace Kivo::Events {

struct BattleUnitDie {
    Engine::Ref<Drom::Scene> CurrentScene;
    Engine::Ref<Fraymo::Combat::CombatEntity> Entity;
};

struct BattleFinish {
    Engine::Ref<Drom::Scene> CurrentScene;
    bool Win = false;
};

/// Health lost without a damage action.
struct BattleUnitLoseBlood {
    Engine::Ref<Drom::Scene> CurrentScene;
    Engine::Ref<Fraymo::Combat::CombatEntity> Entity;
    int Damage = 0;
};

}  // namespace Kivo::Events

// Published on one entity of the fight.

namespace Fraymo::Combat {

/// On the context, once everybody is seated.
struct BattleBegunEvent {};

/// On a combatant whose health has run out, before the context hears of it.
struct DeadEvent {};

struct StatusEvent {
    Ref<Combat::CombatEntity> CombatEntity;
    Ref<StatusAbility> Status;
    int64_t StatusId = 0;  ///< The status entity's `Id`.
};

/// On a combatant that now holds the status, before the status is activated.
struct AddStatusEvent : StatusEvent {};

/// On a combatant that no longer holds the status.
struct RemoveStatusEvent : StatusEvent {};

}  // namespace Fraymo::Combat
