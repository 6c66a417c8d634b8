/*
 * Tests the player's own screens on a running farm: names, level rewards, the level-up popup and
 * the debug panel. Apart from the name test, each begins with the logged-in player of ScreenTest,
 * changes goods, experience or tables directly, clicks widgets by their keys and compares the
 * texts and the player's data. Tests that edit tables work on a TestTables object, which has to
 * live as long as the edits are needed.
 */
#include "app/ScreenTest.h"
#include "config/Lookups.h"
#include "game/player/Progress.h"
#include "support/TestTables.h"
#include "ui/common/UIRename.h"
#include "ui/home/player/UIGM.h"
#include "ui/home/player/UIPlayerUp.h"

namespace Kivo {
namespace {

using PlayerScreens = ScreenTest;

TEST(Rename, ANameCountsByItsCharactersAndMustBeValidText) {
    // The widths fit one for an ASCII character and two for each UTF-16 unit of any other: "é小鸡"
    // gives 2 + 2 + 2 = 6, and the hen, a surrogate pair, 4. The last three are invalid UTF-8: a
    // sequence cut short, an overlong form and an encoded surrogate.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"Hen\x7F", 4},
        {"é小鸡", 6},
        {"🐔", 4},
        {"\xE5\xB0", std::nullopt},
        {"\xC0\x80", std::nullopt},
        {"\xED\xA0\x80", std::nullopt},
    };
    for (const auto& [name, width] : cases) {
        EXPECT_EQ(UIRenameHelper::NameWidth(name), width) << name;
    }
}

TEST_F(PlayerScreens, ALevelsRewardIsPaidOnceAndOnlyWhenTheLevelIsReached) {
    // Starting from zero makes the final amount equal to what the claims paid.
    SetGoods(ResouceIDs::YUANBAO, 0);
    UIPlayerHelper::CreateUpUI(CurrentScene()).Coroutine();
    const auto screen = UIHelper::Find<UIPlayerUpComponent>(CurrentScene(), UIType::UIPlayerUp);
    // Claims level 1 twice and then level 2, which is not reached yet; only the first click may
    // pay.
    for (const int level : {1, 1, 2}) {
        Click(KeysOf(*screen->rows.at(level)).Require("claim"));
    }
    EXPECT_EQ(PlayerComponentSystem::GetGoods(*Player(), ResouceIDs::YUANBAO),
              PlayerLevelConfigUtility::GetConfig(1)->Diamon);
    EXPECT_TRUE(KeysOf(*screen->rows.at(1)).Require("claimed")->IsActiveSelf());
}

TEST_F(PlayerScreens, TheLevelUpPopupShowsTheDiamondsThatTheGainPaid) {
    Testing::TestTables tables{Testing::ShippedTables()};
    int exp[4] = {};
    for (const auto& [level, diamonds] : {std::pair{1, 12}, {2, 14}, {3, 16}}) {
        // Different rewards make every sum tell which levels were paid: 12 + 14 = 26 for two, 12 +
        // 14 + 16 = 42 for three.
        Testing::Edit(tables->TbRank, level).Diamon = diamonds;
        exp[level] = PlayerLevelConfigUtility::GetConfig(level)->Exp;
    }
    const struct {
        int earlierExp;  ///< Committed before, without a level.
        int gainedExp;
        int paidElsewhere;  ///< Diamonds spent in the same step, such as on a hatch.
        int level;
        int reward;
    } cases[] = {
        {0, exp[1], 0, 2, 12},
        {0, exp[1] + exp[2] + exp[3], 0, 4, 42},
        {1, exp[1] - 1 + exp[2], 5, 3, 26},
    };
    for (const auto& [earlierExp, gainedExp, paidElsewhere, level, reward] : cases) {
        PlayerComponent& player = *Player();
        player.Player->Level = 1;
        player.Player->Exp = 0;
        PlayerComponentSystem::AddExp(player, earlierExp);
        PlayerComponentSystem::CheckUpdate(player);
        // Spending between the two checks must not lower the reward shown. In the last case a mere
        // comparison of balances would give 26 - 5 = 21.
        PlayerComponentSystem::DelGoods(player, ResouceIDs::YUANBAO, paidElsewhere);
        PlayerComponentSystem::AddExp(player, gainedExp);
        PlayerComponentSystem::CheckUpdate(player);
        RunFor(100);
        EXPECT_EQ(TextOf(Widget(UIType::UIPlayerUpSuc, "lvnum")), std::to_string(level));
        EXPECT_EQ(TextOf(Widget(UIType::UIPlayerUpSuc, "rewards")), std::to_string(reward)) << level;
        Click(Widget(UIType::UIPlayerUpSuc, "button"));
        RunFor(100);
    }
}

// The shipped parts curse only bodies, so a head is cursed here to make a second curse possible.
TEST_F(PlayerScreens, TheDebugPanelAddsAChickenWithOneCursedPartAtMost) {
    Testing::TestTables tables{Testing::ShippedTables()};
    const auto isCursed = [](int partID) {
        const int model = PartConfigUtility::GetConfig(partID)->ModelId;
        return PartType::IsCursed(static_cast<int>(PartmodelConfigUtility::GetConfig(model)->PartType));
    };
    const auto cursedHead = std::ranges::find_if(tables->TbPart, [](const cfg::part::Part& part) {
        return PartmodelConfigUtility::GetConfig(part.ModelId)->PartType == cfg::part::type::head;
    });
    // Edited before the panel is created, so the panel's lists and the check in isCursed see the
    // same tables.
    Testing::Edit(tables->TbPartmodel, cursedHead->ModelId).PartType = cfg::part::type::head_curse;

    UIGMHelper::CreateGM(CurrentScene()).Coroutine();
    const UIGMComponent& panel = *UIGMHelper::GetResearchCenter(CurrentScene());
    const auto choose = [&](const UIGMComponent::Choice& choice, bool cursed) {
        const auto found = std::ranges::find_if(choice.ids, [&](int id) { return isCursed(id) == cursed; });
        // Guards the index computed next. A fatal assertion returns only from this lambda, which
        // is why the lambda returns nothing.
        ASSERT_NE(found, choice.ids.end());
        // The dropdown's options are in the order of ids, so the position in ids is the value to
        // set.
        choice.dropdown->SetValue(static_cast<int>(found - choice.ids.begin()));
    };
    const struct {
        bool head;
        bool body;
        std::string_view tip;
        size_t added;
    } cases[] = {{true, true, "最多一个变异部位", 0}, {false, true, "成功", 1}, {true, false, "成功", 1}};

    for (const auto& row : cases) {
        const size_t before = Player()->Player->Heros.size();
        choose(panel.headPartList, row.head);
        choose(panel.bodyPartList, row.body);
        Click(Widget(UIType::UIGM, "chickenButton"));
        RunFor(100);
        EXPECT_EQ(Tip(), row.tip) << row.head << row.body;
        EXPECT_EQ(Player()->Player->Heros.size(), before + row.added) << row.head << row.body;
        // Lets this row's tip go, so that the next row reads its own.
        RunFor(1600);
    }
    // Ends the game while the edited tables still exist; they are destroyed with this test's body,
    // before the fixture.
    Quit();
}

}  // namespace
}  // namespace Kivo
