#pragma once

#include "engine/ui/Widgets.h"
#include "framework/Game.h"

namespace Kivo {

/// What the breeding panels share. Each is a component of the home screen and a bubble in its asset, which it shows and
/// hides. A panel that is up blocks every other touch on the farm, and showing it again only renews its contents.
struct HomePanel : Entity, IAwake<> {
    Handle<GameObject> UI;
    Handle<GameObject> ConfirmButton;
    Handle<GameObject> CloseButton;
};

namespace HomePanelSystem {

/// Finds the bubble under `containerKey` and its two buttons, and returns the bubble's keys.
const Engine::ReferenceCollector& FindWidgets(HomePanel& self, std::string_view containerKey,
                                              std::string_view confirmKey);

/// Shows the bubble, pointing at a place on the farm.
void Show(const HomePanel& self, Vec3 subject);

/// Writes one of the hints about breeding.
void SetRandTips(const Handle<GameObject>& text);

/// Pops up a short message.
void Tip(const HomePanel& self, int languageID);

}  // namespace HomePanelSystem
}  // namespace Kivo
