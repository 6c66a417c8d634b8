/*
 * Checks when a player record is written to the preference store, and which events a commit sends.
 * The saving tests change the logged-in player, move the clock with Skip and let Tick do the timed
 * work, then compare the string stored under the account with Text(), which stands for the record
 * as it is now. The Commit tests look at the events behind CheckUpdate instead; TakeEvents hands
 * these over and empties the list, so a second call shows just what came later.
 */
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsFile.h"
#include "game/player/Goods.h"
#include "game/player/PlayerTest.h"
#include "game/player/Progress.h"

namespace Kivo {
namespace {

using namespace PlayerComponentSystem;
using Engine::Prefs::GetString;
using Engine::Prefs::SetString;
using testing::ElementsAre;
using Saving = PlayerTest;
using Commit = PlayerTest;

TEST_F(Saving, ANewPlayerStartsWithOneChickenAndComesBackUnchanged) {
    EXPECT_EQ(PlayerComponentUtility::GetPlayerComponent(*scene), player);
    EXPECT_EQ(PlayerComponentUtility::GetPlayerComponent(*zoneScene), player);
    EXPECT_EQ(HeroUtility::GetPartIDs(record->Heros.at(1)->Parts), (HeroUtility::SlotIds{11, 12, 13, 34}));
    EXPECT_EQ(std::tuple(record->Level, record->AutoNo, record->MainLine.levelId), std::tuple(1, 1, 1));
    EXPECT_EQ(GetGoods(*player, ResouceIDs::GOLD), 100);
    EXPECT_EQ(GetString("ann"), "");

    SetSetting(*player, SettingIDs::HouseTab, 2);
    EXPECT_TRUE(CompleteGuide(*player, GuideIDs::FirstFullMatch));
    const std::string before = Text();
    // No Tick runs between the changes and the login, so LogIn itself has to get the old record
    // stored before loading it again. After 50 s, a time that loading renewed in the record would
    // show up as a different text.
    Skip(50);
    LogIn();
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(GetSetting(*player, SettingIDs::HouseTab), 2);
    EXPECT_FALSE(CompleteGuide(*player, GuideIDs::FirstFullMatch));
}

TEST_F(Saving, HappensAfterACommitAndEveryTwoMinutes) {
    // 119 s is just short of the two minutes; the 2 s below make it 121.
    Skip(119);
    Tick();
    EXPECT_EQ(GetString("ann"), "");
    Skip(2);
    Tick();
    EXPECT_EQ(GetString("ann"), Text());

    // A change without a commit does not bring the write forward, so the store still has the old
    // text after this Tick. CheckUpdate makes the write due at the Tick after it.
    AddGoods(*player, ResouceIDs::GOLD, 1);
    Tick();
    EXPECT_NE(GetString("ann"), Text());
    CheckUpdate(*player);
    Tick();
    EXPECT_EQ(GetString("ann"), Text());
}

TEST_F(Saving, AClockSetBackDelaysTheNextWriteAndOneSetAheadBringsItOn) {
    // -600 + 700 leaves the clock 100 s past the start, which is too early even though it moved
    // 700 s since the last Tick. Another 21 s make it 121. The due time therefore stays put when
    // the clock jumps back.
    Skip(-600);
    Tick();
    Skip(700);
    Tick();
    EXPECT_EQ(GetString("ann"), "");
    Skip(21);
    Tick();
    EXPECT_EQ(GetString("ann"), Text());
}

TEST_F(Saving, AFailingWriteKeepsThePreviousSaveIsTriedAgainSoonAndIsToldOnce) {
    const Testing::TemporaryFolder folder;
    Engine::Prefs::Open(folder.path);
    EXPECT_TRUE(SaveData(*player));
    const std::string previous = Text();
    // Makes the current text differ from the saved one, so that the check of the file can tell the
    // old save from a new one.
    AddGoods(*player, ResouceIDs::GOLD, 1);
    TakeEvents();

    // The store cannot write while a folder has the name of its journal.
    const std::filesystem::path obstacle = folder.path / "prefs.db-journal";
    std::filesystem::create_directory(obstacle);
    Testing::ExpectedLog log;
    // Three commits give one error: after the first failure, further commits wait for the retry
    // time instead of trying again at the next Tick.
    for (int commit = 0; commit < 3; ++commit) {
        CheckUpdate(*player);
        Tick();
    }
    EXPECT_EQ(log.errors.size(), 1u);
    // Looks at the file itself through a copy, in a folder without the obstacle, instead of asking
    // the store that is open.
    const Testing::TemporaryFolder copy;
    std::filesystem::copy_file(folder.path / "prefs.db", copy.path / "prefs.db");
    EXPECT_EQ(std::get<std::string>(Engine::PrefsFile(copy.path).ReadAll().at("ann")), previous);

    // It is said once, at the third failure in a row, and the tries go on.
    TakeEvents();
    // 6 s are enough for another try. The failure above was the first, so retry 0 is the second
    // and retry 1 the third, which sends the event. 1 + 4 failures give the 5 errors and
    // failedWrites of 5.
    for (int retry = 0; retry < 4; ++retry) {
        Skip(6);
        Tick();
        EXPECT_THAT(TakeEvents(), testing::SizeIs(retry == 1 ? 1 : 0)) << retry;
    }
    EXPECT_EQ(log.errors.size(), 5u);
    EXPECT_EQ(player->failedWrites, 5);

    std::filesystem::remove(obstacle);
    Skip(6);
    Tick();
    EXPECT_EQ(player->failedWrites, 0);
    // Opens the folder anew so that the comparison is with what the successful retry left on disk.
    Engine::Prefs::Open(folder.path);
    EXPECT_EQ(GetString("ann"), Text());
    Engine::Prefs::Close();
}

TEST_F(Saving, ARecordThatDidNotLoadIsNeverWritten) {
    const Testing::ExpectedLog log;
    // Two kinds of stored value that must be refused: JSON that breaks off in the middle, and an
    // int where a record is a string.
    SetString("bob", R"({"Level":9,"Heros":)");
    Engine::Prefs::SetInt("carl", 5);

    for (const std::string account : {"bob", "carl", "newcomer"}) {
        // Only a new player cannot be made: the stored records must be refused for what they hold.
        if (account == "newcomer") {
            Parameters().InitHeroID.pop_back();
        }
        const std::string stored = GetString(account);
        LogIn(account);
        EXPECT_FALSE(player->isLoaded) << account;
        CheckUpdate(*player);
        // Past the two minutes, so a write would be due both by time and by the commit above.
        // Dispose follows because leaving must not write either.
        Skip(200);
        Tick();
        player->Dispose();
        EXPECT_EQ(GetString(account), stored);
    }
    EXPECT_EQ(Engine::Prefs::GetInt("carl"), 5);
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST_F(Saving, AnEmptyRecordIsANewPlayer) {
    SetString("dora", "");
    LogIn("dora");
    EXPECT_TRUE(player->isLoaded);
    EXPECT_EQ(std::pair(record->Heros.size(), GetGoods(*player, ResouceIDs::GOLD)), std::pair(size_t{1}, 100));
    SaveData(*player);
    EXPECT_EQ(GetString("dora"), Text());
}

TEST_F(Saving, ARecordGoesBackUnderTheLoginName) {
    // The name in the record disagrees with the login. The login decides the key, so nothing
    // appears under "eve".
    SetString("bob", R"({"Account":"eve","Exp":7})");
    LogIn("bob");
    SaveData(*player);
    EXPECT_EQ(GetString("eve"), "");
    EXPECT_EQ(GetString("bob"), Text());
}

TEST_F(Commit, ALevelGainIsAnnouncedAloneAndSpendingTwice) {
    AddGoods(*player, ResouceIDs::GOLD, 30);
    AddExp(*player, 12);
    DelGoods(*player, ResouceIDs::GOLD, 30);
    player->updateFlag.Hero = true;
    CheckUpdate(*player);
    // The spending is told by itself as -30, and the level gain holds back the other changes for a
    // later commit. There gold appears again with its net change, 30 - 30 = 0, next to the 12
    // experience and the one level.
    EXPECT_THAT(TakeEvents(), ElementsAre("goods 2 -30", "level 2"));

    CheckUpdate(*player);
    CheckUpdate(*player);
    EXPECT_THAT(TakeEvents(), ElementsAre("goods 0 +0", "goods 2 +0", "goods 4 +12", "goods 1 +1"));
}

TEST_F(Commit, AHandlerMayQueueAndCommitAgain) {
    AddExp(*player, 10);
    // The exchange sets gifts to 0 before the nested commit runs, so the first event adds 1 gold
    // and later ones add 0. Without that, each event would queue another and the commits would
    // never end.
    int gifts = 1;
    onEvent = [&] {
        AddGoods(*player, ResouceIDs::GOLD, std::exchange(gifts, 0));
        CheckUpdate(*player);
    };
    CheckUpdate(*player);
    EXPECT_THAT(TakeEvents(), ElementsAre("level 2", "goods 4 +10", "goods 1 +1", "goods 2 +1"));
}

}  // namespace
}  // namespace Kivo
