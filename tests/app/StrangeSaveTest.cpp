#include "app/EnterBattle.h"
#include "app/ScreenTest.h"
#include "game/player/Heroes.h"
#include "game/player/Incubators.h"

namespace Kivo {
namespace {

constexpr int kUnknown = 777'777;

/// What a save from a game with other tables could hold.
struct Oddity {
    const char* name;
    void (*apply)(Infos::Player& player);
};

Infos::Hero& Stranger(Infos::Player& player) {
    return *player.Heros.at(2);
}

Infos::Egg& StrangeEgg(Infos::Player& player) {
    Infos::Egg& egg = *Infos::FindOrAdd(player.Eggs, ++player.AutoNo);
    egg.ConfigId = 1;
    egg.Parents = {1};
    egg.Parts = Stranger(player).Parts;
    return egg;
}

const Oddity kOddities[] = {
    {"Part", [](Infos::Player& player) { Stranger(player).Parts.at(1).Id = kUnknown; }},
    {"NoParts", [](Infos::Player& player) { Stranger(player).Parts.clear(); }},
    {"Skeleton", [](Infos::Player& player) { Stranger(player).Type = kUnknown; }},
    {"Skill", [](Infos::Player& player) { Stranger(player).Skills[kUnknown].Id = kUnknown; }},
    {"Egg", [](Infos::Player& player) { StrangeEgg(player).ConfigId = kUnknown; }},
    {"Coop", [](Infos::Player& player) { StrangeEgg(player).CoopPoint = kUnknown; }},
    {"IncubatorEgg", [](Infos::Player& player) { player.IncubatorEggs.begin()->second->ConfigId = kUnknown; }},
    {"Collection", [](Infos::Player& player) { Infos::FindOrAdd(player.Collections, kUnknown)->GetCount = 3; }},
    {"MainLineLevel", [](Infos::Player& player) { player.MainLine.levelId = kUnknown; }},
    {"PlayerLevel", [](Infos::Player& player) { player.Level = kUnknown; }},
    {"Cell", [](Infos::Player& player) { Infos::FindOrAdd(player.Team.heros, 2)->Pos = {kUnknown, -kUnknown}; }},
    {"TeamMember", [](Infos::Player& player) { Infos::FindOrAdd(player.Team.heros, kUnknown); }},
};

struct StrangeSave : ScreenTest, testing::WithParamInterface<Oddity> {
    static std::vector<size_t> RecordCounts() {
        const Infos::Player& player = *Player()->Player;
        return {player.Heros.size(), player.Eggs.size(), player.IncubatorEggs.size(), player.Collections.size()};
    }

    /// The screen that a dock button opens must close again by its back button.
    void Visit(std::string_view dockKey, std::string_view screen) {
        Click(Widget(UIType::UIHome, dockKey));
        RunFor(300);
        Click(Widget(screen)->FindDescendant("returnBtn"));
        RunFor(100);
        EXPECT_FALSE(IsOpen(screen)) << screen;
    }
};

TEST_P(StrangeSave, StillReachesAUsableFarmAndKeepsItsRecords) {
    PlayerComponentSystem::AddHero(*Player(), 101, 102, 103, 104);
    PlayerComponentSystem::AddIncubatorEgg(*Player(), 1);
    GetParam().apply(*Player()->Player);
    const std::vector<size_t> counts = RecordCounts();

    // A row that is missing may be logged.
    const Testing::ExpectedLog log;
    Start();
    Login("farmer");
    ASSERT_TRUE(IsOpen(UIType::UIHome) && IsOpen(UIType::UITopBar));
    EXPECT_TRUE(UnitComponentSystem::GetHero(Units(), 1));

    Visit("house", UIType::UIIncubator);
    Visit("clone", UIType::UIClone);
    Visit("upBtn", UIType::UIResearchCenter);
    Visit("manual", UIType::UITask);

    EnterBattleHelper::EnterPvPAsync(*ZoneScene()).Coroutine();
    RunFor(1000);
    EXPECT_TRUE(IsOpen(UIType::UITopBar));

    Start();
    Login("farmer");
    EXPECT_EQ(RecordCounts(), counts);
}

INSTANTIATE_TEST_SUITE_P(Unknown, StrangeSave, testing::ValuesIn(kOddities),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Kivo
