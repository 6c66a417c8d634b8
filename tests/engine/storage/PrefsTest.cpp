/*
 * Checks how preferences survive restarts, damaged files, rival programs, full disks and files
 * removed under a running game. Prefs is the global store the game talks to: setters change
 * values, Flush tries to write them, and Close makes the last attempt. PrefsFile opens the same
 * file directly, and here it plays the second copy of the game or reads back what was really
 * stored. Each test works in a temporary folder of its own, and problems are observed through
 * exceptions at opening and through log entries and return values later.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsFile.h"
#include "support/AnotherUser.h"
#include "support/EngineTest.h"
#include "support/OtherProgram.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What lies at `path`: a file's bytes, or where a link leads.
std::string Contents(const std::filesystem::path& path) {
    // Links are looked at first because a stream would follow them; a link to itself could not be
    // opened and would read as empty text.
    if (std::filesystem::is_symlink(path)) {
        return "a link to " + std::filesystem::read_symlink(path).string();
    }
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct Store : testing::Test {
    // The body runs before the members are destroyed, so the store is closed while its folder
    // still exists.
    ~Store() override { Prefs::Close(); }

    static void ExpectRefusal(const std::function<void()>& open, const std::string& reason) {
        EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }

    std::filesystem::path File() const { return folder.path / "prefs.db"; }

    Testing::TemporaryFolder folder;
};

TEST_F(Store, ValuesKeepTheirKindAcrossARestart) {
    {
        const Runtime runtime({.data = folder.path});
        // Digits in a string must stay a string: as a number, "007" would come back as 7.
        Prefs::SetString("100", "007");
        // The length is given because the text holds a zero byte: 3 + 1 + 3 bytes in UTF-8. The
        // key is SQL that would drop the table if it were ever run as part of a statement.
        Prefs::SetString("'; DROP TABLE prefs; --", std::string("鸡\0蛋", 7));
        Prefs::SetInt("mute", 1);
        Prefs::SetFloat("volume", 1);
        Prefs::SetInt("gone", 1);
        // Puts "gone" into the file first, so that the deletion has to reach a stored value and
        // not merely a pending one.
        Prefs::Flush();
        Prefs::DeleteKey("gone");
    }
    Testing::StoreNull(folder.path / "prefs.db", "null");
    const Runtime runtime({.data = folder.path});
    EXPECT_EQ(Prefs::GetString("100"), "007");
    EXPECT_EQ(Prefs::GetString("'; DROP TABLE prefs; --"), std::string("鸡\0蛋", 7));
    EXPECT_EQ(Prefs::GetInt("mute"), 1);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    // A value of another kind is not converted; the caller gets its default.
    EXPECT_EQ(Prefs::GetInt("100", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    // A stored null counts as present, yet reading it yields the default.
    EXPECT_TRUE(Prefs::HasKey("null"));
    EXPECT_EQ(Prefs::GetString("null", "none"), "none");
}

TEST_F(Store, AFolderThatCannotBeUsedIsRefusedAndLeftAlone) {
    {
        // Held open until the block ends, which keeps the folder taken while Prefs tries to open
        // it.
        const PrefsFile firstCopy(folder.path);
        ExpectRefusal([&] { Prefs::Open(folder.path); }, "another copy");
    }
    ExpectRefusal([&] { Prefs::Open(folder.path / "prefs.db" / "below a file"); }, "cannot write");
}

TEST_F(Store, ARefusalSaysWhatIsWrongWithTheFileOrTheFolderAndLeavesItAsItWas) {
    // One way to spoil a save: make builds it at the given path, and blames picks which of two
    // message openings is expected before the reason.
    struct Row {
        std::string name;
        std::function<void(const std::filesystem::path& file)> make;
        std::string blames;  ///< "file" or "folder".
        std::string reason;
    };
    const auto writeText = [](const std::filesystem::path& file) { std::ofstream(file) << std::string(5000, 'x'); };
    const auto cutShort = [](const std::filesystem::path& file) {
        {
            // The inner block closes the file before it is cut, so nothing is written to it
            // afterwards. The value of 20,000 bytes makes the file much longer than the 3,000
            // bytes that are kept.
            PrefsFile whole(file.parent_path());
            whole.Write({{"save", std::string(20'000, 's')}}, {"save"}, {});
        }
        std::filesystem::resize_file(file, 3000);
    };
    const auto linkToItself = [](const std::filesystem::path& file) {
        // The target is the bare file name, which is resolved inside the link's own folder and so
        // leads back to the link.
        std::filesystem::create_symlink(file.filename(), file);
    };
    const auto closeTheFolder = [](const std::filesystem::path& file) {
        // The temporary is gone at the end of this statement, so the save is complete before the
        // folder loses its write permission.
        PrefsFile(file.parent_path()).Write({{"save", "old"}}, {"save"}, {});
        std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
    };
    const std::vector<Row> rows{
        {"a text", writeText, "file", "it is not a save file; move it away"},
        {"a save cut short", cutShort, "file", "it is damaged; move it away"},
        {"a link to itself", linkToItself, "file", "Too many levels of symbolic links"},
        {"a folder that cannot be written", closeTheFolder, "folder", "Permission denied"},
    };

    // Root would write where the folder forbids it.
    Testing::AsAnotherUserThanRoot(folder.path, [&] {
        for (const Row& row : rows) {
            const std::filesystem::path place = folder.path / row.name;
            const std::filesystem::path file = place / "prefs.db";
            std::filesystem::create_directory(place);
            row.make(file);
            // Taken after the spoiling and before the attempt to open, so that the comparison
            // below shows any change made by the refusal.
            const std::string before = Contents(file);

            const std::string blamed = row.blames == "file" ? "cannot use the save file " + file.string()
                                                            : "cannot write to the data folder " + place.string();
            ExpectRefusal([&] { Prefs::Open(place); }, blamed + ": " + row.reason);
            EXPECT_EQ(Contents(file), before) << row.name;
            // Gives back the permission that one row takes away; without it the files in that
            // folder could not be deleted by this user.
            std::filesystem::permissions(place, std::filesystem::perms::owner_all);
        }
    });
}

TEST_F(Store, ASecondCopyStaysOutWhateverIsRemovedBesideTheSave) {
    const Runtime runtime({.data = folder.path});
    // Everything beside the save goes, so a lock that relied on a neighbouring file would be lost
    // here.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        if (entry.path().filename() != "prefs.db") {
            std::filesystem::remove_all(entry.path());
        }
    }
    ExpectRefusal([&] { const PrefsFile secondCopy(folder.path); }, "another copy");

    Prefs::SetString("save", "first copy's");
    EXPECT_TRUE(Prefs::Flush());
}

TEST_F(Store, AWriteInPlayDoesNotWaitForAnotherProgramButTheLastOneDoes) {
    // Declared before the waits because their callback resets it; being destroyed in reverse
    // order, the callback goes first.
    std::optional<Testing::OtherProgram> other;
    const Testing::StoreWaits waits([&](std::chrono::milliseconds total) {
        // Ends the other program's hold from within the waiting itself, once the waits add up to
        // one second.
        if (total >= 1s) {
            other.reset();
        }
    });
    Prefs::Open(folder.path);
    Testing::ExpectedLog log;

    // In play it tries once, and the next flush tries again.
    Prefs::SetString("save", "first");
    // A program that merely reads is already enough to make the flush fail.
    other.emplace(File(), Testing::OtherProgram::Hold::Reads);
    EXPECT_FALSE(Prefs::Flush());
    // A flush in play must not stall a frame, so it gives up without any wait.
    EXPECT_EQ(waits.Total(), 0ms);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("cannot use the save file " + File().string() +
                                                    ": another program is using it")));
    other.reset();
    // Nothing was set again in between: the failed flush kept "first" as still to be written.
    EXPECT_TRUE(Prefs::Flush());

    // At quit the flush is left to the last try, which waits until the other program lets go.
    Prefs::SetString("save", "last");
    other.emplace(File(), Testing::OtherProgram::Hold::Writes);
    Prefs::BeginQuit();
    // After BeginQuit this fails too, but adds no warning of its own; the list below holds one
    // from play and one from Close.
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_TRUE(Prefs::Close());
    EXPECT_GE(waits.Total(), 1s);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings,
                ElementsAre(HasSubstr("another program"), HasSubstr("the last progress was saved at try")));
    // Opening the file here also shows that Close has let go of the folder.
    EXPECT_EQ(PrefsFile(folder.path).ReadAll().at("save"), PrefValue("last"));
}

TEST_F(Store, AFileHeldAtStartIsWaitedForAWhileAndThenNamed) {
    Prefs::Open(folder.path);
    Prefs::SetString("save", "kept");
    Prefs::Close();

    // Takes hold before Prefs opens, so that the opening itself has to wait.
    std::optional<Testing::OtherProgram> other(std::in_place, File(), Testing::OtherProgram::Hold::Writes);
    {
        const Testing::StoreWaits waits([&](std::chrono::milliseconds total) {
            if (total >= 2s) {
                other.reset();
            }
        });
        Prefs::Open(folder.path);
        EXPECT_EQ(Prefs::GetString("save"), "kept");
        Prefs::Close();
    }

    // This time nobody lets go, so the opening runs out of patience, after at least four seconds
    // of waiting in all.
    other.emplace(File(), Testing::OtherProgram::Hold::Writes);
    const Testing::StoreWaits waits;
    ExpectRefusal([&] { Prefs::Open(folder.path); },
                  "cannot use the save file " + File().string() + ": another program is using it");
    EXPECT_GE(waits.Total(), 4s);
}

TEST_F(Store, WhatCannotBeWrittenAtTheEndIsLoggedWithTheFileAndEndsTheGameWithAFailure) {
    // Stands outside the block because the failure is logged while the Runtime is being destroyed.
    Testing::ExpectedLog log;
    {
        const Runtime runtime({.data = folder.path});
        // A folder under the journal's name keeps the journal file from being made, and the write
        // fails with it.
        std::filesystem::create_directory(folder.path / "prefs.db-journal");
        Prefs::SetString("save", "lost");
    }
    EXPECT_THAT(log.errors,
                ElementsAre(AllOf(HasSubstr("the last progress could not be saved"),
                                  HasSubstr("the save holds what it held before"), HasSubstr(File().string()))));
    EXPECT_EQ(Application::ExitCode(), 1);
}

TEST_F(Store, AFullDiskKeepsTheOldContentsAndTheNextFlushTriesAgain) {
    Prefs::Open(folder.path);
    Prefs::SetString("save", "old");
    ASSERT_TRUE(Prefs::Flush());

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // The soft limit on file size stands in for the full disk: 64,000 bytes leave room for the old
    // save but not for a value of 500,000. The hard limit is kept, so the soft one can be raised
    // again.
    const rlimit full{.rlim_cur = 64'000, .rlim_max = normal.rlim_max};
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // returns an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string large(500'000, 'n');
    {
        Testing::ExpectedLog log;
        Prefs::SetString("save", large);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool flushed = Prefs::Flush();
        // The limit applies to the whole process, so it is lifted before a check could write any
        // output.
        setrlimit(RLIMIT_FSIZE, &normal);
        EXPECT_FALSE(flushed);
        EXPECT_EQ(log.errors.size(), 1);
    }

    const Testing::TemporaryFolder copy;
    // The game still holds its own folder, so the state on disk is read from a copy, along with
    // whatever else the failed write left beside the save.
    std::filesystem::copy(folder.path, copy.path);
    EXPECT_EQ(PrefsFile(copy.path).ReadAll().at("save"), PrefValue("old"));

    // The large value was not set again; it was still waiting from the failed attempt.
    EXPECT_TRUE(Prefs::Flush());
    Prefs::Open(folder.path);
    EXPECT_EQ(Prefs::GetString("save"), large);
}

TEST_F(Store, ASaveRemovedMovedOrReplacedDuringPlayIsMadeAgainWithEveryValueAndItsLock) {
    Testing::AsAnotherUserThanRoot(folder.path, [&] {
        Prefs::Open(folder.path);
        Prefs::SetString("save", "first");
        Prefs::SetInt("mute", 1);
        ASSERT_TRUE(Prefs::Flush());
        Testing::ExpectedLog log;

        std::filesystem::remove_all(folder.path);
        Prefs::SetString("save", "second");
        // "mute" has not changed since the last flush, yet the new file needs it as well, so all
        // values held are written and not just the changed one.
        EXPECT_TRUE(Prefs::Flush());
        std::filesystem::rename(File(), folder.path / "moved.db");
        Prefs::SetInt("mute", 0);
        EXPECT_TRUE(Prefs::Flush());
        // The lock must move to the new file; one left on the renamed file would let a second copy
        // in.
        ExpectRefusal([&] { const PrefsFile secondCopy(folder.path); }, "another copy");

        // Another store put in its place keeps what the game does not hold, and gives up the rest.
        std::filesystem::rename(File(), folder.path / "moved again.db");
        // Succeeds because the renamed file took the game's lock with it, leaving this path free.
        PrefsFile(folder.path).Write({{"save", "theirs"}, {"their own", int64_t{7}}}, {"save", "their own"}, {});
        Prefs::SetString("save", "third");
        EXPECT_TRUE(Prefs::Flush());

        Prefs::Close();
        // "save" is overwritten by the game's value, "mute" is added from memory, and "their own"
        // stays because the game has no such key.
        EXPECT_EQ(PrefsFile(folder.path).ReadAll(),
                  (PrefMap{{"mute", int64_t{0}}, {"save", "third"}, {"their own", int64_t{7}}}));
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("moved, removed or replaced during play"),
                                              HasSubstr("moved, removed or replaced during play"),
                                              HasSubstr("moved, removed or replaced during play")));
    });
}

TEST_F(Store, ASecondCopyThatTookARemovedFolderKeepsItAndTheQuitSaysSo) {
    Testing::AsAnotherUserThanRoot(folder.path, [&] {
        Prefs::Open(folder.path);
        Prefs::SetString("save", "first");
        ASSERT_TRUE(Prefs::Flush());

        std::filesystem::remove_all(folder.path);
        // Stays open until the end of the test, so the game finds the new folder taken both at the
        // flush and at the close.
        PrefsFile secondCopy(folder.path);
        secondCopy.Write({{"save", "second copy's"}}, {"save"}, {});
        Prefs::SetString("save", "lost");
        Testing::ExpectedLog log;
        EXPECT_FALSE(Prefs::Flush());
        EXPECT_FALSE(Prefs::Close());
        // The first error comes from the flush and the second from the close, which also says why
        // the file is no longer the game's.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("another copy of the game is using the data folder"),
                                            AllOf(HasSubstr("the save file was moved or removed during play"),
                                                  HasSubstr("another copy"))));
        EXPECT_EQ(secondCopy.ReadAll().at("save"), PrefValue("second copy's"));
    });
}

}  // namespace
}  // namespace Engine
