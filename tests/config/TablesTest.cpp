/*
 * Loads the generated tables from the shipped data, from short texts and from an empty folder, and
 * checks the links between rows, the messages for bad data, keys made of two columns and the
 * printed form of a row. Most cases replace a single table and leave the others empty, so an error
 * can come only from the text under test. The messages matter because they are what leads to the
 * faulty row.
 */
#include "config/cfg/RecordText.h"
#include "config/cfg/Tables.h"
#include "support/TestTables.h"

namespace {

using testing::HasSubstr;

/// Every table empty but one.
cfg::Tables LoadOnly(const std::string& name, const std::string& text) {
    // The name must match the requested file exactly; otherwise the text is never used and all
    // tables load empty.
    return cfg::Tables([&](const std::string& file) { return file == name ? text : "[]"; });
}

// Catches table errors only. Any other exception passes through and fails the test, and a load
// that succeeds returns a text that none of the expected messages match.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const cfg::TableError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Tables, ShippedTablesLoadAndLinkTheirRows) {
    const cfg::Tables tables = Testing::ShippedTables();

    // These counts are tied to the shipped data and have to change with it.
    EXPECT_EQ(tables.TbChicken.size(), 15u);
    EXPECT_EQ(tables.TbLevel.size(), 60u);
    for (const cfg::part::Part& part : tables.TbPart) {
        // The link is resolved after loading and must lead to the row that the plain id names.
        EXPECT_EQ(part.ModelId_Ref->Id, part.ModelId);
    }
    EXPECT_FALSE(tables.TbSetup.begin()->GM);
    EXPECT_TRUE(tables.TbSetup.begin()->BattleTimeout);
}

TEST(Tables, AMistakeNamesFileRowAndKey) {
    // Rows and entries are counted from 1. Keys are case-sensitive, so "Id" does not serve as
    // "id". The incubation table is keyed by count, which is why its two rows clash although their
    // ids differ.
    const struct {
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        {"clone_tbclone", R"([{"id":1,"cost":{"id":1,"num":5}}, {"id":2}])", "row 2: key cost is missing"},
        {"clone_tbclone", R"([{"Id":1,"cost":{"id":1,"num":5}}])", "row 1: key id is missing"},
        {"clone_tbclone", R"([{"id":1,"cost":{"id":1,"num":"5"}}])", "row 1: key cost: key num: expected a number"},
        {"clone_tbclone", R"([{"id":1e30}])", "key id: expected a 32-bit number"},
        {"clone_tbclone", R"({"id":1})", "expected an array of rows"},
        {"clone_tbclone", R"([{"id":1,)", "parse error"},
        {"incubationcost_tbincubationcost", R"([{"Id":1,"count":3,"cost":1}, {"Id":2,"count":3,"cost":1}])",
         "row 2: duplicate key 3"},
        {"diepoint_tbdiepoint", R"([{"Id":1,"Point":{"x":1,"y":null,"z":3}}])", "key Point: key y: expected a number"},
        {"npc_tbnpc", R"([{"Id":1,"CurseType":9,"Head":1,"Body":1,"Wing":1,"Tail":1,"skill":[1,true]}])",
         "key skill: entry 2: expected a number"},
        {"language_tblanguage", R"([{"id":1,"langs":[["zh-cn"]]}])", "key langs: expected [code, text]"},
        {"language_tblanguage", R"([{"id":1,"langs":[["zh-cn","A"],["zh-cn","B"]]}])", "each language once"},
    };
    for (const auto& mistake : cases) {
        // Both parts are looked for separately, so the wording between the file name and the
        // mistake is free to change.
        EXPECT_THAT(ErrorOf([&] { LoadOnly(mistake.file, mistake.text); }),
                    AllOf(HasSubstr(mistake.file), HasSubstr(mistake.error)));
    }

    const Testing::TemporaryFolder empty;
    EXPECT_THAT(ErrorOf([&] { cfg::Tables(cfg::FolderLoader(empty.path)); }), HasSubstr("item_tbitem.json"));
}

TEST(Tables, APairKeyIsUniqueOnlyAsAWhole) {
    cfg::Table<cfg::npclevelattributes::NpcLevelAttributes> table;
    table.Add({.Id = 1, .NPCType = 1, .SkeletonType = 1});
    table.Add({.Id = 2, .NPCType = 1, .SkeletonType = 8});

    // The two rows share their first column and are told apart by the second. The order of the
    // columns counts: (8, 1) finds nothing although (1, 8) exists.
    EXPECT_EQ(table.Get(1, 8)->Id, 2);
    EXPECT_FALSE(table.Get(8, 1));
    // A lookup that finds nothing gives an empty reference, and following it throws.
    EXPECT_THROW(*table.Get(8, 1), Engine::NullReference);
    EXPECT_THROW(table.Add({.NPCType = 1, .SkeletonType = 8}), cfg::TableError);
}

TEST(Tables, AnItemReadsOptionalAndUnknownKeysAndPrintsItself) {
    // The price of 2.9 is cut to 2, the absent expiry time prints as nothing, and quality 3 prints
    // by its name. The item upgrades to itself, so its link can be resolved only once the row is
    // in the table.
    const cfg::Tables tables = LoadOnly("item_tbitem", R"([{
        "id": 7, "name": "a", "desc": "", "price": 2.9, "upgrade_to_item_id": 7, "batch_useable": true, "quality": 3,
        "exchange_stream": {"id": 1, "num": 2}, "exchange_list": [{"id": 3, "num": 4}, {"id": 5, "num": 6}],
        "exchange_column": {"id": 0, "num": 0}, "exchange_list2": [], "note": "ignored"}])");

    const cfg::item::Item& item = tables.TbItem[7];
    // Compares addresses: the link leads to the row inside the table, not to a copy of it.
    EXPECT_EQ(item.UpgradeToItemId_Ref.Get(), &item);
    EXPECT_EQ(cfg::ToString(item),
              "{ Id:7,Name:a,Desc:,Price:2,UpgradeToItemId:7,ExpireTime:,BatchUseable:true,Quality:BLUE,"
              "ExchangeStream:{ Id:1,Num:2,},ExchangeList:[{ Id:3,Num:4,},{ Id:5,Num:6,}],"
              "ExchangeColumn:{ Id:0,Num:0,},ExchangeList2:[],}");
}

// Checked while compiling, so a changed type id stops the build before any test runs.
static_assert(cfg::GetTypeId<cfg::setup::Setup>() == 1687936940);
static_assert(cfg::GetTypeId<cfg::arms::Arms>() == -1121971282);

}  // namespace
