#include "app/ScreenTest.h"
#include "config/Language.h"
#include "engine/storage/Prefs.h"
#include "game/player/save/SaveText.h"
#include "support/StoreReader.h"

namespace Kivo {
namespace {

using namespace std::chrono_literals;

struct FailingStore : ScreenTest {
    std::filesystem::path File() const { return data.path / "prefs.db"; }

    /// The gold in the store, read as the next start of the game reads it.
    int StoredGold() {
        Quit();
        const Engine::Runtime next({.data = data.path});
        return SaveText::Read(Engine::Prefs::GetString("farmer"))->GoodsDic.at(ResouceIDs::GOLD)->num;
    }
};

TEST_F(FailingStore, TheProgressOfTheLastMomentsReachesAStoreHeldAcrossTheQuitOnceItLetsGo) {
    const int gold = PlayerComponentSystem::GetGoods(*Player(), ResouceIDs::GOLD);
    Testing::ExpectedLog log;
    {
        // The fee of a breeding, then the quit, while another program reads the file for longer than a save waits.
        const Testing::StoreReader reader(File(), 1500ms);
        ASSERT_TRUE(PlayerComponentSystem::DelGoods(*Player(), ResouceIDs::GOLD, 20));
        PlayerComponentSystem::CheckUpdate(*Player());
        RunFor(100);
        Quit();
    }
    EXPECT_THAT(log.errors, testing::Each(testing::HasSubstr("database is locked")));
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("the last progress was saved")));
    EXPECT_EQ(StoredGold(), gold - 20);
}

TEST_F(FailingStore, SavesThatKeepFailingAreToldOnceWithATipAndTriedUntilTheyWork) {
    const std::filesystem::path obstacle = data.path / "prefs.db-journal";
    std::filesystem::create_directory(obstacle);
    Testing::ExpectedLog log;
    PlayerComponentSystem::AddGoods(*Player(), ResouceIDs::GOLD, 7);
    PlayerComponentSystem::CheckUpdate(*Player());

    // The first write and two tries, five seconds apart.
    RunFor(10'500);
    EXPECT_EQ(ZoneTip(), Language::GetString(LanguageID::SavesFailing));
    RunFor(2000);
    for (int second = 0; second < 20; ++second) {
        RunFor(1000);
        EXPECT_FALSE(ZoneTip()) << second;
    }

    std::filesystem::remove(obstacle);
    const int gold = PlayerComponentSystem::GetGoods(*Player(), ResouceIDs::GOLD);
    RunFor(5500);
    EXPECT_EQ(Player()->failedWrites, 0);
    EXPECT_THAT(log.errors, testing::Each(testing::HasSubstr("prefs.db")));
    EXPECT_EQ(StoredGold(), gold);
}

}  // namespace
}  // namespace Kivo
