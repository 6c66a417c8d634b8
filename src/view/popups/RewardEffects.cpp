/*
 * Plays reward animations on an overlay: an icon rests, then flies to a target, and for gold and
 * diamonds a text counts up alongside. The helpers open the overlay, await one effect and then ask
 * for the overlay to be closed. Each effect adds a cancellation token to `times`, and its waits
 * share that token. The overlay is removed only when all tokens in the list are cancelled or
 * complete, and destroying it cancels them.
 */
#include "view/popups/RewardEffects.h"

#include <algorithm>

#include "engine/ui/layout/Layout.h"
#include "framework/task/DromTaskHelper.h"

namespace Kivo {
namespace {

using Engine::Text;
using Overlay = UIRewardsEffectPopTipsComponent;
namespace OverlaySystem = UIRewardsEffectPopTipsComponentSystem;
namespace Tweens = Engine::Tweens;

constexpr float kRestSeconds = 1;
constexpr float kFlightSeconds = 1;
// The count runs beside the flight. The icon lands after 1 + 1 = 2 seconds, so the number starts
// to move 0.2 seconds earlier, reaches its end at 2.3 and stands until 2.8.
constexpr float kCountDelaySeconds = 1.8f;
constexpr float kCountSeconds = 0.5f;
constexpr float kCountHoldSeconds = 0.5f;

using UIRewardsEffectPopTipsEvent = ScreenCreator<UIType::UIRewardsEffectPopTips, Overlay>;

struct UIRewardsEffectPopTipsComponentAwakeSystem final : AwakeSystem<Overlay> {
    void Awake(Overlay& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.goldEffect = keys.Require("fx_ui_jinbi");
        self.goldLightEffect = keys.Require("fx_ui_jinbi_01");
        self.diamondEffect = keys.Require("fx_ui_zuanshi");
        self.diamondLightEffect = keys.Require("fx_ui_zuanshi_01");
        self.expEffect = keys.Require("fx_ui_jinyan");
    }
};

struct UIRewardsEffectPopTipsComponentDestroySystem final : DestroySystem<Overlay> {
    void Destroy(Overlay& self) override {
        // The list is emptied before the first cancel, so whatever a cancel sets off finds no
        // tokens in it and cannot disturb the loop.
        for (const Ref<DromCancellationToken>& token : std::exchange(self.times, {})) {
            token->Cancel();
        }
    }
};

DromTask<> Together(DromTask<> first, DromTask<> second) {
    std::vector<DromTask<>> both;
    both.push_back(std::move(first));
    both.push_back(std::move(second));
    co_await DromTaskHelper::WaitAll(std::move(both));
}

/// Shows an icon and its light, and gives the token of the new effect.
Ref<DromCancellationToken> Begin(Overlay& self, GameObject& icon, GameObject& light, Vec3 target) {
    icon.SetActive(true);
    light.SetActive(true);
    // The layout is brought up to date once the icon is shown, because `PlayCoinEffect` takes the
    // icon's position as the start of its flight.
    Engine::Layout::Rebuild(*self.GetParent<UI>()->RootObject);
    light.SetPosition(target);
    return self.times.emplace_back(MakeRef<DromCancellationToken>());
}

// This is not a coroutine: the icon is shown and its token listed during the call, before the
// returned task is awaited.
DromTask<> FlyAndCount(Overlay& self, GameObject& icon, GameObject& light, Vec3 target, Text& text, int initNum,
                       int num) {
    const Ref<DromCancellationToken> token = Begin(self, icon, light, target);
    DromTask<> flight = OverlaySystem::PlayCoinEffect(icon, target, token);
    return Together(std::move(flight), OverlaySystem::PlayTextEffect(text, initNum, num, token));
}

/// Opens the overlay, awaits `play(overlay)` and closes it again.
template <class Play>
DromTask<> OnOverlay(Ref<Scene> scene, Play play) {
    const Ref<UI> ui = co_await UIHelper::Create(scene, UIType::UIRewardsEffectPopTips, UILayer::High);
    const Ref<Overlay> overlay = ui->GetComponent<Overlay>();
    co_await play(*overlay);
    OverlaySystem::RemoveUI(*overlay);
}

}  // namespace

namespace UIRewardsEffectPopTipsHelper {

DromTask<> PlayGoldEffect(Ref<Scene> scene, Vec3 target, Handle<Text> text, int initNum, int num) {
    return OnOverlay(std::move(scene),
                     [=](Overlay& self) { return OverlaySystem::PlayGoldEffect(self, target, text, initNum, num); });
}

DromTask<> PlayDiamondEffect(Ref<Scene> scene, Vec3 target, Handle<Text> text, int initNum, int num) {
    return OnOverlay(std::move(scene),
                     [=](Overlay& self) { return OverlaySystem::PlayDiamondEffect(self, target, text, initNum, num); });
}

DromTask<> PlayExpEffect(Ref<Scene> scene, Vec3 target, int /*initNum*/, int /*num*/) {
    return OnOverlay(std::move(scene), [=](Overlay& self) { return OverlaySystem::PlayExpEffect(self, target); });
}

DromTask<> PlayGoldDiamondEffect(Ref<Scene> scene, Vec3 goldTarget, Handle<Text> goldText, int goldInitNum, int goldNum,
                                 Vec3 diamondTarget, Handle<Text> diamondText, int diamondInitNum, int diamondNum) {
    // Each half opens, plays and closes for itself, and the joined task ends with the slower one.
    // `scene` is copied here because the second call needs it too.
    DromTask<> gold = PlayGoldEffect(scene, goldTarget, goldText, goldInitNum, goldNum);
    return Together(std::move(gold), PlayDiamondEffect(scene, diamondTarget, diamondText, diamondInitNum, diamondNum));
}

}  // namespace UIRewardsEffectPopTipsHelper

namespace UIRewardsEffectPopTipsComponentSystem {

DromTask<> PlayGoldEffect(Overlay& self, Vec3 target, Handle<Text> text, int initNum, int num) {
    return FlyAndCount(self, *self.goldEffect, *self.goldLightEffect, target, *text, initNum, num);
}

DromTask<> PlayDiamondEffect(Overlay& self, Vec3 target, Handle<Text> text, int initNum, int num) {
    return FlyAndCount(self, *self.diamondEffect, *self.diamondLightEffect, target, *text, initNum, num);
}

DromTask<> PlayExpEffect(Overlay& self, Vec3 target) {
    return PlayCoinEffect(*self.expEffect, target, Begin(self, *self.expEffect, *self.diamondLightEffect, target));
}

DromTask<> PlayCoinEffect(GameObject& icon, Vec3 target, Ref<DromCancellationToken> timer) {
    // The first move goes to where the icon already is, which makes it a pause before the flight.
    Ref<Engine::Tween> flight = Tweens::Sequence(
        {Tweens::Move(icon, icon.Position(), kRestSeconds), Tweens::Move(icon, target, kFlightSeconds)});
    co_await WaitTween(std::move(flight), timer);
}

DromTask<> PlayTextEffect(Text& text, int initNum, int num, Ref<DromCancellationToken> timer) {
    // Values between whole numbers are cut down, so 125.7 shows as 125. The text is held by
    // reference and has to outlive the count.
    const auto write = [&text](double value) { text.SetText(std::to_string(std::llround(std::floor(value)))); };
    const double before = initNum;
    // Added as doubles, so a sum beyond the range of `int` does not overflow: 2000000000 and
    // 500000000 end at 2500000000.
    const double after = before + num;
    Ref<Engine::Tween> count = Tweens::Sequence({
        Tweens::Number(text, before, before, kCountDelaySeconds, write),
        Tweens::Number(text, before, after, kCountSeconds, write),
        Tweens::Number(text, after, after, kCountHoldSeconds, write),
    });
    co_await WaitTween(std::move(count), timer);
}

void RemoveUI(Overlay& self) {
    const auto isOver = [](const auto& token) { return token->IsCancel() || token->IsComplete(); };
    // `all_of` is true for an empty list, so the first test keeps an overlay on which no effect
    // has begun. While another effect on it still runs, nothing is removed, and the closing falls
    // to a later call.
    if (!self.times.empty() && std::ranges::all_of(self.times, isOver)) {
        UIHelper::Remove(self.DomainScene(), UIType::UIRewardsEffectPopTips);
    }
}

}  // namespace UIRewardsEffectPopTipsComponentSystem

void RegisterRewardEffects(TypeList& types) {
    types.Add<UIRewardsEffectPopTipsEvent, UIRewardsEffectPopTipsComponentAwakeSystem,
              UIRewardsEffectPopTipsComponentDestroySystem>();
}

}  // namespace Kivo
