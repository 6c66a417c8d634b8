/*
 * Drives the battle screens as a player does, by clicking their buttons and sending pointer
 * events, and reads back what they show, where the camera stands and how fast time runs. Widgets
 * are looked up by screen and key in the current scene, so a screen has to be open before it is
 * used: Enter brings up the battle home, sortBtn leads on to the formation, and a won fight to the
 * win screen. Game time has to run in between wherever a screen or the camera needs it to follow.
 */
#include "combat/core/MasterEntity.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/battle/BattleTest.h"
#include "support/TestTables.h"
#include "ui/battle/UISetting.h"
#include "ui/battle/formation/EntryGestures.h"
#include "ui/common/MyButton.h"

namespace Kivo {
namespace {

class BattleScreens : public BattleTest {
protected:
    static Handle<GameObject> Widget(std::string_view screen, std::string_view key) {
        return KeysOf(*UIHelper::Get(CurrentScene(), screen)->RootObject).Require(key);
    }

    static void Click(std::string_view screen, std::string_view key) {
        Widget(screen, key)->GetComponent<Engine::Button>()->Click();
    }

    /// The state that an entry of the level list shows, and its reward.
    static std::string LevelEntry(int place) {
        std::string shown;
        for (const auto& image :
             Widget(UIType::UIBattleHome, "list")->Child(place)->GetComponentsInChildren<Engine::Image>()) {
            // The done mark is left out; the other names keep the order of the images, each with a
            // space after it, as in "check gold ".
            if (image->IsActive() && image->Owner().name != "done") {
                shown += image->Owner().name + ' ';
            }
        }
        return shown;
    }
};

TEST_F(BattleScreens, TheChapterShowsTheFirstRewardOfEachLevelStillToBeWon) {
    // Places 1 to 10 are levels 11 to 20 here, so place 7 is the current level 17: the one before
    // it shows as uncheck, those after it as pass.
    Player()->Player->MainLine.levelId = 17;
    // Gold is shown before diamonds, and diamonds before the egg, which appears as a chicken; each
    // of these rows lacks one more of them, to bring out the next.
    Testing::Edit(Tables().TbLevel, 18).Gold = 0;
    Testing::Edit(Tables().TbLevel, 19) = {.Id = 19, .Egg = 1};
    Testing::Edit(Tables().TbLevel, 20) = {.Id = 20};
    Enter();

    EXPECT_EQ(LevelEntry(6), "uncheck ");
    EXPECT_EQ(LevelEntry(7), "check gold ");
    EXPECT_EQ(LevelEntry(8), "pass diamond ");
    EXPECT_EQ(LevelEntry(9), "pass chicken ");
    EXPECT_EQ(LevelEntry(10), "pass ");

    // Level 10 closes the first ten and does not open the next, so it is in the last place again.
    Player()->Player->MainLine.levelId = 10;
    Enter();
    EXPECT_EQ(LevelEntry(10), "check gold ");
}

TEST_F(BattleScreens, ThePausePopupResumesAtTheSpeedThatWasChosenInIt) {
    Enlist({2, 0});
    SetOpponents({Slot(kMob, 2, 0, kDeadly)});
    Player()->Player->isFast = true;
    Enter();
    StartFight();
    const UISettingComponent& popup = *UIHelper::Find<UISettingComponent>(CurrentScene(), UIType::UIBattleing);
    const auto press = [&](std::string_view key) {
        KeysOf(*popup.UI).Require(key)->GetComponent<Engine::Button>()->Click();
    };

    // A second press on the pause button keeps the speed that the first one stopped.
    Click(UIType::UIBattleing, "settingBtn");
    Click(UIType::UIBattleing, "settingBtn");
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_TRUE(popup.TwoSpeedBtn->IsOn());
    press("closeBtn");
    EXPECT_EQ(Engine::Time::TimeScale(), 2);
    EXPECT_TRUE(Player()->Player->isFast);

    Click(UIType::UIBattleing, "settingBtn");
    UISettingComponentSystem::OnOneSpeedBattle(popup);
    press("cancelBtn");
    // Both ways out of the popup resume at the speed chosen last, and the choice is kept in the
    // player's isFast.
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(Player()->Player->isFast);
    EXPECT_FALSE(popup.UI->IsActiveSelf());
}

TEST_F(BattleScreens, APressBecomesLongOnlyOnTheButtonAndInGameTime) {
    MyButton& button = *GameObject::Create("button")->AddComponent<MyButton>();
    std::string heard;
    button.onClick.Add([&] { heard += "click "; });
    button.onLongPress.Add([&] { heard += "long "; });
    button.onClickUp.Add([&] { heard += "up "; });
    button.onDoubleClick.Add([&] { heard += "double "; });

    // The limit lies between 500 and 1000 ms. A long press swallows the click that follows it; at
    // time scale 0 the same 1000 ms count for nothing and the press stays a click; sliding off
    // leaves only the release.
    const struct {
        int milliseconds;
        int clickCount;
        float timeScale;
        bool slidesOff;
        std::string heard;
    } cases[] = {
        {500, 1, 1, false, "up click "},  {1000, 1, 1, false, "long up "}, {50, 2, 1, false, "up double "},
        {1000, 1, 0, false, "up click "}, {1000, 1, 1, true, "up "},
    };
    for (const auto& press : cases) {
        const Engine::PointerEvent event{.clickCount = press.clickCount};
        Engine::Time::SetTimeScale(press.timeScale);
        button.OnPointerDown(event);
        if (press.slidesOff) {
            button.OnPointerExit(event);
        }
        RunFor(press.milliseconds);
        button.OnPointerUp(event);
        if (!press.slidesOff) {
            button.OnPointerClick(event);
        }
        EXPECT_EQ(std::exchange(heard, {}), press.heard);
    }
}

TEST_F(BattleScreens, ThePlainEntryGesturePlacesAChickenOnlyAfterARest) {
    Enter();
    Click(UIType::UIBattleHome, "sortBtn");
    auto& gesture = *GameObject::Create("entry")->AddComponent<UIPackageItemGestureBehaviour>();
    gesture.DomainScene = CurrentScene();
    gesture.Hero = Player()->Player->Heros.begin()->second;

    const Vec2 cell(3, 2);
    const Vec3 place = BattleMapComponentSystem::WorldPosition(Map(), cell);
    const Engine::PointerEvent event{.position = Vec2(Engine::Camera::Main()->WorldToScreenPoint(place))};
    // The short press comes first, since the one that places its chicken leaves the cell taken.
    for (const auto& [milliseconds, isPlaced] : {std::pair(100, false), std::pair(300, true)}) {
        gesture.OnPointerDown(event);
        RunFor(milliseconds);
        gesture.OnBeginDrag(event);
        gesture.OnPointerUp(event);
        EXPECT_EQ(BattleMapComponentSystem::Unit(Map(), cell) != nullptr, isPlaced);
    }
}

TEST_F(BattleScreens, TheBattleHomeShowsTheWholeStandUnderTheLevelTrackAndTheArenaAboveTheDock) {
    Enter();
    const auto heightsOnScreen = [](const GameObject& scenery) {
        std::optional<Engine::Bounds> box;
        for (const auto& renderer : scenery.GetComponentsInChildren<Engine::Renderer>()) {
            if (const auto part = renderer->MeasureWorldBounds({})) {
                box = box ? box->Union(*part) : *part;
            }
        }
        std::pair span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        // The three bits of corner choose the low or the high end of x, y and z: 5, binary 101, is
        // high x, low y, high z. All eight are projected, as the view decides which of them is
        // highest on the screen.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = glm::mix(box->min, box->max, Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
            const float y = Engine::Camera::Main()->WorldToScreenPoint(point).y;
            span = {std::min(span.first, y), std::max(span.second, y)};
        }
        return span;
    };
    const auto screenRect = [](std::string_view path) {
        return UIHelper::Get(CurrentScene(), UIType::UIBattleHome)
            ->RootObject->Find(path)
            ->GetComponent<Engine::RectTransform>()
            ->ScreenRect();
    };

