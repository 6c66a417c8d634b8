#pragma once

#include "combat/combatant/CombatTypes.h"

namespace Fraymo::Combat {

/// Makes the actions of all combatants. A component of the `CombatContext`.
class CombatActionManageComponent final : public Component {
public:
    /// A child of its creator. It is not listed in `CombatActions`, because an action ends itself.
    template <class Action>
    Ref<Action> CreateAction(Entity& creator) const {
        return creator.CreateChild<Action>();
    }

    /// Destroys the listed actions.
    void ClearAllActions() {
        for (const Ref<Entity>& action : std::exchange(CombatActions, {})) {
            Entity::Destroy(*action);
        }
    }

    std::vector<Ref<Entity>> CombatActions;
};

}  // namespace Fraymo::Combat
