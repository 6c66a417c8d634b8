/*
 * Holds what the panels about a single egg have in common: the two parent icons, the arrow and the
 * egg icon. CreateViews has to run before Show or Hide, because both reach into the optional views
 * that it fills. Show ties the panel to an egg through EggID, and Hide undoes that.
 */
#include "ui/home/breeding/EggPanel.h"

#include "game/player/Heroes.h"
#include "game/unit/UnitComponent.h"
#include "game/world/Farm.h"

namespace Kivo::EggPanelSystem {
namespace {

Ref<Unit> UnitOf(const EggPanel& self, int eggID) {
    return UnitComponentSystem::GetEgg(Farm::Units(self), eggID);
}

/// The view stays off when the egg has no such parent.
void ShowParent(UIHero2D& view, const PlayerComponent& player, const Infos::Egg& egg, size_t index) {
    // An egg with one parent has no index 1, which gives nullptr just as an unknown hero would.
    const auto parent =
        index < egg.Parents.size() ? PlayerComponentSystem::GetHero(player, egg.Parents[index]) : nullptr;
    view.SetActive(parent != nullptr);
    if (parent) {
        view.Show2D(*parent, false);
    }
}

}  // namespace

void CreateViews(EggPanel& self, const Engine::ReferenceCollector& keys) {
    self.Arrow = keys.Require("arrow");
    self.HeroIcon1.emplace(keys.Require("chicken1"));
    self.HeroIcon2.emplace(keys.Require("chicken2"));
    self.EggIcon.emplace(keys.Require("egg"));
}

void DestroyViews(EggPanel& self) {
    self.HeroIcon1.value().Destroy();
    self.HeroIcon2.value().Destroy();
    self.EggIcon.value().Destroy();
}

void Show(EggPanel& self, int eggID) {
    const PlayerComponent& player = *PlayerComponentUtility::PlayerOf(self);
    // The egg is looked up before anything on the panel changes.
    const Infos::Egg& egg = *player.Player->Eggs.at(eggID);
    self.EggID = eggID;
    ShowParent(*self.HeroIcon1, player, egg, 0);
    ShowParent(*self.HeroIcon2, player, egg, 1);
    // The arrow follows the first parent only, whose icon ShowParent has just switched on or off.
    self.Arrow->SetActive(self.HeroIcon1->ui->IsActiveSelf());
    self.EggIcon->Show2D(egg);
    HomePanelSystem::Show(self, UnitOf(self, eggID)->Position());
}

void Hide(EggPanel& self) {
    self.UI->SetActive(false);
    // A handler that still needs the egg must read EggID before it hides the panel.
    self.EggID = 0;
    self.HeroIcon1->Hide2D();
    self.HeroIcon2->Hide2D();
    self.EggIcon->Hide2D();
}

Ref<HatchComponent> GetHatchComponent(const EggPanel& self, int eggID) {
    const Ref<Unit> egg = UnitOf(self, eggID);
    return egg ? egg->GetComponent<HatchComponent>() : nullptr;
}

}  // namespace Kivo::EggPanelSystem