    // From 21:9 down to 16:9.
    for (const int height : {1260, 1170, 960}) {
        Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, height);
        RunFor(100);
        const float standTop = heightsOnScreen(*Engine::Scenes::Find("Scenery/stand")).second;
        const float arenaBottom = heightsOnScreen(*Engine::Scenes::Find("Scenery/arena_wall")).first;
        // Screen y grows upwards, so the stand's highest point must stay below the track's lower
        // edge.
        EXPECT_LT(standTop, screenRect("track").min.y) << height;
        EXPECT_GT(arenaBottom, screenRect("dock").max.y) << height;
    }
    // The size would outlast this test, so it is put back; the checks above do not stop at a
    // failure, so this line is still reached.
    Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
}

TEST_F(BattleScreens, AfterAWonFightTheNextLevelIsFormedInTheBattleHomesOwnView) {
    Enlist({2, 3});
    Enter();
    const GameObject& camera = Engine::Camera::Main()->Owner();
    // Positions are compared exactly: the camera has to have arrived, not just be on its way.
    const auto isAt = [&](std::string_view viewpoint) {
        return Engine::Scenes::Find(fmt::format("Data/Camera/{}", viewpoint))->Position() == camera.Position();
    };
    ASSERT_FALSE(isAt("FixedPoint_Battle"));  // Else this shows nothing.

    FightOut();
    RunFor(1600);
    EXPECT_TRUE(isAt("FixedPoint_Battle"));
    Click(UIType::UIBattleWin, "nextBtn");
    RunFor(100);
    EXPECT_EQ(UIHelper::Get(CurrentScene(), UIType::UIBattleWin), nullptr);
    EXPECT_TRUE(isAt("FixedPoint_InitTeam"));
    EXPECT_TRUE(Widget(UIType::UIBattleHome, "battleBtn")->IsActiveInHierarchy());
}

