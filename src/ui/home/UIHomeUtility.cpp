/*
 * Gives the rest of the game one way in to the home screen of a scene. Each getter looks up the
 * same screen, UIType::UIHome, and asks it for a different component. The Show, Hide and IsPop
 * functions go through those getters and pass the dereferenced result to the panel's own system.
 * Nothing is kept between calls.
 */
#include "ui/home/UIHomeUtility.h"

#include "framework/screen/UIHelper.h"

namespace Kivo::UIHomeUtility {

// The scene is taken by value, so that the coroutine's own reference outlasts the caller's while
// it waits.
DromTask<> CreateHomeUI(Ref<Scene> domainScene) {
    co_await UIHelper::Create(domainScene, UIType::UIHome, UILayer::Low);
}

Ref<UIHomeComponent> GetHomeUI(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UIHomeComponent>(domainScene, UIType::UIHome);
}

Ref<UIHomeFullMatchComponent> GetFullMatchUI(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UIHomeFullMatchComponent>(domainScene, UIType::UIHome);
}

Ref<UIHomeHalfMatchComponent> GetHalfMatchUI(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UIHomeHalfMatchComponent>(domainScene, UIType::UIHome);
}

Ref<UIHomePairMatchComponent> GetPairMatchUI(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UIHomePairMatchComponent>(domainScene, UIType::UIHome);
}

Ref<UIHomeQuickIncubationComponent> GetQuickIncubationUI(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UIHomeQuickIncubationComponent>(domainScene, UIType::UIHome);
}

Ref<UIHomeHatchComponent> GetHatchUI(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UIHomeHatchComponent>(domainScene, UIType::UIHome);
}

// The lookup result is dereferenced unchecked here and in the functions below, so the home screen
// must have been created for this scene first.
void ShowFullMatchUI(const Ref<Scene>& domainScene, int coopID) {
    UIHomeFullMatchComponentSystem::ShowUI(*GetFullMatchUI(domainScene), coopID);
}

void ShowPairMatchUI(const Ref<Scene>& domainScene, int coopID) {
    UIHomePairMatchComponentSystem::ShowUI(*GetPairMatchUI(domainScene), coopID);
}

void ShowQuickIncubationUI(const Ref<Scene>& domainScene, int eggID) {
    UIHomeQuickIncubationComponentSystem::ShowUI(*GetQuickIncubationUI(domainScene), eggID);
}

void ShowHatchUI(const Ref<Scene>& domainScene, int eggID) {
    UIHomeHatchComponentSystem::ShowUI(*GetHatchUI(domainScene), eggID);
}

void ShowHalfMatchUI(const Ref<Scene>& domainScene, int coopID) {
    UIHomeHalfMatchComponentSystem::ShowUI(*GetHalfMatchUI(domainScene), coopID);
}

void HideHalfMatchUI(const Ref<Scene>& domainScene) {
    UIHomeHalfMatchComponentSystem::Hide(*GetHalfMatchUI(domainScene));
}

// Reads the state of the bubble itself, since the component exists whether or not its panel is up.
bool IsPopHalfMatchUI(const Ref<Scene>& domainScene) {
    return GetHalfMatchUI(domainScene)->UI->IsActiveSelf();
}

}  // namespace Kivo::UIHomeUtility
