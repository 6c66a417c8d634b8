#pragma once

#include "ui/home/UIHome.h"
#include "ui/home/breeding/FullMatchPanel.h"
#include "ui/home/breeding/HalfMatchPanel.h"
#include "ui/home/breeding/HatchPanel.h"
#include "ui/home/breeding/PairMatchPanel.h"
#include "ui/home/breeding/QuickIncubationPanel.h"

/// The way to the home screen and its panels. `domainScene` is the farm's.
namespace Kivo::UIHomeUtility {

DromTask<> CreateHomeUI(Ref<Scene> domainScene);

// These are empty when the scene shows no home screen.
Ref<UIHomeComponent> GetHomeUI(const Ref<Scene>& domainScene);
Ref<UIHomeFullMatchComponent> GetFullMatchUI(const Ref<Scene>& domainScene);
Ref<UIHomeHalfMatchComponent> GetHalfMatchUI(const Ref<Scene>& domainScene);
Ref<UIHomePairMatchComponent> GetPairMatchUI(const Ref<Scene>& domainScene);
Ref<UIHomeQuickIncubationComponent> GetQuickIncubationUI(const Ref<Scene>& domainScene);
Ref<UIHomeHatchComponent> GetHatchUI(const Ref<Scene>& domainScene);

// These throw then.
void ShowFullMatchUI(const Ref<Scene>& domainScene, int coopID);
void ShowPairMatchUI(const Ref<Scene>& domainScene, int coopID);
void ShowQuickIncubationUI(const Ref<Scene>& domainScene, int eggID);
void ShowHatchUI(const Ref<Scene>& domainScene, int eggID);
void ShowHalfMatchUI(const Ref<Scene>& domainScene, int coopID);
void HideHalfMatchUI(const Ref<Scene>& domainScene);
bool IsPopHalfMatchUI(const Ref<Scene>& domainScene);

}  // namespace Kivo::UIHomeUtility