TEST_F(BattleScreens, FiftyBattlesLeaveNothingBehind) {
    constexpr int kBattles = 50;
    constexpr int kBattlesPerVisit = 10;
    Enlist({2, 3});
    Player()->Player->isFast = true;
    // With no next level and no egg the battles stay alike, and the record does not grow by an egg
    // with each win.
    Testing::Edit(Tables().TbLevel, 1).NextId = 0;
    Testing::Edit(Tables().TbLevel, 1).Egg = 0;
    Testing::Edit(Tables().TbNpc, kMob).Skill = {2002, 2018};  // It brings a summon and clones.

    // Each visit picks a tune, whose template then stays loaded.
    for (const int tune : {1, 2, 3}) {
        Engine::Assets::LoadAny(fmt::format("Sound/Sound_BGM_Battle_0{}", tune));
    }

    // Weak, so that the list itself keeps no picture alive; one that was freed compares equal to
    // null and is erased below.
    std::vector<Weak<Engine::Texture>> pictures;
    std::set<std::array<size_t, 4>> counts;
    for (int battle = 0; battle < kBattles; ++battle) {
        // Battles 0, 10, 20, 30 and 40 enter afresh and the others follow from nextBtn, so both
        // ways are counted.
        if (battle % kBattlesPerVisit == 0) {
            Enter();
        }
        Click(UIType::UIBattleHome, "sortBtn");
        for (const auto& image : Engine::Scenes::FindAll<Engine::RawImage>()) {
            pictures.emplace_back(image->texture);
        }
        // Without a live picture here, the empty list at the end would prove nothing.
        ASSERT_NE(pictures.back(), nullptr);
        Click(UIType::UIBattleArray, "battleBtn");
        FightOut();
        RunFor(1600);
        Click(UIType::UIBattleWin, "nextBtn");
        RunFor(6000);

        std::erase(pictures, nullptr);
        counts.insert({Game::EventSystem().EntityCount(), Fraymo::MasterEntity::Instance->AllComponents.size(),
                       static_cast<size_t>(GameObject::LiveCount()), pictures.size()});
    }
    // One entry means that all fifty battles ended with the same four counts; a single object left
    // behind by each would give fifty entries.
    EXPECT_EQ(counts.size(), 1) << testing::PrintToString(counts);
    EXPECT_TRUE(pictures.empty());
}

}  // namespace
}  // namespace Kivo
