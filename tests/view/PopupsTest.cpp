#include "config/Language.h"
#include "engine/ui/Widgets.h"
#include "view/ViewTest.h"
#include "view/popups/RewardEffects.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace {

using namespace UIRewardsEffectPopTipsHelper;

constexpr Vec3 kTarget{400, 1100, 0};

class Popups : public ViewTest {
protected:
    static Handle<Engine::Text> NewCounter() { return GameObject::Create("counter")->AddComponent<Engine::Text>(); }

    Ref<UITipsComponent> Tip() const { return UIHelper::Find<UITipsComponent>(scene, UIType::UITips); }
    Ref<UIRewardsEffectPopTipsComponent> Overlay() const {
        return UIHelper::Find<UIRewardsEffectPopTipsComponent>(scene, UIType::UIRewardsEffectPopTips);
    }

    Handle<Engine::Text> counter = NewCounter();
};

TEST_F(Popups, ATipKeepsItsFirstTextAndGoesAfterASecondAndAHalf) {
    const DromTask<> first = TipsHelper::CreateTips(scene, LanguageID::GoldNotEnough);
    RunFor(1000);
    TipsHelper::CreateTips(scene, "second").Coroutine();
    RunFor(450);
    EXPECT_EQ(Tip()->tip->GetText(), Language::GetString(LanguageID::GoldNotEnough));
    RunFor(100);
    EXPECT_FALSE(Tip());
    EXPECT_TRUE(first.IsCompleted());
}

TEST_F(Popups, AnUnknownTextShowsNoTip) {
    const Testing::ExpectedLog log;
    Await(TipsHelper::CreateTips(scene, -7));
    EXPECT_THAT(log.warnings, testing::ElementsAre("language -7 not found"));
    EXPECT_FALSE(Tip());
}

TEST_F(Popups, GoldFliesToItsCounterWhichCountsUpAsItArrives) {
    const DromTask<> playing = PlayGoldEffect(scene, kTarget, counter, 70, 50);
    const Handle<GameObject> icon = Overlay()->goldEffect;
    const Vec3 start = icon->Position();
    RunFor(950);
    EXPECT_LT(glm::distance(icon->Position(), start), 0.01f);
    RunFor(800);
    EXPECT_EQ(counter->GetText(), "70");
    RunFor(1000);
    EXPECT_EQ(counter->GetText(), "120");
    EXPECT_LT(glm::distance(icon->Position(), kTarget), 0.01f);
    EXPECT_LT(glm::distance(Overlay()->goldLightEffect->Position(), kTarget), 0.01f);
    RunFor(100);
    EXPECT_TRUE(playing.IsCompleted());
    EXPECT_FALSE(Overlay());
}

TEST_F(Popups, TheLastOfSeveralEffectsClosesTheOverlayEvenWhenItsCounterHasGone) {
    PlayExpEffect(scene, kTarget, 0, 0).Coroutine();
    RunFor(1000);
    const Handle<Engine::Text> diamonds = NewCounter();
    PlayGoldDiamondEffect(scene, kTarget, counter, 0, 5, kTarget, diamonds, 2'000'000'001, 7).Coroutine();
    counter->Owner().Destroy();
    RunFor(2500);
    EXPECT_TRUE(Overlay());
    RunFor(400);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(diamonds->GetText(), "2000000008");
}

TEST_F(Popups, TheyBlockNoTouchAndEndQuietlyWithTheirScene) {
    DromTask<> tip = TipsHelper::CreateTips(scene, "tip");
    const DromTask<> gold = PlayGoldEffect(scene, kTarget, counter, 0, 5);
    const GameObject& screens = *Engine::Scenes::Find("/Global/UI");
    EXPECT_FALSE(screens.GetComponentInChildren<Engine::TouchArea>());
    EXPECT_FALSE(screens.GetComponentInChildren<Engine::Selectable>());

    RunFor(500);
    scene->Dispose();
    EXPECT_TRUE(gold.IsCompleted());
    Await(std::move(tip));
}

}  // namespace
}  // namespace Kivo
