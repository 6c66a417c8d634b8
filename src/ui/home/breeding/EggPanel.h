#pragma once

#include <optional>

#include "game/world/breeding/Hatch.h"
#include "ui/home/breeding/HomePanel.h"
#include "view/stage/LiveViews.h"

namespace Kivo {

/// A panel about one egg in the yard, which it shows between its parents.
struct EggPanel : HomePanel, IDestroy {
    Handle<GameObject> Arrow;
    std::optional<UIHero2D> HeroIcon1;
    std::optional<UIHero2D> HeroIcon2;
    std::optional<UIEgg2D> EggIcon;
    int EggID = 0;  ///< 0 while the panel is hidden.
};

namespace EggPanelSystem {

void CreateViews(EggPanel& self, const Engine::ReferenceCollector& keys);
void DestroyViews(EggPanel& self);

void Show(EggPanel& self, int eggID);
void Hide(EggPanel& self);

/// Empty when that egg has left the yard.
Ref<HatchComponent> GetHatchComponent(const EggPanel& self, int eggID);

}  // namespace EggPanelSystem
}  // namespace Kivo
