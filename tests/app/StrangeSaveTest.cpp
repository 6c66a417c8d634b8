/*
 * Plays the game from save records that hold unknown ids, strange numbers or no text, and checks
 * what the player can still do and what is kept. Each table row pairs a name with a function that
 * spoils a live record or the stored one, and a parameterised test runs once for each row. The
 * spoiling comes first, then a snapshot, then the clicks or the new start, so that a comparison
 * shows what the game changed and not what the row did.
 */
#include "app/EnterBattle.h"
#include "app/ScreenTest.h"
#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/player/Heroes.h"
#include "game/player/Incubators.h"
#include "support/OtherProgram.h"
#include "ui/chicken/info/UIChickenInfo.h"

namespace Kivo {
namespace {

// Serves as an id, a level and a coordinate. The cases hold only while no table has a row with
// this number; adding one would make the odd records ordinary ones.
constexpr int kUnknown = 777'777;

/// What a save from a game with other tables, or an edited one, could hold.
struct Oddity {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and reach
    // everything through the player.
    void (*apply)(Infos::Player& player);
    bool logsAMissingRow = true;  ///< Else nothing may be logged as an error.
};

// The hero under key 2 must exist before a row runs, since at() throws for a key that is absent;
// the test adds a hero first for this reason.
Infos::Hero& Stranger(Infos::Player& player) {
    return *player.Heros.at(2);
}

// Adds an egg under the next free id and fills it in, so that a row can spoil one field and leave
// the others ordinary. AutoNo is raised before it is used, which keeps the new key apart from ids
// given out earlier. Hero 2 lends its parts and has to exist.
Infos::Egg& StrangeEgg(Infos::Player& player) {
    Infos::Egg& egg = *Infos::FindOrAdd(player.Eggs, ++player.AutoNo);
    egg.ConfigId = 1;
    egg.Parents = {1};
    egg.Parts = Stranger(player).Parts;
    return egg;
}

// A row that ends in false claims more than the others: the game must cope without logging an
// error. The rows that touch an incubator egg, hero 2 or the goods count on records that the test
// or a new player already has.
const Oddity kOddities[] = {
    {"Part", [](Infos::Player& player) { Stranger(player).Parts.at(1).Id = kUnknown; }},
    {"NoParts", [](Infos::Player& player) { Stranger(player).Parts.clear(); }},
    {"Skeleton", [](Infos::Player& player) { Stranger(player).Type = kUnknown; }},
    {"Skill", [](Infos::Player& player) { Stranger(player).Skills[kUnknown].Id = kUnknown; }},
    {"Egg", [](Infos::Player& player) { StrangeEgg(player).ConfigId = kUnknown; }, false},
    {"Coop", [](Infos::Player& player) { StrangeEgg(player).CoopPoint = kUnknown; }},
    {"IncubatorEgg", [](Infos::Player& player) { player.IncubatorEggs.begin()->second->ConfigId = kUnknown; }, false},
    {"PartSlot",
     [](Infos::Player& player) {
         // The part itself is the ordinary one from slot 1, so only the slot numbers -3, 0 and 7
         // are odd.
         Infos::PartMap& parts = Stranger(player).Parts;
         for (const int slot : {-3, 0, 7}) {
             parts[slot] = parts.at(1);
         }
     },
     false},
    {"NegativeGoods",
     [](Infos::Player& player) {
         // Both goods must already be in the player's dictionary, since at() does not add them.
         for (const int id : {ResouceIDs::GOLD, ResouceIDs::YUANBAO}) {
             player.GoodsDic.at(id)->num = -500;
         }
     },
     false},
    {"Collection", [](Infos::Player& player) { Infos::FindOrAdd(player.Collections, kUnknown)->GetCount = 3; }},
    {"MainLineLevel", [](Infos::Player& player) { player.MainLine.levelId = kUnknown; }},
    {"PlayerLevel", [](Infos::Player& player) { player.Level = kUnknown; }},
    {"Cell", [](Infos::Player& player) { Infos::FindOrAdd(player.Team.heros, 2)->Pos = {kUnknown, -kUnknown}; }},
    {"TeamMember", [](Infos::Player& player) { Infos::FindOrAdd(player.Team.heros, kUnknown); }},
};

struct StrangeSave : ScreenTest, testing::WithParamInterface<Oddity> {
    // Only sizes are compared, so this shows records that were dropped or added, not fields that
    // changed.
    static std::vector<size_t> RecordCounts() {
        const Infos::Player& player = *Player()->Player;
        return {player.Heros.size(), player.Eggs.size(), player.IncubatorEggs.size(), player.Collections.size()};
    }

