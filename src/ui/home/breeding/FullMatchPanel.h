#pragma once

#include "ui/home/breeding/MatchPanel.h"

namespace Kivo {

/// Opened by a tap on an empty coop: for gold, the first idle chicken goes in to breed.
struct UIHomeFullMatchComponent final : MatchPanel {
    Handle<GameObject> tipsText;
};

namespace UIHomeFullMatchComponentSystem {

void ShowUI(UIHomeFullMatchComponent& self, int coopID);

}  // namespace UIHomeFullMatchComponentSystem

void RegisterFullMatchPanel(TypeList& types);

}  // namespace Kivo
