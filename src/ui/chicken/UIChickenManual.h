#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/Game.h"

namespace Kivo {

/// The manual: every set, and how much of it one chicken of the player's has ever worn. It is a component of the task
/// screen's component, and shows the record as it was when the manual was made.
struct UIChickenManualComponent final : Entity, IAwake<> {
    struct SuitItem {
        int id = 0;
        int parts = 0;  ///< The most of its four models in one DNA record.
        int level = 0;  ///< Nothing raises it.
    };

    Handle<GameObject> ui;
    std::vector<SuitItem> suits;  ///< By id.
    int suitIndex = 0;            ///< The set in the middle of the name bar.
};

namespace UIChickenManualComponentSystem {

void SetActive(const UIChickenManualComponent& self, bool active);

}  // namespace UIChickenManualComponentSystem

void RegisterUIChickenManual(TypeList& types);

}  // namespace Kivo
