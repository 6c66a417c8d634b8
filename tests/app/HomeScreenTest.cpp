/*
 * Plays the farm's home screen by clicks and finger events, and changes things behind its open
 * panels. The tests set goods, unit states or times directly, act through a panel, and compare
 * what was paid with what happened. They cover the matching of chickens, the finishing of eggs,
 * the guide, the top bar, the hatch popup and the dragging of the ground and of a chicken.
 */
#include "app/ScreenTest.h"
#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "game/player/Goods.h"
#include "game/player/Heroes.h"
#include "game/unit/UnitComponent.h"
#include "game/world/WorldEvents.h"
#include "ui/chicken/UIHatchSuc.h"
#include "ui/common/UITopBar.h"
#include "ui/home/UIGuidePage.h"
#include "ui/home/UIHomeUtility.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {
namespace {

using Engine::TouchPhase;
using PlayerComponentSystem::GetGoods;
using ResouceIDs::GOLD;
using ResouceIDs::YUANBAO;

class HomeScreen : public ScreenTest {
protected:
    /// An egg in coop 0 that needs this long yet, with its panel open.
    UIHomeQuickIncubationComponent& OpenRipeningEgg(int64_t seconds) {
        MatchComponentSystem::MatchFull(*Coop(0).GetComponent<MatchComponent>(), Chicken());
        // Waits for the breeding to lay its egg, and gives up after 200 steps of 100 ms, which is
        // 20 seconds, rather than hang.
        for (int waited = 0; Units().Eggs.empty() && waited < 200; ++waited) {
            RunFor(100);
        }
        Infos::Egg& egg = *UnitSystem::GegEgg(*Units().Eggs.at(0));
        // The egg is ripe at `CreateTime` plus `OpenTime`, so its start is moved until that sum
        // lies `seconds` ahead. With an `OpenTime` of 3600 and 100 seconds asked for, it was laid
        // 3500 seconds ago.
        egg.CreateTime = TimeHelper::ClientNowSeconds() + seconds - EggConfigUtility::GetConfig(egg.ConfigId)->OpenTime;
        UIHomeUtility::ShowQuickIncubationUI(CurrentScene(), egg.Id);
        return *UIHomeUtility::GetQuickIncubationUI(CurrentScene());
    }

