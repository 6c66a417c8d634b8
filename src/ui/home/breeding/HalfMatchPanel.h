#pragma once

#include <optional>

#include "ui/home/breeding/MatchPanel.h"
#include "view/stage/LiveViews.h"

namespace Kivo {

/// The pair-match panel's sibling with a cancel button. The game does not open it at present.
struct UIHomeHalfMatchComponent final : MatchPanel, IDestroy {
    std::optional<UIHero2D> HeroIcon;
};

namespace UIHomeHalfMatchComponentSystem {

void ShowUI(UIHomeHalfMatchComponent& self, int coopID);
void Hide(const UIHomeHalfMatchComponent& self);

}  // namespace UIHomeHalfMatchComponentSystem

void RegisterHalfMatchPanel(TypeList& types);

}  // namespace Kivo
