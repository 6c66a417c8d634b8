#include "app/ScreenTest.h"
#include "config/Lookups.h"
#include "ui/common/UIRename.h"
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

}  // namespace
}  // namespace Kivo
