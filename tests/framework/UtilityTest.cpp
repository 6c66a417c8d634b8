/*
 * Checks the small helpers on their own, without a running framework: timers, containers that drop
 * empty keys or reuse memory, a map from ids to pointers, hex and protobuf conversion, and file
 * and process calls. Most cases aim at the edges, such as a remainder, a duplicate, a memory block
 * used again or a copy into itself. The tests share no state of their own.
 */
#include <fstream>

#include "framework/util/GameTimer.h"
#include "framework/util/IdPages.h"
#include "framework/util/ListComponent.h"
#include "framework/util/MultiMap.h"
#include "framework/util/ProtobufHelper.h"
#include "framework/util/SystemHelpers.h"
#include "framework/util/TypeHelpers.h"
#include "support/EngineTest.h"

namespace Drom {
namespace {

using testing::ElementsAre;

TEST(GameTimer, FinishesOnceAndRepeatsWithTheRemainder) {
    int calls = 0;
    GameUtils::GameTimer once(2);
    // Four steps of 0.5 reach 2, so the call comes with the fourth, and the fifth does not repeat
    // it.
    for (const int expected : {0, 0, 0, 1, 1}) {
        once.UpdateAsFinish(0.5f, [&] { ++calls; });
        EXPECT_EQ(calls, expected);
    }

    GameUtils::GameTimer repeating(1);
    repeating.UpdateAsRepeat(0.6f, [&] { ++calls; });
    repeating.UpdateAsRepeat(0.6f, [&] { ++calls; });
    // One call is left over from the first timer. Two steps make 1.2, which passes the interval of
    // 1 once and leaves 0.2.
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(repeating.Time(), 0.2f, 1e-6f);
    // A step longer than the interval is refused.
    EXPECT_THROW(repeating.UpdateAsRepeat(1.1f), std::invalid_argument);
    EXPECT_THROW(GameUtils::GameTimer(0), std::invalid_argument);
}

TEST(Containers, AKeyGoesWithItsLastValueAndReusedMemoryIsEmpty) {
    MultiMap<int, int> map;
    map.Add(2, 20);
    // The key is there but the value is not, so nothing is removed.
    EXPECT_FALSE(map.Remove(2, 21));
    EXPECT_TRUE(map.Remove(2, 20));
    EXPECT_TRUE(map.empty());
    map.Add(1, 10);
    EXPECT_THAT(map[1], ElementsAre(10));

    MultiDictionary<int, int, int> dictionary;
    dictionary.Add(1, 2, 3);
    EXPECT_THROW(dictionary.Add(1, 2, 4), std::invalid_argument);
    EXPECT_TRUE(dictionary.Remove(1, 2));
    EXPECT_EQ(dictionary.TryGetDic(1), nullptr);

    // The temporary list gives its memory back at the end of this statement. The next one gets it
    // with its capacity but without the 100 numbers.
    ListComponent<int>::Create().assign(100, 7);
    const auto list = ListComponent<int>::Create();
    EXPECT_TRUE(list.empty());
    EXPECT_GE(list.capacity(), 100);
}

TEST(Containers, IdsThatShareAPageStayApartAndAnEmptiedPageIsReused) {
    // Ids as entities make them: a count from bit 18 over the process in the bits below.
    const auto idOf = [](int64_t count, int64_t process) { return count << 18 | process; };
    std::array<int, 3> objects{};
    IdPages<int*, 3> map;
    // Both ids of a round differ only in the process bits, so mixing up the two would return the
    // wrong object.
    for (int64_t count = 1; count <= 20; ++count) {
        ASSERT_TRUE(map.Add(idOf(count, 1), &objects[0]));
        ASSERT_TRUE(map.Add(idOf(count, 2), &objects[1]));
    }
    // A taken id is refused and keeps its object; it is not overwritten.
    EXPECT_FALSE(map.Add(idOf(5, 1), &objects[2]));
    // With an object given, the id is removed only if it holds that very object.
    EXPECT_FALSE(map.Remove(idOf(5, 1), &objects[1]));
    EXPECT_TRUE(map.Remove(idOf(5, 1), &objects[0]));
    EXPECT_FALSE(map.Remove(idOf(5, 1)));
    EXPECT_EQ(map.Find(idOf(5, 1)), nullptr);
    EXPECT_EQ(map.Find(idOf(5, 2)), &objects[1]);
    EXPECT_EQ(map.Find(idOf(21, 1)), nullptr);

    // Id 5 of this process is already gone, so its removal here does nothing. The 20 ids of the
    // other process stay.
    for (int64_t count = 1; count <= 20; ++count) {
        map.Remove(idOf(count, 1));
    }
    EXPECT_EQ(map.Count(), 20u);
    ASSERT_TRUE(map.Add(idOf(3, 1), &objects[2]));
    EXPECT_EQ(map.Find(idOf(3, 1)), &objects[2]);
    // Its neighbour was just added again, but that must not bring back the old entry for 4.
    EXPECT_EQ(map.Find(idOf(4, 1)), nullptr);
    EXPECT_EQ(std::ranges::count(map.Values(), &objects[1]), 20);

    IdPages<int*, 3> moved = std::move(map);
    // NOLINTNEXTLINE(bugprone-use-after-move): what a move leaves behind is the point here
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_EQ(map.Find(idOf(3, 1)), nullptr);
    EXPECT_EQ(moved.Count(), 21u);

    // A page given up and taken again by other ids no longer answers for its old ones, however recently it was used.
    IdPages<int*, 3> pages;
    ASSERT_TRUE(pages.Add(idOf(1, 1), &objects[0]));
    ASSERT_TRUE(pages.Add(idOf(1, 2), &objects[1]));
    ASSERT_TRUE(pages.Remove(idOf(1, 1)));
    ASSERT_TRUE(pages.Add(idOf(1, 3), &objects[2]));
    EXPECT_EQ(pages.Find(idOf(1, 1)), nullptr);
    EXPECT_FALSE(pages.Remove(idOf(1, 1)));
    EXPECT_EQ(pages.Find(idOf(1, 3)), &objects[2]);
    EXPECT_EQ(pages.Find(idOf(1, 2)), &objects[1]);

    // So does the page of a map that was emptied all at once, as a pooled entity's children are.
    pages = {};
    IdPages<int*, 3> other;
    // Uses an id the emptied map once held, so an answer from that map would show that it still
    // looks at memory now owned by this one.
    ASSERT_TRUE(other.Add(idOf(1, 2), &objects[0]));
    EXPECT_EQ(pages.Find(idOf(1, 2)), nullptr);
    EXPECT_EQ(pages.Count(), 0u);
}

TEST(Bytes, HexAndTheWireFormatRoundTrip) {
    EXPECT_EQ(ByteHelper::ToHex(StringHelper::HexToBytes("00fF0a")), "00FF0A");
    // Three digits do not make whole bytes.
    EXPECT_THROW(StringHelper::HexToBytes("abc"), std::invalid_argument);

    struct Note final : ProtoObject {
        int id = 0;
        void Write(protozero::pbf_writer& writer) const override {
            // ReadField does not take field 9, and it is written first, so cloning has to skip it
            // to reach the id.
            writer.add_string(9, "from a newer version");
            writer.add_int32(1, id);
        }
        bool ReadField(protozero::pbf_reader& reader) override {
            return reader.tag() == 1 && (id = reader.get_int32());
        }
    } note;
    note.id = 150;
    EXPECT_EQ(ProtobufHelper::Clone(note).id, 150);
}

TEST(System, FilesAreCopiedAndAFailingProgramSaysWhy) {
    const Testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder.path / "a/deep");
    std::ofstream(folder.path / "a/deep/file") << "abc";
    // The name "ab" begins with "a" but is a folder beside it, so the copy is allowed. Copying
    // into "a/deep" below is refused because the target lies inside the source.
    FileHelper::CopyDirectory(folder.path / "a", folder.path / "ab");
    EXPECT_EQ(MD5Helper::FileMD5(folder.path / "ab/deep/file"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THROW(FileHelper::CopyDirectory(folder.path / "a", folder.path / "a/deep"), std::invalid_argument);

    try {
        // Prints the first file and then fails on the missing one, so the error has to carry both
        // the command and the output that came before the failure.
        ProcessHelper::Run("cat", {"a/deep/file", "missing"}, folder.path, true);
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_THAT(Engine::Log::Describe(error), testing::HasSubstr("command: cat a/deep/file missing: abc"));
    }
}

}  // namespace
}  // namespace Drom