    /// The screen that a dock button opens must close again by its back button.
    void Visit(std::string_view dockKey, std::string_view screen) {
        // The pauses let the screen open before its button is looked up, and close before the
        // check.
        Click(Widget(UIType::UIHome, dockKey));
        RunFor(300);
        Click(Widget(screen)->FindDescendant("returnBtn"));
        RunFor(100);
        EXPECT_FALSE(IsOpen(screen)) << screen;
    }
};

// Walks through the farm, its screens and a PvP battle with the spoilt save, then starts once more
// to see that no record was lost on the way.
TEST_P(StrangeSave, StillReachesAUsableFarmAndKeepsItsRecords) {
    // These two additions give the rows hero 2 and an incubator egg to spoil; without them at(2)
    // would throw and begin() would point at nothing.
    PlayerComponentSystem::AddHero(*Player(), 101, 102, 103, 104);
    PlayerComponentSystem::AddIncubatorEgg(*Player(), 1);
    GetParam().apply(*Player()->Player);
    // Counted after the row has run, because some rows add an egg or a collection entry
    // themselves.
    const std::vector<size_t> counts = RecordCounts();

    // A row that is missing may be logged.
    const Testing::ExpectedLog log;
    // A new start and login make the game take up the changed record as a save, instead of playing
    // on with the one in memory.
    Start();
    Login("farmer");
    ASSERT_TRUE(IsOpen(UIType::UIHome) && IsOpen(UIType::UITopBar));
    // No row touches hero 1, so it must stand on the farm whatever becomes of hero 2.
    EXPECT_TRUE(UnitComponentSystem::GetHero(Units(), 1));

    Visit("house", UIType::UIIncubator);
    Visit("clone", UIType::UIClone);
    Visit("upBtn", UIType::UIResearchCenter);
    Visit("manual", UIType::UITask);
    // This screen is opened by code for the spoilt hero itself, so it is closed by code as well.
    UIChickenInfoHelper::Create(CurrentScene(), Stranger(*Player()->Player).Id).Coroutine();
    RunFor(300);
    UIHelper::Remove(CurrentScene(), UIType::UIChickenInfo);

    EnterBattleHelper::EnterPvPAsync(*ZoneScene()).Coroutine();
    RunFor(1000);
    EXPECT_TRUE(IsOpen(UIType::UITopBar));

    // The second round shows that playing with the odd record and saving it did not drop anything.
    Start();
    Login("farmer");
    EXPECT_EQ(RecordCounts(), counts);
    // The log has been listening since before the first login, so this covers both starts, the
    // screens and the battle.
    if (!GetParam().logsAMissingRow) {
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Unknown, StrangeSave, testing::ValuesIn(kOddities),
                         [](const auto& info) { return info.param.name; });

/// An incubator egg that cannot hatch.
struct Unhatchable {
    const char* name;
    void (*apply)(Infos::Player& player);
    int tip = 0;  ///< What each button tells the player, if anything.
};

// In the second row the egg is ordinary, but ids come from counting AutoNo up, and INT_MAX has no
// next value; the player is told so. The first row leaves tip at 0, which demands that no tip
// appears.
const Unhatchable kUnhatchable[] = {
    {"OfAnUnknownKind", [](Infos::Player& player) { player.IncubatorEggs.begin()->second->ConfigId = kUnknown; }},
    {"WithNoIdLeftForItsChicken", [](Infos::Player& player) { player.AutoNo = INT_MAX; }, LanguageID::NoIdsLeft},
};

struct IncubatorEgg : ScreenTest, testing::WithParamInterface<Unhatchable> {
    // Gives an empty text for a tip of 0, as ShownTip does when no tip is open. One comparison
    // thus covers both "this tip" and "no tip".
    std::string Told() const { return GetParam().tip != 0 ? Language::GetString(GetParam().tip) : std::string(); }
    static std::string ShownTip() { return IsOpen(UIType::UITips) ? Tip() : std::string(); }
};

TEST_P(IncubatorEgg, StaysInItsSlotAndIsSoldNothing) {
    // The first configured kind is a valid one, so the egg is ordinary until the row spoils it.
    PlayerComponentSystem::AddIncubatorEgg(*Player(), EggConfigUtility::GetConfigs().begin()->Id);
    Infos::Player& player = *Player()->Player;
    GetParam().apply(player);
    // Puts a known sum in the player's hands, so that a button that charged for nothing would show
    // up in the snapshot.
    SetGoods(ResouceIDs::YUANBAO, 10'000);
    // Reads the player afresh at each call, so equal tuples mean that the egg, the slot's ad and
    // speed-up state, the hero count and the money are all unchanged.
    const auto held = [&] {
        const Infos::IncubatorSlot& slot = *player.IncubatorSlots.at(1);
        return std::tuple(slot.EggID, slot.AdTimes, slot.Speeded, player.IncubatorEggs.size(), player.Heros.size(),
                          PlayerComponentSystem::GetGoods(*Player(), ResouceIDs::YUANBAO));
    };
    const auto before = held();
    const Testing::ExpectedLog log;
    Click(Widget(UIType::UIHome, "house"));
    RunFor(300);
    Click(Widget(UIType::UIIncubator, "up", "completenowBtn"));
    // The question that leads to a purchase must not even be asked.
    ASSERT_FALSE(IsOpen(UIType::UICommonPopUpTips));
    EXPECT_EQ(ShownTip(), Told());
    RunFor(1600);

    // Past the hour that an egg of an unknown kind is given, it looks ripe, and still stays.
    Engine::Time::ShiftDeviceClock(2 * 3600 * 1000);
    // The clock has jumped 2 * 3600 * 1000 = 7,200,000 ms, two hours; the screen gets a moment to
    // notice before its other button is clicked.
    RunFor(1100);
    Click(Widget(UIType::UIIncubator, "up", "finishedBtn"));
    EXPECT_EQ(ShownTip(), Told());
    RunFor(300);
    EXPECT_FALSE(IsOpen(UIType::UIHatchSuc));
    EXPECT_EQ(held(), before);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Unhatchable, IncubatorEgg, testing::ValuesIn(kUnhatchable),
                         [](const auto& info) { return info.param.name; });

/// A record that another program stored as no text at all.
struct Textless {
    const char* name;
    void (*store)(const std::filesystem::path& file);
};

// The number goes through Prefs and needs no path; the null is written to the database file
// directly.
const Textless kTextless[] = {
    {"Number", [](const std::filesystem::path&) { Engine::Prefs::SetInt("farmer", 5); }},
    {"Null", [](const std::filesystem::path& file) { Testing::StoreNull(file, "farmer"); }},
};

struct TextlessSave : GameTest, testing::WithParamInterface<Textless> {};

TEST_P(TextlessSave, IsKeptAndTheLoginIsRefusedAsForAnUnreadableOne) {
    Start();
    GetParam().store(data.path / "prefs.db");
    // Puts the stored number on disk before the next start reads the file.
    Engine::Prefs::Flush();
    Start();
    {
        // The scope ends the expectation right after the login, so exactly one error belongs to
        // the refusal.
        Testing::ExpectedLog log;
        Login("farmer");
        EXPECT_EQ(log.errors.size(), 1);
    }
    ASSERT_TRUE(IsAtLogin());
    EXPECT_EQ(ZoneTip(), Language::GetString(LanguageID::SaveUnreadable));

    Quit();
    // A bare engine on the same data folder reads the record without the game. The key is still
    // there, yet asking for text yields the fallback "none", so the login has not replaced the
    // value with a new save.
    const Engine::Runtime next({.data = data.path});
    EXPECT_TRUE(Engine::Prefs::HasKey("farmer"));
    EXPECT_EQ(Engine::Prefs::GetString("farmer", "none"), "none");
}

INSTANTIATE_TEST_SUITE_P(Records, TextlessSave, testing::ValuesIn(kTextless),
                         [](const auto& info) { return info.param.name; });

using EmptySave = GameTest;

TEST_F(EmptySave, IsANewPlayerWhoReachesTheFarm) {
    Start();
    Engine::Prefs::SetString("farmer", "");
    // Starting again makes the login meet the stored record; a new player then owns a single hero.
    Start();
    Login("farmer");
    ASSERT_FALSE(IsAtLogin());
    EXPECT_EQ(Player()->Player->Heros.size(), 1);
}

}  // namespace
}  // namespace Kivo
