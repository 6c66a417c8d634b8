#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsFile.h"
#include "support/EngineTest.h"
#include "support/StoreReader.h"

namespace Engine {
namespace {

using testing::HasSubstr;

struct Store : testing::Test {
    ~Store() override { Prefs::Close(); }

    static void ExpectRefusal(const std::function<void()>& open, const std::string& reason) {
        EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }

    Testing::TemporaryFolder folder;
};

TEST_F(Store, ValuesKeepTheirKindAcrossARestart) {
    {
        const Runtime runtime({.data = folder.path});
        Prefs::SetString("100", "007");
        Prefs::SetString("'; DROP TABLE prefs; --", std::string("鸡\0蛋", 7));
        Prefs::SetInt("mute", 1);
        Prefs::SetFloat("volume", 1);
        Prefs::SetInt("gone", 1);
        Prefs::Flush();
        Prefs::DeleteKey("gone");
    }
    Testing::StoreNull(folder.path / "prefs.db", "null");
    const Runtime runtime({.data = folder.path});
    EXPECT_EQ(Prefs::GetString("100"), "007");
    EXPECT_EQ(Prefs::GetString("'; DROP TABLE prefs; --"), std::string("鸡\0蛋", 7));
    EXPECT_EQ(Prefs::GetInt("mute"), 1);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    EXPECT_EQ(Prefs::GetInt("100", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_TRUE(Prefs::HasKey("null"));
    EXPECT_EQ(Prefs::GetString("null", "none"), "none");
}

TEST_F(Store, AFolderThatCannotBeUsedIsRefusedAndLeftAlone) {
    {
        const PrefsFile firstCopy(folder.path);
        ExpectRefusal([&] { Prefs::Open(folder.path); }, "another copy");
    }
    ExpectRefusal([&] { Prefs::Open(folder.path / "prefs.db" / "below a file"); }, "cannot write");

    const std::string damaged(5000, 'x');
    std::ofstream(folder.path / "prefs.db") << damaged;
    ExpectRefusal([&] { Prefs::Open(folder.path); }, "prefs.db");
    std::string after;
    std::ifstream(folder.path / "prefs.db") >> after;
    EXPECT_EQ(after, damaged);
}

TEST_F(Store, ASecondCopyStaysOutWhateverIsRemovedBesideTheSave) {
    const Runtime runtime({.data = folder.path});
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        if (entry.path().filename() != "prefs.db") {
            std::filesystem::remove_all(entry.path());
        }
    }
    ExpectRefusal([&] { const PrefsFile secondCopy(folder.path); }, "another copy");

    Prefs::SetString("save", "first copy's");
    EXPECT_TRUE(Prefs::Flush());
}

TEST_F(Store, AWriteWaitsAMomentForAnotherProgramThatReadsTheFileAndTheLastWriteWaitsLonger) {
    using namespace std::chrono_literals;
    Prefs::Open(folder.path);
    Prefs::SetString("save", "first");
    {
        const Testing::StoreReader glance(folder.path / "prefs.db", 20ms);
        EXPECT_TRUE(Prefs::Flush());
    }

    Testing::ExpectedLog log;
    Prefs::SetString("save", "last");
    {
        const Testing::StoreReader longLook(folder.path / "prefs.db", 1500ms);
        EXPECT_FALSE(Prefs::Flush());
        Prefs::Close();
    }
    EXPECT_EQ(log.errors.size(), 1);
    EXPECT_EQ(PrefsFile(folder.path).ReadAll().at("save"), PrefValue("last"));
}

TEST_F(Store, WhatCannotBeWrittenAtTheEndIsLoggedWithTheFile) {
    Prefs::Open(folder.path);
    std::filesystem::create_directory(folder.path / "prefs.db-journal");
    Prefs::SetString("save", "lost");
    Testing::ExpectedLog log;
    Prefs::Close();
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::AllOf(HasSubstr("the last progress could not be saved"),
                                                                HasSubstr((folder.path / "prefs.db").string()))));
}

TEST_F(Store, AFullDiskKeepsTheOldContentsAndTheNextFlushTriesAgain) {
    Prefs::Open(folder.path);
    Prefs::SetString("save", "old");
    ASSERT_TRUE(Prefs::Flush());

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit full{.rlim_cur = 64'000, .rlim_max = normal.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string large(500'000, 'n');
    {
        Testing::ExpectedLog log;
        Prefs::SetString("save", large);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool flushed = Prefs::Flush();
        setrlimit(RLIMIT_FSIZE, &normal);
        EXPECT_FALSE(flushed);
        EXPECT_EQ(log.errors.size(), 1);
    }

    const Testing::TemporaryFolder copy;
    std::filesystem::copy(folder.path, copy.path);
    EXPECT_EQ(PrefsFile(copy.path).ReadAll().at("save"), PrefValue("old"));

    EXPECT_TRUE(Prefs::Flush());
    Prefs::Open(folder.path);
    EXPECT_EQ(Prefs::GetString("save"), large);
}

}  // namespace
}  // namespace Engine
