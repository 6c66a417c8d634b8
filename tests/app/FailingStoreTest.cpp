#include "app/ScreenTest.h"
#include "config/Language.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "game/player/save/SaveText.h"
#include "support/OtherProgram.h"

namespace Kivo {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Another program beside the game, which lets go of the store once the game has waited `letGoAfter` for it. It
/// comes before the game, whose store must open with the waits counted.
struct OtherProgramBeside {
    std::optional<Testing::OtherProgram> other;
    std::chrono::milliseconds letGoAfter = 1s;
    Testing::StoreWaits waits{[this](std::chrono::milliseconds total) {
        if (total >= letGoAfter) {
            other.reset();
        }
    }};
};

struct FailingStore : OtherProgramBeside, ScreenTest {
    std::filesystem::path File() const { return data.path / "prefs.db"; }

    /// The gold in the store, read as the next start of the game reads it.
    int StoredGold() {
        Quit();
        const Engine::Runtime next({.data = data.path});
        return SaveText::Read(Engine::Prefs::GetString("farmer"))->GoodsDic.at(ResouceIDs::GOLD)->num;
    }
};

TEST_F(FailingStore, ABusyStoreHoldsUpNoTickAndTheLastProgressReachesItOnceItLetsGoAtTheQuit) {
    const int gold = PlayerComponentSystem::GetGoods(*Player(), ResouceIDs::GOLD);
    Testing::ExpectedLog log;

    // The fee of a breeding, then a quarter of a minute of play and the quit, while another program reads the file.
    other.emplace(File(), Testing::OtherProgram::Hold::Reads);
    ASSERT_TRUE(PlayerComponentSystem::DelGoods(*Player(), ResouceIDs::GOLD, 20));
    PlayerComponentSystem::CheckUpdate(*Player());
    RunFor(15'500);
    EXPECT_EQ(Player()->failedWrites, 4);
    EXPECT_EQ(waits.Total(), 0ms);
    Quit();

    EXPECT_GE(waits.Total(), 1s);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings, Contains(HasSubstr("the last progress was saved at try")));
    EXPECT_EQ(Engine::Application::ExitCode(), 0);
    EXPECT_EQ(StoredGold(), gold - 20);
}

TEST_F(FailingStore, SavesThatKeepFailingAreToldWithATipOnceUntilOneWorksAndTriedUntilTheyDo) {
    const std::filesystem::path obstacle = data.path / "prefs.db-journal";
    Testing::ExpectedLog log;
    for (const int spell : {1, 2}) {
        std::filesystem::create_directory(obstacle);
        PlayerComponentSystem::AddGoods(*Player(), ResouceIDs::GOLD, 7);
        PlayerComponentSystem::CheckUpdate(*Player());

        // The first write and two tries, five seconds apart.
        RunFor(10'500);
        EXPECT_EQ(ZoneTip(), Language::GetString(LanguageID::SavesFailing)) << spell;
        RunFor(2000);
        for (int second = 0; second < 20; ++second) {
            RunFor(1000);
            EXPECT_FALSE(ZoneTip()) << spell << " " << second;
        }

        std::filesystem::remove(obstacle);
        RunFor(5500);
        EXPECT_EQ(Player()->failedWrites, 0) << spell;
    }
    EXPECT_THAT(log.errors, testing::AllOf(testing::SizeIs(testing::Gt(6)), testing::Each(HasSubstr("prefs.db"))));
    const int gold = PlayerComponentSystem::GetGoods(*Player(), ResouceIDs::GOLD);
    EXPECT_EQ(StoredGold(), gold);
}

}  // namespace
}  // namespace Kivo
