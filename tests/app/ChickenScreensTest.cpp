// What the play scripts cannot reach by touch: odd saves, odd tables and things that change behind a screen.

#include "app/ScreenTest.h"
#include "config/Language.h"
#include "config/Lookups.h"
#include "config/NumericType.h"
#include "game/player/Collections.h"
#include "game/player/FightPower.h"
#include "game/player/Goods.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/player/Incubators.h"
#include "game/world/UnitBuilders.h"
#include "game/world/breeding/Match.h"
#include "support/TestTables.h"
#include "ui/chicken/house/UIChickenHouse.h"
#include "ui/chicken/house/UIClone.h"
#include "ui/chicken/incubator/UIIncubator.h"
#include "ui/chicken/info/UIChickenInfo.h"
#include "ui/chicken/research/UIStructurPop.h"
#include "ui/chicken/research/UIUpSuc.h"
#include "ui/common/MyButton.h"
#include "view/cells/UITextHelper.h"

namespace Kivo {
namespace {

using PlayerComponentSystem::GetGoods;
using PlayerComponentSystem::SetSetting;
using ResouceIDs::GOLD;
using ResouceIDs::YUANBAO;

// The key of the starting chicken in the player's `Heros`. The tests look it up with `at`, so that
// record has to exist.
constexpr int kFirstChicken = 1;

class ChickenScreens : public ScreenTest {
protected:
    static Infos::Player& Record() { return *Player()->Player; }

    /// One like the player's first, in the yard.
    static Infos::Hero& AddChicken() {
        // The parts are read from the first chicken's record, so a test that spoils that record
        // must do so after its last call of this. The new chicken needs both steps below: a record
        // with the player, and a unit in the yard.
        const auto [head, body, wing, tail] = HeroUtility::GetPartIDs(Record().Heros.at(kFirstChicken)->Parts);
        const Ref<Infos::Hero> hero = PlayerComponentSystem::AddHero(*Player(), head, body, wing, tail);
        UnitComponentSystem::AddHero(Units(), *hero);
        return *hero;
    }

    static UIChickenInfoComponent& OpenInfo(int heroID) {
        UIChickenInfoHelper::Create(CurrentScene(), heroID).Coroutine();
        return *UIHelper::Find<UIChickenInfoComponent>(CurrentScene(), UIType::UIChickenInfo);
    }
    static MyButton& RightArrow() { return *Widget(UIType::UIChickenInfo, "rightBtn")->GetComponent<MyButton>(); }

    /// Returns the keys of the first chicken's panel.
    static const Engine::ReferenceCollector& OpenRecastPanel() {
        UICloneHelper::CreateClone(CurrentScene()).Coroutine();
        // The recast panel belongs to one chicken, so it is reached by the button on the first
        // entry of the list. Its keys are looked up after that click.
        Click(KeysOf(*Widget(UIType::UIClone, "Clone", "down", "chickenlist")->Child(0)).Require("popBtn"));
        return KeysOf(*Widget(UIType::UIClone, "Clone", "clonePop"));
    }

