#pragma once

#include <any>

#include "combat/ability/AbilityEntity.h"

// Things that a combatant could carry. No fight hands any out.

namespace Fraymo::Combat::inline Ability {

/// An ability that comes with an item.
class AbilityItem : public AbilityEntity {
public:
    void Awake(std::any initData) { unitInitData = std::move(initData); }

    std::any unitInitData;
};

class ItemData final : public Entity {
public:
    int ConfigId = 0;
};

}  // namespace Fraymo::Combat::inline Ability
