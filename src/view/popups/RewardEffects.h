#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/screen/UIHelper.h"
#include "view/TweenHelper.h"

namespace Kivo {

/// The overlay on which a reward flies to its counter. Effects that overlap share it, and the last one closes it.
/// It never blocks a touch.
struct UIRewardsEffectPopTipsComponent final : Entity, IAwake<>, IDestroy {
    Handle<GameObject> goldEffect;
    Handle<GameObject> goldLightEffect;
    Handle<GameObject> diamondEffect;
    Handle<GameObject> diamondLightEffect;  ///< Experience uses it too.
    Handle<GameObject> expEffect;
    std::vector<Ref<DromCancellationToken>> times;  ///< One for each effect that was started.
};

/// An icon rests for a second and then flies to `target`, a world point, while `text` counts from `initNum` up by
/// `num`. They complete when that is over, or when the scene has gone.
namespace UIRewardsEffectPopTipsHelper {

DromTask<> PlayGoldEffect(Ref<Scene> scene, Vec3 target, Handle<Engine::Text> text, int initNum, int num);
DromTask<> PlayDiamondEffect(Ref<Scene> scene, Vec3 target, Handle<Engine::Text> text, int initNum, int num);

/// Experience has no counter, so the numbers are not shown.
DromTask<> PlayExpEffect(Ref<Scene> scene, Vec3 target, int initNum, int num);

DromTask<> PlayGoldDiamondEffect(Ref<Scene> scene, Vec3 goldTarget, Handle<Engine::Text> goldText, int goldInitNum,
                                 int goldNum, Vec3 diamondTarget, Handle<Engine::Text> diamondText, int diamondInitNum,
                                 int diamondNum);

}  // namespace UIRewardsEffectPopTipsHelper

namespace UIRewardsEffectPopTipsComponentSystem {

DromTask<> PlayGoldEffect(UIRewardsEffectPopTipsComponent& self, Vec3 target, Handle<Engine::Text> text, int initNum,
                          int num);
DromTask<> PlayDiamondEffect(UIRewardsEffectPopTipsComponent& self, Vec3 target, Handle<Engine::Text> text, int initNum,
                             int num);
DromTask<> PlayExpEffect(UIRewardsEffectPopTipsComponent& self, Vec3 target);

DromTask<> PlayCoinEffect(GameObject& icon, Vec3 target, Ref<DromCancellationToken> timer);
DromTask<> PlayTextEffect(Engine::Text& text, int initNum, int num, Ref<DromCancellationToken> timer);

using TweenHelper::WaitTween;

/// Closes the overlay, unless an effect is still running on it.
void RemoveUI(UIRewardsEffectPopTipsComponent& self);

}  // namespace UIRewardsEffectPopTipsComponentSystem

void RegisterRewardEffects(TypeList& types);

}  // namespace Kivo