    static UIIncubatorComponent& OpenIncubator() {
        UIIncubatorHelper::CreateIncubator(CurrentScene()).Coroutine();
        return *UIIncubatorHelper::GetIncubator(CurrentScene());
    }
    static const cfg::egg::Egg& AddEgg() {
        // Takes the first kind in the table, whichever it is, and returns its row so that a test
        // can work with that kind's own times instead of fixed numbers.
        const cfg::egg::Egg& kind = *EggConfigUtility::GetConfigs().begin();
        PlayerComponentSystem::AddIncubatorEgg(*Player(), kind.Id);
        return kind;
    }
};

TEST_F(ChickenScreens, AChickenOutsideTheRoomIsStillRenamedOnTheOtherTab) {
    UIChickenHouseHelper::Create(CurrentScene()).Coroutine();
    Click(Widget(UIType::UIChickenHouse, "tab", "chickenhouse", "uncheck"));
    // The tab was switched first, so both changes happen while the list under `Clone` is not the
    // one in front. Its entry must still follow them.
    PlayerComponentSystem::RecastHero(*Player(), kFirstChicken);
    PlayerComponentSystem::RenameHero(*Player(), kFirstChicken, "Pip");

    const auto& entry = KeysOf(*Widget(UIType::UIChickenHouse, "Clone", "down", "chickenlist")->Child(0));
    EXPECT_EQ(TextOf(entry.Require("name")), "Pip");
    EXPECT_EQ(TextOf(entry.Require("power")), std::to_string(Record().Heros.at(kFirstChicken)->TotalFight));
}

TEST_F(ChickenScreens, TheRoomLeavesOutAParentThatWasGivenUpWhileHoused) {
    HeroUtility::SetFlag(AddChicken(), HeroFlagType::Housing);
    // The parent carries both flags. A list that went by `Housing` alone would show 2 chickens,
    // not 1.
    Infos::Hero& parent = AddChicken();
    HeroUtility::SetFlag(parent, HeroFlagType::Housing);
    HeroUtility::SetFlag(parent, HeroFlagType::Deleted);

    UIChickenHouseHelper::Create(CurrentScene()).Coroutine();
    Click(Widget(UIType::UIChickenHouse, "tab", "chickenhouse", "uncheck"));
    EXPECT_EQ(Widget(UIType::UIChickenHouse, "Chickenhouse", "havelist")->ChildCount(), 1);
}

TEST_F(ChickenScreens, BedsPastTheEndOfThePriceListCostWhatItsLastRowAsks) {
    Testing::TestTables tables{Testing::ShippedTables()};
    const int lastRow = tables->TbUpperLimit.DataMap().rbegin()->first;
    // Copied before the loop starts editing the table, so the expected price is the shipped one.
    const int tenthPrice = tables->TbUpperLimit.Get(10).HenhouseCost;
    const struct {
        int bought;
        int lastPrice;
        // The price asked is that of the next bed. With 9 bought it is row 10; with `lastRow - 1`
        // bought it is the last row, whose price of 0 means that no more are sold. With `lastRow +
        // 20` bought there is no row of that number and the last one stands in: 0 gives the tip
        // again, 200 gives a question about 200.
        int asked;  ///< 0: no question, but the tip that the house is as large as it gets.
    } cases[] = {{9, 0, tenthPrice}, {lastRow - 1, 0, 0}, {lastRow + 20, 0, 0}, {lastRow + 20, 200, 200}};

    // Set before the screen is created, which reads it to choose its tab. The loop can then click
    // `addBtn` without switching tabs first.
    SetSetting(*Player(), SettingIDs::HouseTab, 1);
    UIChickenHouseHelper::Create(CurrentScene()).Coroutine();
    for (const auto& row : cases) {
        Testing::Edit(tables->TbUpperLimit, lastRow).HenhouseCost = row.lastPrice;
        Record().AddHouseSlotNum = row.bought;
        Click(Widget(UIType::UIChickenHouse, "Chickenhouse", "collection", "addBtn"));
        RunFor(100);
        ASSERT_EQ(IsOpen(UIType::UICommonPopUpTips), row.asked != 0) << row.bought;
        if (row.asked != 0) {
            EXPECT_EQ(TextOf(Widget(UIType::UICommonPopUpTips, "text")),
                      Language::Format(LanguageID::CostDiamondUpLimit, row.asked));
            Click(Widget(UIType::UICommonPopUpTips, "cancel"));
        } else {
            EXPECT_EQ(Tip(), Language::GetString(LanguageID::UpHouseChickenLimit)) << row.bought;
        }
        // Lets the tip of this row go before the next row looks for one.
        RunFor(1600);
    }
    // The game has to end while the edited tables are still there: `tables` is a local and is
    // destroyed at the end of this body, before the fixture that holds the running game.
    Quit();
}

TEST_F(ChickenScreens, ARecastPricedInGoldShowsAndTakesThatGold) {
    Testing::TestTables tables{Testing::ShippedTables()};
    Testing::Edit(tables->TbClone, 1).Cost = {GOLD, 70};
    // One short of the price of 70, so the first click must be refused. The second click has
    // exactly 70 and must leave 0, which shows that the price is taken in gold and that an exact
    // balance is enough.
    SetGoods(GOLD, 69);
    const auto& panel = OpenRecastPanel();
    EXPECT_EQ(TextOf(panel.Require("text")), "70");

    Click(panel.Require("confirmBtn"));
    EXPECT_EQ(Tip(), Language::GetString(LanguageID::GoldNotEnough));
    SetGoods(GOLD, 70);
    Click(panel.Require("confirmBtn"));
    EXPECT_EQ(GetGoods(*Player(), GOLD), 0);
    Quit();
}

TEST_F(ChickenScreens, ARecastThatFailsCostsNothing) {
    const auto& panel = OpenRecastPanel();
    SetGoods(YUANBAO, 1000);
    // The tail is spoiled once the panel is open, so the failure comes during the recast itself
    // and not while the panel is being built.
    Record().Heros.at(kFirstChicken)->Parts.at(PartType::Tail).Id = -1;

    // The failed recast may log errors, and a logged error would otherwise fail the test.
    const Testing::ExpectedLog log;
    Click(panel.Require("confirmBtn"));
    EXPECT_EQ(GetGoods(*Player(), YUANBAO), 1000);
    EXPECT_FALSE(IsOpen(UIType::UITips));
}

TEST_F(ChickenScreens, AQuestionThatOutlivesItsScreenDoesNothing) {
    AddChicken();
    Click(OpenRecastPanel().Require("delBtn"));
    // The screen goes while its question is still open. Confirming must then close the question
    // without giving up a chicken: the 2 expected below are the first one and the one added here.
    UIHelper::Remove(CurrentScene(), UIType::UIClone);
    RunFor(100);

    Confirm();
    EXPECT_EQ(Record().Heros.size(), 2);
    EXPECT_FALSE(IsOpen(UIType::UICommonPopUpTips));
}

TEST_F(ChickenScreens, ABreedingChickenCannotBeHoused) {
    AddChicken();
    OpenInfo(kFirstChicken);
    // The match begins after the info screen has opened, so the refusal depends on the chicken's
    // state at the click and not on what the screen found when it was created.
    MatchComponentSystem::MatchFull(*Coop(0).GetComponent<MatchComponent>(), Chicken());

    Click(Widget(UIType::UIChickenInfo, "enterHouseBtn"));
    EXPECT_EQ(Tip(), Language::GetString(LanguageID::Matching));
    EXPECT_FALSE(HeroUtility::IsHousing(*Record().Heros.at(kFirstChicken)));
}

TEST_F(ChickenScreens, AHeldArrowTurnsTheModelAsSlowlyLateInTheGameAsEarly) {
    const UIChickenInfoComponent& info = OpenInfo(kFirstChicken);
    // Holds the arrow for a second, releases it and waits half a second for the model to come to
    // rest. The inverse of the old rotation times the new one is the turn between them, whose
    // angle is the result in degrees.
    const auto degreesInOneSecond = [&] {
        const Quat before = info.hero3D->view->LocalRotation();
        RightArrow().onLongPress.Emit();
        RunFor(1000);
        RightArrow().onClickUp.Emit();
        RunFor(500);
        return glm::degrees(glm::angle(glm::inverse(before) * info.hero3D->view->LocalRotation()));
    };

    const float early = degreesInOneSecond();
    RunFor(20'000);
    // Without this, an arrow that turned nothing would pass, as the comparison below would be
    // between 0 and 0.
    EXPECT_GT(early, 1);
    EXPECT_NEAR(degreesInOneSecond(), early, 0.1);
}

TEST_F(ChickenScreens, BrowsingFromAChickenThatIsGoneEndsAfterOneLap) {
    HeroUtility::SetFlag(AddChicken(), HeroFlagType::Housing);
    HeroUtility::SetFlag(AddChicken(), HeroFlagType::Housing);
    const UIChickenInfoComponent& info = OpenInfo(kFirstChicken);
    // The two added chickens are housed and the one on show is now deleted, so the arrow has
    // nowhere to stop, not even where it began. A search that ended just on finding a chicken
    // would go round for good; the screen is expected to keep the chicken it has.
    HeroUtility::SetFlag(*info.hero, HeroFlagType::Deleted);

    RightArrow().Press();
    EXPECT_EQ(info.hero->Id, kFirstChicken);
}

TEST_F(ChickenScreens, TheFamilyOfTheNextChickenKeepsNoPictureOfThePreviousOne) {
    Infos::Hero& first = AddChicken();
    first.Parents = {kFirstChicken, kFirstChicken};
    // No chicken has the id 99, so there is nothing to picture and the name falls back to the
    // default one made from the number. The other parent is left at its default value. The arrow
    // goes from `first` to this chicken, and the pictures of the former's parents must go with it.
    AddChicken().Parents = {99};
    const UIChickenInfoComponent& info = OpenInfo(first.Id);
    EXPECT_TRUE(info.mother2D->view && info.father2D->view);

    RightArrow().Press();
    EXPECT_FALSE(info.mother2D->view || info.father2D->view);
    EXPECT_EQ(TextOf(Widget(UIType::UIChickenInfo, "familyinfo", "mother", "name")),
              Language::Format(LanguageID::DefaultChickenName, 99));
}

TEST_F(ChickenScreens, ASwipeTurnsAPageAfterAQuarterOfACardAndNeverPassesTheEnds) {
    UIChickenInfoComponent& info = OpenInfo(kFirstChicken);
    Click(Widget(UIType::UIChickenInfo, "infoBtn"));
    RunFor(500);
    const Handle<GameObject> scroll = Widget(UIType::UIChickenInfo, "attributeinfo", "scroll");
    const Handle<GameObject> dots = Widget(UIType::UIChickenInfo, "attributeinfo", "choose_index");
    const float cardWidth = scroll->GetComponent<Engine::RectTransform>()->Size().x;
    Engine::RectTransform& row = *scroll->GetComponent<Engine::ScrollRect>()->content;
    ASSERT_EQ(dots->ChildCount(), 4);
    const struct {
        int from;
        float cards;
        // Positive `cards` move forward. From page 2, 0.2 of a card falls back to 2 while 0.3 goes
        // on to 3, so the threshold lies between them. From page 1, 1.7 cards are one whole page
        // and 0.7 of the next, which gives 3. The last two cases push beyond page 4 and page 1 and
        // must spring back.
        int to;
    } cases[] = {{2, 0.2f, 2}, {2, 0.3f, 3}, {2, -0.3f, 1}, {1, 1.7f, 3}, {4, -1.7f, 2}, {4, 0.4f, 4}, {1, -0.4f, 1}};

    for (const auto& [from, cards, to] : cases) {
        // Jumping to the expected page first measures where the row rests there, so the test needs
        // no knowledge of the layout. The jump back to `from` then sets up the swipe.
        info.pages.JumpToPage(to);
        const float rest = row.AnchoredPosition().x;
        info.pages.JumpToPage(from);
        // Moving the content left shows later cards, hence the minus sign.
        row.SetAnchoredPosition(row.AnchoredPosition() - Vec2(cards * cardWidth, 0));
        RunFor(1500);
        EXPECT_NEAR(row.AnchoredPosition().x, rest, 1) << cards << " cards from page " << from;
        // Pages count from 1, children from 0.
        EXPECT_TRUE(dots->Child(to - 1)->GetComponent<Engine::Toggle>()->IsOn()) << cards << " from " << from;
    }
}

TEST_F(ChickenScreens, ASettingNeverUnlocksAnIncubatorSlot) {
    // The setting names slot 3 while the record has one slot. The screen must open on slot 1, and
    // must not add the missing slots to the record on the way.
    SetSetting(*Player(), SettingIDs::IncubatorSlot, 3);
    EXPECT_EQ(OpenIncubator().slotID, 1);
    EXPECT_EQ(Record().IncubatorSlots.size(), 1);
}

TEST_F(ChickenScreens, ASlotThatOpenedMeanwhileIsNotPaidFor) {
    SetGoods(YUANBAO, 1000);
    OpenIncubator();
    Click(Widget(UIType::UIIncubator, "tab", "2", "add", "Btn"));
    // The slot opens between the question and its answer. The confirm has to look at the slot
    // again before it takes the diamonds.
    PlayerComponentSystem::UnLockIncubator(*Player(), 2);
    Confirm();
    EXPECT_EQ(GetGoods(*Player(), YUANBAO), 1000);
}

TEST_F(ChickenScreens, AnEggThatArrivesIsListedAndHatchesOnlyWhenRipe) {
    OpenIncubator();
    const int seconds = AddEgg().AutoOpenTime;
    EXPECT_EQ(TextOf(Widget(UIType::UIIncubator, "Num")), "1");

    Engine::Time::ShiftDeviceClock(seconds * 1000);
    RunFor(1100);
    ASSERT_TRUE(Widget(UIType::UIIncubator, "up", "finishedBtn")->IsActiveInHierarchy());
    // The button appeared while the clock was ahead. With the clock back the egg is unripe again,
    // yet the button has had no tick in which to hide, so the click itself must check the time.
    // The count of 1 is the starting chicken alone.
    Engine::Time::ShiftDeviceClock(-seconds * 1000);
    Click(Widget(UIType::UIIncubator, "up", "finishedBtn"));
    EXPECT_EQ(Record().Heros.size(), 1);
}

TEST_F(ChickenScreens, APartIsUpgradedOnlyWithEnoughOfItAndARowForItsLevel) {
    const int modelID = HeroUtility::GetModelIDs(*Record().Heros.at(kFirstChicken)).front();
    Infos::Collection& collection = *Record().Collections.at(modelID);
    const PartLevelSums first = PartlevelConfigUtility::GetSums(1);
    const struct {
        const char* name;
        int level;
        int count;
        // `level` counts from 1 as the table rows do, and the record's level from 0: level 1 is
        // stored as 0. The last case stores `maxLevel`, which stands for a level one beyond the
        // last row. The count of 9999 there makes sure that a lack of parts is not the reason for
        // the refusal.
        bool offered;
    } cases[] = {
        {"one short", 1, first.currLevelNeed - 1, false},
        {"just enough", 1, first.currLevelNeed, true},
        {"top level", first.maxLevel, 9999, false},
        {"no row", first.maxLevel + 1, 9999, false},
    };

    const Testing::ExpectedLog log;
    for (const auto& row : cases) {
        collection.Level = row.level - 1;
        // Both counts get the same number, so the result does not hang on which of them the model
        // goes by.
        collection.GetCount = collection.MutationCount = row.count;
        StructurPopHelper::Create(CurrentScene(), modelID).Coroutine();
        EXPECT_EQ(Widget(UIType::UIStructurPop, "upBtn")->IsActiveSelf(), row.offered) << row.name;
        EXPECT_NE(Widget(UIType::UIStructurPop, "notupBtn")->IsActiveSelf(), row.offered) << row.name;
    }
    // The level without a row must be handled as an ordinary case: even a logged error counts as a
    // failure here.
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ChickenScreens, UpgradedFromAChickensPartTheSuccessShowsThatPartsOwnValuesBeforeAndAfter) {
    using NumericType::Attack;
    using NumericType::Hp;
    // Values no sample of the model's ranges is likely to give.
    Infos::Part part = Record().Heros.at(kFirstChicken)->Parts.begin()->second;
    // `part` is a copy, so the player's chicken keeps its own values. If the success screen looked
    // the part up again or used the model's ranges, it could not show numbers based on 9.8 and
    // 41.8.
    part.Attributes[Attack] = {Attack, 9.8f};
    part.Attributes[Hp] = {Hp, 41.8f};
    const int modelID = PartConfigUtility::GetConfig(part.Id)->ModelId;
    Infos::Collection& collection = *Record().Collections.at(modelID);
    collection.Level = 0;
    collection.GetCount = collection.MutationCount = PartlevelConfigUtility::GetSums(1).currLevelNeed;
    PlayerComponentSystem::AddGoods(*Player(), GOLD, 100000);

    StructurPopHelper::Create(CurrentScene(), part).Coroutine();
    const auto shown = [](int row) {
        return TextOf(KeysOf(*Widget(UIType::UIStructurPop, "attribute")->Child(row)).Require("num"));
    };
    // Read before the click, because the same rows show the next level's values afterwards.
    const std::string attackBefore = shown(0);
    const std::string healthBefore = shown(1);
    Click(Widget(UIType::UIStructurPop, "upBtn"));
    ASSERT_TRUE(IsOpen(UIType::UIUpSuc));

    // The popup behind now shows the next level: the success agrees with it, and the gain is the difference.
    const struct {
        const char* row;
        int id;
        std::string before;
        std::string after;
    } cases[] = {{"atk", Attack, attackBefore, shown(0)}, {"health", Hp, healthBefore, shown(1)}};
    for (const auto& attr : cases) {
        // Levels count from 1 here: the stored level went from 0 to 1 with the upgrade, which is
        // level 1 to level 2.
        const float after = PlayerUtility::GetPartAttrs(part, 2).at(attr.id).Value;
        const float before = PlayerUtility::GetPartAttrs(part, 1).at(attr.id).Value;
        EXPECT_EQ(attr.before, UIChickenTextHelper::FormatAttrValue(attr.id, before)) << attr.row;
        EXPECT_EQ(TextOf(Widget(UIType::UIUpSuc, attr.row, "lvnum")), attr.after) << attr.row;
        EXPECT_EQ(attr.after, UIChickenTextHelper::FormatAttrValue(attr.id, after)) << attr.row;
        // The gain is the difference of the raw values, formatted once. Subtracting the two
        // displayed numbers could give another result, as both may have been rounded.
        EXPECT_EQ(TextOf(Widget(UIType::UIUpSuc, attr.row, "add")),
                  "+" + UIChickenTextHelper::FormatAttrValue(attr.id, after - before))
            << attr.row;
    }
    Quit();
}

TEST_F(ChickenScreens, AnUpgradedModelOfNoKnownTypeShowsItsGainsWithoutAPicture) {
    Testing::TestTables tables{Testing::ShippedTables()};
    const int modelID = HeroUtility::GetModelIDs(*Record().Heros.at(kFirstChicken)).front();
    // One past the last known type, so the model has no place on the stage.
    Testing::Edit(tables->TbPartmodel, modelID).PartType = static_cast<cfg::part::type>(PartType::MaxPartType + 1);

    // The model is shown as upgraded from level 0. The level's gain must still read +1 although
    // there is no picture.
    UIUpSucHelper::Create(CurrentScene(), modelID, 0).Coroutine();
    ASSERT_TRUE(IsOpen(UIType::UIUpSuc));
    EXPECT_EQ(TextOf(Widget(UIType::UIUpSuc, "lv", "add")), "+1");
    const Engine::ReferenceCollector& stage = KeysOf(*Widget(UIType::UIUpSuc, "3Dshow"));
    for (const char* place : {"head", "body", "wing", "tail", "curseHead", "curseBody", "curseWing", "curseTail"}) {
        // A picture would hang below one of the children of a place, so these are searched and not
        // the place itself.
        for (const Handle<GameObject>& half : stage.Require(place)->Children()) {
            EXPECT_EQ(half->ChildCount(), 0) << place;
        }
    }
    Quit();
}

}  // namespace
}  // namespace Kivo
