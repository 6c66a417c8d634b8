#include "app/ScreenTest.h"
#include "config/Lookups.h"
#include "support/TestTables.h"
#include "ui/common/UIRename.h"
#include "ui/home/player/UIGM.h"
#include "ui/home/player/UIPlayerUp.h"

namespace Kivo {
namespace {

using PlayerScreens = ScreenTest;

TEST(Rename, ANameCountsByItsCharactersAndMustBeValidText) {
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
    SetGoods(ResouceIDs::YUANBAO, 0);
    UIPlayerHelper::CreateUpUI(CurrentScene()).Coroutine();
    const auto screen = UIHelper::Find<UIPlayerUpComponent>(CurrentScene(), UIType::UIPlayerUp);
    for (const int level : {1, 1, 2}) {
        Click(KeysOf(*screen->rows.at(level)).Require("claim"));
    }
    EXPECT_EQ(PlayerComponentSystem::GetGoods(*Player(), ResouceIDs::YUANBAO),
              PlayerLevelConfigUtility::GetConfig(1)->Diamon);
    EXPECT_TRUE(KeysOf(*screen->rows.at(1)).Require("claimed")->IsActiveSelf());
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
    Testing::Edit(tables->TbPartmodel, cursedHead->ModelId).PartType = cfg::part::type::head_curse;

    UIGMHelper::CreateGM(CurrentScene()).Coroutine();
    const UIGMComponent& panel = *UIGMHelper::GetResearchCenter(CurrentScene());
    const auto choose = [&](const UIGMComponent::Choice& choice, bool cursed) {
        const auto found = std::ranges::find_if(choice.ids, [&](int id) { return isCursed(id) == cursed; });
        ASSERT_NE(found, choice.ids.end());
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
        RunFor(1600);
    }
    Quit();
}

}  // namespace
}  // namespace Kivo
