/*
 * Opens the registered screens one after another and checks that each has been set up and that its
 * font has the characters of its texts. The registry supplies the names; those that begin with
 * `UIBattle` are put aside until the battle has been entered, because a visit works in whatever
 * scene is current. A visit uses the screen's opener where there is one, else the plain creator,
 * and removes the screen again unless it was open before.
 */
#include "app/EnterBattle.h"
#include "app/ScreenTest.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/player/PlayerEvents.h"
#include "game/world/WorldEvents.h"
#include "ui/chicken/info/UIChickenInfo.h"
#include "ui/chicken/research/UIStructurPop.h"
#include "ui/chicken/research/UIUpSuc.h"
#include "ui/common/UIRename.h"
#include "ui/home/UIGuidePage.h"
#include "ui/home/player/UIEarnings.h"
#include "ui/home/player/UIPlayerUp.h"
#include "ui/home/player/UISet.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace {

class EveryScreen : public ScreenTest {
protected:
    using Opener = std::function<void()>;

    /// For the screens that their creator alone does not set up.
    static std::map<std::string_view, Opener> Openers() {
        // The openers capture these by value, since they run long after this function has
        // returned. They stay tied to the farm scene and to its chicken, so they suit the visits
        // before the battle.
        const Ref<Scene> farm = CurrentScene();
        const Ref<Infos::Hero> hero = UnitSystem::GegHero(Chicken());
        const int model = HeroUtility::GetModelIDs(*hero).front();
        const auto hatch = [=] {
            // The popup is told an id, so a chicken with that id has to be in the player's record
            // before the event goes out.
            const int heroID = PlayerComponentSystem::AddNewHero(*Player(), 1, hero->Parts)->Id;
            Game::EventSystem().Publish(Events::PlayHatchSuc{farm, heroID});
        };
        const auto levelUp = [=] {
            // Raises the level in the record as well, so that the event and the record agree.
            Game::EventSystem().Publish(EventType::LevelUpgrade{farm, ++Player()->Player->Level});
        };
        return {
            {UIType::UIChickenInfo, [=] { UIChickenInfoHelper::Create(farm, hero->Id).Coroutine(); }},
            {UIType::UIEarnings, [=] { UIEarningsHelper::Craete(farm).Coroutine(); }},
            {UIType::UIGuidePage, [=] { UIGuideHelper::Create(farm, GuideIDs::FirstFullMatch).Coroutine(); }},
            {UIType::UIHatchSuc, hatch},
            {UIType::UIPlayerUp, [=] { UIPlayerHelper::CreateUpUI(farm).Coroutine(); }},
            {UIType::UIPlayerUpSuc, levelUp},
            {UIType::UIRename, [=] { UIRenameHelper::Create(farm, "小鸡", nullptr).Coroutine(); }},
            {UIType::UISet, [=] { UISetHelper::Create(farm).Coroutine(); }},
            {UIType::UIStructurPop, [=] { StructurPopHelper::Create(farm, model).Coroutine(); }},
            {UIType::UITips, [=] { TipsHelper::CreateTips(farm, "成功").Coroutine(); }},
            {UIType::UIUpSuc, [=] { UIUpSucHelper::Create(farm, model, 1).Coroutine(); }},
        };
    }

    /// Opens the screen, checks it, and leaves things as they were.
    void Visit(const std::string& name) {
        SCOPED_TRACE(name);
        // Screens that belong to the farm may be open already. They are left open at the end, as
        // later visits may count on them.
        const bool wasOpen = IsOpen(name);
        if (const auto opener = openers_.find(name); opener != openers_.end()) {
            opener->second();
        } else {
            UIHelper::Create(CurrentScene(), name, UILayer::Mid).Coroutine();
        }
        RunFor(300);

        const Ref<UI> screen = UIHelper::Get(CurrentScene(), name);
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->Components().empty()) << "nothing has set it up: it needs an opener";
        for (const Handle<Engine::Text>& text : screen->RootObject->GetComponentsInChildren<Engine::Text>()) {
            EXPECT_EQ(text->MissingGlyphs(), "") << text->Owner().Path();
        }
        if (!wasOpen) {
            UIHelper::Remove(CurrentScene(), name);
        }
    }

private:
    // Initialised after the base class has been constructed, which must have the game running with
    // a chicken on the farm by then.
    const std::map<std::string_view, Opener> openers_ = Openers();
};

// A missing key is a logged error, which fails the test.
TEST_F(EveryScreen, OpensWithAllItsKeysAndGlyphs) {
    // Each has a creator of its own, so a screen left out of the registry is missed here.
    constexpr size_t kScreens = 29;
    ASSERT_EQ(UIEventComponent::Instance->UIEvents.size(), kScreens);

    std::vector<std::string> ofTheArena;
    for (const auto& [name, creator] : UIEventComponent::Instance->UIEvents) {
        if (name.starts_with("UIBattle")) {
            ofTheArena.push_back(name);
        } else {
            Visit(name);
        }
    }

    EnterBattleHelper::EnterPvPAsync(*ZoneScene()).Coroutine();
    // Gives the change of scene time to finish. `Visit` asks for the current scene anew, so the
    // same code now works on the arena.
    RunFor(2000);
    for (const std::string& name : ofTheArena) {
        Visit(name);
    }
}

}  // namespace
}  // namespace Kivo
