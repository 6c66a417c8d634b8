#pragma once

#include <optional>

#include "ui/home/breeding/MatchPanel.h"
#include "view/stage/LiveViews.h"

namespace Kivo {

/// Asks for the gold once the player has sent a chicken to a coop. Closing it without paying calls the match off.
struct UIHomePairMatchComponent final : MatchPanel, IDestroy {
    Handle<GameObject> tipsText;
    std::optional<UIHero2D> HeroIcon1;
    std::optional<UIHero2D> HeroIcon2;
};

namespace UIHomePairMatchComponentSystem {

void ShowUI(UIHomePairMatchComponent& self, int coopID);

using MatchPanelSystem::OnCancelMatch;
using MatchPanelSystem::OnStartMatch;

}  // namespace UIHomePairMatchComponentSystem

void RegisterPairMatchPanel(TypeList& types);

}  // namespace Kivo
