/*
 * Opens the confirm dialog through the real event, input and resource code, taps its buttons and
 * checks when it closes and what it leaves loaded. Further tests cover draw order, bundle
 * dependencies and loads that overlap. Bundles are counted by their loads, and the counts are
 * compared as the text of the resource component, so a test has to give back what it loads.
 */
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "framework/resource/ResourcesComponent.h"
#include "framework/screen/UICommonPopUpTips.h"
#include "support/FrameworkTest.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kDialogBundle = "uicommonpopuptips.bundle";

struct Screens : Testing::FrameworkTest {
    Screens() : FrameworkTest(nullptr, Testing::BakedAssets()) {}

    Ref<UICommonPopUpTipsComponent> Dialog() const {
        return UIHelper::Find<UICommonPopUpTipsComponent>(scene, UIType::UICommonPopUpTips);
    }

    // Returns only when the dialog exists and one more tick has passed, so a caller may look it up
    // and tap it at once.
    void Ask(std::string text, ConfirmHandler onConfirm) {
        Await(UICommonPopUpTipsHelper::CreateTips(scene, std::move(text), std::move(onConfirm)));
        Tick();
    }

    void Tap(const Handle<GameObject>& widget) {
        // Read once before the press, so the release lands on the same point whatever the press
        // does to the widget.
        const Vec2 point = widget->Position();
        for (const auto phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended}) {
            Engine::Input::Push(Engine::Input::FingerEvent{.phase = phase, .position = point});
            Tick();
        }
    }

    // Bound after the base constructor has run, which is what has to set the instance.
    ResourcesComponent& resources = *ResourcesComponent::Instance;
};

TEST_F(Screens, TheDialogClosesOnlyWhenItsLatestHandlerAgrees) {
    const std::string bundlesBefore = resources.DebugString();
    int presses = 0;
    // This handler throws if it is ever called, which proves that the second request replaces it.
    Ask("一", []() -> DromTask<bool> { throw std::logic_error("replaced"); });
    // The first press answers false and leaves the dialog open; the second answers true and closes
    // it.
    Ask("二", [&] { return DromTask<bool>::FromResult(++presses == 2); });
    Game::EventSystem().Publish(Events::UIRefreshTipsText{scene, "三"});
    EXPECT_EQ(Dialog()->Text->GetComponent<Engine::Text>()->GetText(), "三");
    EXPECT_EQ(Dialog()->GetParent<UI>()->LayerOrder, 3001);

    Tap(Dialog()->ConfirmButton);
    ASSERT_TRUE(Dialog());
    Tap(Dialog()->ConfirmButton);
    EXPECT_FALSE(Dialog());
    EXPECT_EQ(resources.DebugString(), bundlesBefore);
}

TEST_F(Screens, ALateAnswerDoesNotCloseANewerDialog) {
    const auto answer = DromTask<bool>::Create();
    Ask("一", [&] { return answer.Task(); });
    Tap(Dialog()->ConfirmButton);
    Tap(Dialog()->CancelButton);
    EXPECT_FALSE(Dialog());

    Ask("二", nullptr);
    // This answers the first dialog, which was cancelled long before, so the second has to stay
    // open.
    answer.SetResult(true);
    EXPECT_TRUE(Dialog());
}

TEST_F(Screens, AScreenWithoutACreatorFailsByName) {
    EXPECT_THAT([&] { Await(UIHelper::Create(scene, "UINowhere", UILayer::Mid)); },
                testing::ThrowsMessage<std::runtime_error>("on create ui error: UINowhere"));
}

TEST(DrawOrder, ANewScreenGoesAboveTheHighestOpenOne) {
    UIOrder mid(UILayer::Mid);
    EXPECT_THAT((std::vector{mid.Layer(), mid.Layer(), mid.Layer()}), ElementsAre(2001, 2002, 2003));
    mid.Remove(2002);
    // 2001 and 2003 are open, so the next is 2004 and the gap at 2002 stays. Once 2003 and 2004
    // are gone, the highest is 2001 and 2002 is given out again.
    EXPECT_EQ(mid.Layer(), 2004);
    mid.Remove(2003);
    mid.Remove(2004);
    EXPECT_EQ(mid.Layer(), 2002);
}

TEST_F(Screens, BundlesLoadByHowMuchTheyDependOnAndACycleIsRefused) {
    auto& bundles = resources.AssetBundleManifestObject->bundles;
    bundles["d"].dependencies = {"e1", "e2"};
    bundles["a"].dependencies = bundles["b"].dependencies = {"d", "e1", "e2"};
    bundles["r"].dependencies = {"a", "b", "d", "e1", "e2"};
    EXPECT_THAT(resources.GetSortedDependencies("r"), ElementsAre("e1", "e2", "a", "b", "d", "r"));

    bundles["x"].dependencies = {"y"};
    bundles["y"].dependencies = {"x"};
    // The bundle is asked for in upper case and still found as "x". The message names the members
    // of the cycle.
    EXPECT_THAT([&] { resources.LoadBundle("X"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(": y x")));
}

TEST_F(Screens, OverlappingLoadsShareOneRecordAndEachEndsWithTheAssetsCached) {
    // Each round lets the synchronous load cut in at another moment of the two asynchronous ones.
    for (const int ticksBeforeTheSynchronousLoad : {0, 1, 2, 60}) {
        DromTask<> first = resources.LoadBundleAsync(kDialogBundle);
        // The cache is a parameter and not a capture, because the lambda object is gone at the end
        // of this statement while its coroutine still waits.
        [](ResourcesComponent& cache) -> DromVoid {
            co_await cache.LoadBundleAsync(kDialogBundle);
            cache.GetAsset(kDialogBundle, UIType::UICommonPopUpTips);
        }(resources);
        Tick(ticksBeforeTheSynchronousLoad);
        resources.LoadBundle(kDialogBundle);
        EXPECT_TRUE(resources.GetAsset(kDialogBundle, UIType::UICommonPopUpTips));
        Tick(10);
        first.GetResult();
        // Two asynchronous loads and one synchronous load make three. The three unloads below
        // bring the count back to nothing, so the next round loads afresh.
        EXPECT_THAT(resources.DebugString(), HasSubstr("uicommonpopuptips.bundle:3"));

        resources.UnloadBundle(kDialogBundle);
        resources.UnloadBundle(kDialogBundle);
        Await(resources.UnloadBundleAsync(kDialogBundle));
        EXPECT_THAT(resources.DebugString(), Not(HasSubstr(".bundle")));
        EXPECT_EQ(resources.ChildCount(), 1);
    }
}

}  // namespace
}  // namespace Kivo
