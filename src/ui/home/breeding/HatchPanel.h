#pragma once

#include "ui/home/breeding/EggPanel.h"

namespace Kivo {

/// Opened by a tap on a ripe egg: hatches it, if the yard has room.
struct UIHomeHatchComponent final : EggPanel {
    Handle<GameObject> tipsText;
};

namespace UIHomeHatchComponentSystem {

void ShowUI(UIHomeHatchComponent& self, int eggID);

}  // namespace UIHomeHatchComponentSystem

void RegisterHatchPanel(TypeList& types);

}  // namespace Kivo
