#pragma once

#include "engine/ui/Widgets.h"
#include "framework/Game.h"

namespace Kivo {

namespace Events {

/// The top bar's settings button was tapped.
struct SettingsClick {
    Ref<Drom::Scene> Scene;
};

/// A gain has finished flying into the top bar.
struct TopBarEffectCompleted {
    Ref<Drom::Scene> Scene;
};

}  // namespace Events

/// The widgets of the top bar.
struct UITopBar {
    Handle<Engine::Image> LevelProgress;
    Handle<GameObject> LevelNum;
    Handle<GameObject> LevelButton;  ///< Leads nowhere.
    Handle<GameObject> ExpIcon;
    Handle<GameObject> HeroNum;
    Handle<GameObject> YardIcon;  ///< Beside the count on the farm,
    Handle<GameObject> TeamIcon;  ///< and in the arena.
    Handle<GameObject> GoldNum;
    Handle<GameObject> GoldIcon;
    Handle<GameObject> DiamondNum;
    Handle<GameObject> DiamondIcon;
    Handle<GameObject> SetButton;

    /// On the farm the chickens are those of the yard, against its limit.
    void SetValue(const Scene& domainScene) const;
    void SetValue(int level, int exp, int heroNum, int goldNum, int diamondNum) const;

    /// In a battle they are those of the team, against its limit.
    void SetBattleValue(const Scene& domainScene) const;
    void SetBattleValue(int level, int exp, int heroNum, int goldNum, int diamondNum) const;
};

/// The strip above the farm and the arena: level, chickens, gold and diamonds. It follows the player's record by
/// itself, and goes with its scene.
struct UITopBarComponent final : Entity, IAwake<> {
    UITopBar topBar;
    int showRef = 1;  ///< The bar is shown while this is above 0.
};

namespace UITopBarComponentSystem {

/// Rewrites every value, as suits the scene.
void SetTopBar(const UITopBarComponent& self);

void AddrefShow(UITopBarComponent& self);
void DerefShow(UITopBarComponent& self);

/// Flies a gain of `num` that is already in the record to its counter. `id` is one of `ResouceIDs`.
DromTask<> PlayEffect(UITopBarComponent& self, int id, int num);

Handle<GameObject> GetExpIcon(const UITopBarComponent& self);
Handle<GameObject> GetGoldIcon(const UITopBarComponent& self);
Handle<GameObject> GetDiamondIcon(const UITopBarComponent& self);
Handle<Engine::Text> GetGoldNum(const UITopBarComponent& self);
Handle<Engine::Text> GetDiamondNum(const UITopBarComponent& self);

}  // namespace UITopBarComponentSystem

/// All but `Create` do nothing, or give nothing, when the scene is gone or has no top bar.
namespace UITopBarHelper {

DromTask<Ref<UITopBarComponent>> Create(Ref<Scene> domainScene);
Ref<UITopBarComponent> Get(const Ref<Scene>& domainScene);

/// A screen that needs the whole display calls `Hide` when it opens and `Show` when it closes.
void Show(const Ref<Scene>& domainScene);
void Hide(const Ref<Scene>& domainScene);

Handle<Engine::RectTransform> GetExpRect(const Ref<Scene>& domainScene);
Handle<Engine::RectTransform> GetGoldRect(const Ref<Scene>& domainScene);
Handle<Engine::RectTransform> GetDiamondRect(const Ref<Scene>& domainScene);

}  // namespace UITopBarHelper

void RegisterUITopBar(TypeList& types);

}  // namespace Kivo