    void Finger(TouchPhase phase, Vec2 point, int id = 0) {
        Engine::Input::Push(Engine::Input::FingerEvent{phase, point, id});
        // Runs a single tick, so that one event has been handled before the next is pushed.
        RunFor(1);
    }
    static float CameraX() { return Engine::Camera::Main()->Owner().Position().x; }
    static Vec2 OnScreen(Vec3 point) { return Engine::Camera::Main()->WorldToScreenPoint(point); }
};

TEST_F(HomeScreen, ARefusedMatchCostsNothing) {
    // Confirms a full match in coop 0, checks that the gold is untouched and returns the tip. The
    // wait comes after the tip is read and lets it go, so that the next refusal cannot be mistaken
    // for this one.
    const auto refusal = [this] {
        const int gold = GetGoods(*Player(), GOLD);
        UIHomeUtility::ShowFullMatchUI(CurrentScene(), 0);
        Click(UIHomeUtility::GetFullMatchUI(CurrentScene())->ConfirmButton);
        EXPECT_EQ(GetGoods(*Player(), GOLD), gold);
        const std::string tip = Tip();
        RunFor(1600);
        return tip;
    };

    Coop(0).state = UnitState::Match;
    EXPECT_EQ(refusal(), Language::GetString(LanguageID::Matching));
    // Each obstacle is taken away before the next is set up, so that one reason at a time explains
    // the refusal.
    Coop(0).state = UnitState::Idle;

    SetGoods(GOLD, IncubationCostConfigUtility::GetCost(1) - 1);
    EXPECT_EQ(refusal(), Language::GetString(LanguageID::GoldNotEnough));

    // A save that holds the largest id leaves none for an egg.
    SetGoods(GOLD, IncubationCostConfigUtility::GetCost(1));
    Player()->Player->AutoNo = INT_MAX;
    EXPECT_EQ(refusal(), Language::GetString(LanguageID::NoIdsLeft));
    EXPECT_TRUE(Player()->Player->Eggs.empty());

    // `AutoNo` is still at its limit here. The expected tip therefore also shows that the search
    // for an idle chicken comes before the check for a free id.
    Chicken().state = UnitState::Drag;
    EXPECT_EQ(refusal(), Language::GetString(LanguageID::NotMatchIdleChicken));
}

TEST_F(HomeScreen, NobodyPaysForAPairingWhoseChickenIsGone) {
    const int gold = GetGoods(*Player(), GOLD);
    MatchComponentSystem::MatchFree(*Coop(1).GetComponent<MatchComponent>(), Chicken());
    // The chicken goes while its pairing still waits for the fee. Confirming must take nothing,
    // close the panel and leave the coop free.
    UnitComponentSystem::RemoveHero(Units(), UnitSystem::GetHeroID(Chicken()));

    const auto panel = UIHomeUtility::GetPairMatchUI(CurrentScene());
    Click(panel->ConfirmButton);
    EXPECT_EQ(GetGoods(*Player(), GOLD), gold);
    EXPECT_FALSE(panel->UI->IsActiveSelf());
    EXPECT_EQ(Coop(1).state, UnitState::Idle);
}

TEST_F(HomeScreen, TheHalfMatchPanelCallsAMatchOffOrPaysForIt) {
    MatchComponent& match = *Coop(1).GetComponent<MatchComponent>();
    const auto panel = UIHomeUtility::GetHalfMatchUI(CurrentScene());
    // Starts a free match, answers the panel with the named button and returns the gold that this
    // cost. It needs an idle coop, which the `cancelBtn` case leaves behind for the `randomBtn`
    // case.
    const auto answer = [&](std::string_view button) {
        const int gold = GetGoods(*Player(), GOLD);
        MatchComponentSystem::MatchFree(match, Chicken());
        UIHomeUtility::ShowHalfMatchUI(CurrentScene(), 1);
        Click(KeysOf(*panel->UI).Require(button));
        EXPECT_FALSE(UIHomeUtility::IsPopHalfMatchUI(CurrentScene()));
        return gold - GetGoods(*Player(), GOLD);
    };

    EXPECT_EQ(answer("cancelBtn"), 0);
    EXPECT_EQ(Coop(1).state, UnitState::Idle);
    EXPECT_EQ(answer("randomBtn"), IncubationCostConfigUtility::GetCost(1));
    EXPECT_FALSE(MatchComponentSystem::AwaitsFee(match));
    EXPECT_EQ(Coop(1).state, UnitState::Match);
}

TEST_F(HomeScreen, TheFirstGuideBringsItsCoopIntoView) {
    Game::EventSystem().Publish(Events::TouchDragScreen{{-100, 0, 0}});
    // Makes sure that the drag has really pushed the coop off the left edge; otherwise the guide
    // would have nothing to bring back.
    ASSERT_LT(OnScreen(Coop(0).Position()).x, 0);

    UIGuideHelper::Create(CurrentScene(), GuideIDs::FirstFullMatch).Coroutine();
    RunFor(50);
    EXPECT_GT(OnScreen(Coop(0).Position()).x, 0);
}

TEST_F(HomeScreen, FinishingAnEggCostsThePriceThatTheQuestionShows) {
    using UIHomeQuickIncubationComponentSystem::CalcCostNum;
    const int perMinute = GlobalConfigUtility::Setup().IncubationCostID;
    // Up to 30 seconds are free; beyond that a begun minute counts as a whole one. So 31 seconds
    // cost one minute, and the 3601 seconds below cost 61.
    EXPECT_EQ(CalcCostNum(30), 0);
    EXPECT_EQ(CalcCostNum(31), perMinute);

    SetGoods(YUANBAO, 61 * perMinute);
    UIHomeQuickIncubationComponent& panel = OpenRipeningEgg(3601);
    // 3601 seconds are 1 hour, 0 minutes and 1 second: "1", "00" and "01" run together.
    EXPECT_EQ(TextOf(panel.HourText) + TextOf(panel.MinuteText) + TextOf(panel.SecondsText), "10001");
    EXPECT_EQ(panel.CostNum, 61 * perMinute);

    // Shows the panel again while it is open. This must not leave a second countdown behind: once
    // the egg has hatched, the panel is expected to have no timer.
    UIHomeUtility::ShowQuickIncubationUI(CurrentScene(), panel.EggID);
    Click(panel.ConfirmButton);
    // The question stays open while the time falls below 3600 seconds. That is 60 begun minutes,
    // so its text must follow from 61 down to 60.
    RunFor(2100);
    EXPECT_EQ(TextOf(Widget(UIType::UICommonPopUpTips, "text")),
              Language::Format(LanguageID::CostDiamondCompleteHatch, 60 * perMinute));

    SetGoods(YUANBAO, 0);
    Confirm();
    EXPECT_TRUE(IsOpen(UIType::UICommonPopUpTips));

    // Exactly the price now on show. If the confirm still charged the 61 minutes of the first
    // question, this would not be enough.
    SetGoods(YUANBAO, 60 * perMinute);
    Confirm();
    EXPECT_TRUE(IsOpen(UIType::UIHatchSuc));
    EXPECT_FALSE(panel.Timer);
}

TEST_F(HomeScreen, AQuestionThatOutlivesItsPanelStillMeansItsOwnEgg) {
    UIHomeQuickIncubationComponent& panel = OpenRipeningEgg(100);
    Click(panel.ConfirmButton);
    // The panel closes before the answer comes, so the question must know its egg without the
    // panel's help.
    Click(panel.CloseButton);
    Confirm();
    EXPECT_TRUE(Units().Eggs.empty());
}

TEST_F(HomeScreen, NobodyPaysForAnEggThatIsGone) {
    UIHomeQuickIncubationComponent& panel = OpenRipeningEgg(100);
    Click(panel.ConfirmButton);
    // The egg hatches by another way while the question is open. The balance is read after this,
    // so the comparison covers the confirm alone.
    HatchComponentSystem::Incubation(*Units().Eggs.at(0)->GetComponent<HatchComponent>());

    const int diamonds = GetGoods(*Player(), YUANBAO);
    Confirm();
    EXPECT_EQ(GetGoods(*Player(), YUANBAO), diamonds);
    EXPECT_FALSE(IsOpen(UIType::UICommonPopUpTips));
    EXPECT_FALSE(panel.UI->IsActiveSelf());
}

TEST_F(HomeScreen, TheFirstGuideClosesWhenNoCoopIsFree) {
    // With no guide on record as done, `CheckCreate` opens the first one.
    Player()->Player->Guides.clear();
    UIGuideHelper::CheckCreate(CurrentScene()).Coroutine();
    ASSERT_TRUE(IsOpen(UIType::UIGuidePage));
    for (const auto& [coopID, unitID] : Units().CoopEntities) {
        Coop(coopID).state = UnitState::Match;
    }
    RunFor(50);
    EXPECT_FALSE(IsOpen(UIType::UIGuidePage));
    // The guide closed because it could not be followed, not because it was finished, so it must
    // not be recorded as done.
    EXPECT_TRUE(Player()->Player->Guides.empty());
}

TEST_F(HomeScreen, TheTopBarEndsOnTheBalanceAfterASpendDuringItsCountUp) {
    SetGoods(GOLD, 100);
    PlayerComponentSystem::AddGoods(*Player(), GOLD, 50);
    PlayerComponentSystem::CheckUpdate(*Player());
    RunFor(500);
    // Half a second into the count up from 100 to 150. The bar must end on 100 + 50 - 30 = 120,
    // not on the 150 that it was heading for.
    PlayerComponentSystem::DelGoods(*Player(), GOLD, 30);
    RunFor(3000);
    EXPECT_EQ(TextOf(UITopBarHelper::Get(CurrentScene())->topBar.GoldNum), "120");
}

TEST_F(HomeScreen, TheTopBarStaysHiddenUntilEveryHideIsMatched) {
    const Handle<GameObject> bar = UIHelper::Get(CurrentScene(), UIType::UITopBar)->RootObject;
    // Hides are counted: after two of them one show is not enough, and the second brings the bar
    // back.
    UITopBarHelper::Hide(CurrentScene());
    UITopBarHelper::Hide(CurrentScene());
    UITopBarHelper::Show(CurrentScene());
    EXPECT_FALSE(bar->IsActiveSelf());
    UITopBarHelper::Show(CurrentScene());
    EXPECT_TRUE(bar->IsActiveSelf());
}

TEST_F(HomeScreen, TheHatchPopupGoesOnWhenTheEggNeverCracks) {
    const auto chicken = PlayerComponentSystem::AddNewHero(*Player(), 1, UnitSystem::GegHero(Chicken())->Parts);
    Game::EventSystem().Publish(Events::PlayHatchSuc{CurrentScene(), chicken->Id, false});
    const auto popup = UIHelper::Find<UIHatchSucComponent>(CurrentScene(), UIType::UIHatchSuc);
    // Without a controller the egg's animation cannot reach the crack. The popup must get to its
    // result on its own within the 6 seconds, or the click below would not close it.
    popup->EggView->view->GetComponent<Engine::Animator>()->controller = nullptr;
    RunFor(6000);
    Click(popup->ReturnButton);
    EXPECT_FALSE(IsOpen(UIType::UIHatchSuc));
}

TEST_F(HomeScreen, TheHatchPopupMarksMutatedPartsAndListsTheSuitsThatTheChickenWears) {
    // The suits are shown as they are counted: whole, or half with the rest of another.
    const auto suitsOf = [this](std::array<int, 4> parts) {
        Infos::PartMap slots;
        for (const int slot : PartType::kSlots) {
            // The four ids are given in the order of the slots, beginning with the head. The wing
            // alone is mutated, so exactly one cell may carry the mark.
            slots[slot] = {.Id = parts.at(slot - PartType::Head), .Mutation = slot == PartType::Wing};
        }
        const auto chicken = PlayerComponentSystem::AddNewHero(*Player(), 1, slots);
        Game::EventSystem().Publish(Events::PlayHatchSuc{CurrentScene(), chicken->Id, false});
        const auto popup = UIHelper::Find<UIHatchSucComponent>(CurrentScene(), UIType::UIHatchSuc);
        // Waits at most 100 steps of 50 ms, 5 seconds, for the result to appear.
        for (int waited = 0; !popup->result->IsActiveSelf() && waited < 100; ++waited) {
            RunFor(50);
        }
        Click(popup->ReturnButton);  // Shows at once what has not appeared yet.

        std::vector<std::string> shown;
        for (const Handle<GameObject>& cell : popup->partCells) {
            EXPECT_TRUE(cell->IsActiveSelf());
            const bool mutated = KeysOf(*cell).Require("aberrance")->Find("icon")->IsActiveSelf();
            EXPECT_EQ(mutated, cell == popup->partCells[PartType::Wing - PartType::Head]);
        }
        for (int row = 0; row < popup->suitList->ChildCount(); ++row) {
            // Rows that are switched off are not seen by the player, so they do not count as
            // shown.
            if (const Handle<GameObject> item = popup->suitList->Child(row); item->IsActiveSelf()) {
                shown.push_back(TextOf(KeysOf(*item).Require("name")) + TextOf(KeysOf(*item).Require("num")));
            }
        }
        EXPECT_EQ(popup->suit->IsActiveSelf(), !shown.empty());
        // The first click completed the display; this one closes the popup. The tick after it lets
        // the removal finish before the next call opens another.
        Click(popup->ReturnButton);
        RunFor(1);
        return shown;
    };
    const auto suit = [](int id) { return Language::GetString(ChickenConfigUtility::GetConfig(id)->Name); };

    // In these ids the hundreds stand for the suit. Four parts of one suit give "(4/4)", two and
    // two give a row for each suit, and four single parts give no row, in which case the whole
    // suit block must be hidden.
    EXPECT_EQ(suitsOf({101, 102, 103, 104}), std::vector{suit(1) + "(4/4)"});
    EXPECT_EQ(suitsOf({101, 102, 203, 204}), (std::vector{suit(1) + "(2/4)", suit(2) + "(2/4)"}));
    EXPECT_EQ(suitsOf({101, 202, 303, 404}), std::vector<std::string>{});
}

TEST_F(HomeScreen, DraggingTheGroundPansUntilTheFingerRests) {
    // Begins on a coop on purpose: had the drag been taken for a tap, the coop's match panel would
    // be open at the end.
    const Vec2 start = OnScreen(Coop(1).Position());
    const float before = CameraX();
    Finger(TouchPhase::Began, start);
    for (int step = 1; step <= 10; ++step) {
        // Ten steps of 10 pixels to the left. The ground follows the finger, so the camera moves
        // right and its x grows.
        Finger(TouchPhase::Moved, start - Vec2(10 * step, 0));
    }
    RunFor(120);
    const float rested = CameraX();
    EXPECT_GT(rested, before);

    // A second finger changes nothing, and a drag is no tap on the coop where it began.
    Finger(TouchPhase::Began, start, 1);
    Finger(TouchPhase::Ended, start - Vec2(200, 0), 1);
    Finger(TouchPhase::Ended, start - Vec2(100, 0));
    // After the finger lifts the camera must stay where it rested, without gliding on.
    RunFor(200);
    EXPECT_EQ(CameraX(), rested);
    EXPECT_FALSE(UIHomeUtility::GetFullMatchUI(CurrentScene())->UI->IsActiveSelf());
}

TEST_F(HomeScreen, CarryingAChickenToTheEdgeScrollsAndSurvivesItsRemoval) {
    // Aims a little above the chicken's foot point, so that the finger lands on its body.
    const Vec2 start = OnScreen(ObjectOf(Chicken())->Position() + Engine::kUp * 0.6f);
    const Vec2 middle(Engine::Screen::Size().x / 2, start.y + 50);
    Finger(TouchPhase::Began, start);
    Finger(TouchPhase::Moved, middle);
    ASSERT_EQ(Chicken().state, UnitState::Drag);

    const float before = CameraX();
    // The left edge of the screen. Holding the chicken there must scroll the camera left, and the
    // chicken must come along and stay in view.
    Finger(TouchPhase::Moved, {0, middle.y});
    RunFor(200);
    EXPECT_LT(CameraX(), before - 0.5f);
    EXPECT_GT(OnScreen(Chicken().Position()).x, 0);

    Finger(TouchPhase::Moved, middle);
    // Back in the middle, the scrolling has to stop at once: the camera may not move in the next
    // 200 ms.
    const float stopped = CameraX();
    RunFor(200);
    EXPECT_EQ(CameraX(), stopped);

    Finger(TouchPhase::Moved, {0, middle.y});
    // Removes the chicken while it is being carried and the view scrolls. The ticks and the lifted
    // finger that follow have no unit to work on; the test passes if they get through.
    UnitComponentSystem::RemoveHero(Units(), UnitSystem::GetHeroID(Chicken()));
    RunFor(200);
    Finger(TouchPhase::Ended, middle);
}

}  // namespace
}  // namespace Kivo
