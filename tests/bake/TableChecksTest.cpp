/*
 * Runs Bake::CheckTables over the shipped tables, which must give no mistakes, and then over
 * tables with one slip each, which must be reported. MistakesIn turns each mistake into a line of
 * file, row and reason, so a case can match the place, the reason or both.
 */
#include <fmt/format.h>

#include "bake/tables/TableChecks.h"
#include "support/TestTables.h"

namespace {

using cfg::Tables;
using testing::Contains;
using Testing::Edit;
using testing::HasSubstr;

std::vector<std::string> MistakesIn(Tables& tables) {
    std::vector<std::string> lines;
    // Stands in for the lookup of assets: each path exists but "Nowhere", which the EggModel case
    // uses as its missing model.
    for (const auto& mistake : Bake::CheckTables(tables, [](std::string_view path) { return path != "Nowhere"; })) {
        lines.push_back(fmt::format("{} {}: {}", mistake.file, mistake.row, mistake.reason));
    }
    return lines;
}

// The key is read from the first row itself, so the setup table must hold at least one row.
cfg::setup::Setup& EditSetup(Tables& tables) {
    return Edit(tables.TbSetup, tables.TbSetup.begin()->TableKey());
}

TEST(TableChecks, TheShippedTablesPass) {
    Tables tables = Testing::ShippedTables();
    EXPECT_THAT(MistakesIn(tables), testing::IsEmpty());
}

TEST(TableChecks, ASlipInTheDataIsFoundAtItsRow) {
    const struct {
        const char* reported;
        void (*slip)(Tables&);
    } cases[] = {
        {"egg_tbegg 2: EggModel: there is no asset", [](Tables& t) { Edit(t.TbEgg, 2).EggModel = "Nowhere"; }},
        {"chicken_tbchicken 3: Name: -1 is not in language", [](Tables& t) { Edit(t.TbChicken, 3).Name = -1; }},
        {"does not fit slot 1", [](Tables& t) { Edit(t.TbEgg, 1).PartPool.Head = t.TbEgg[1].PartPool.Tail; }},
        {"some four parts give no critDa", [](Tables& t) { Edit(t.TbPart, 101).BaseAttributes = {1, 2}; }},
        {"an entry for each quality", [](Tables& t) { Edit(t.TbPart, 50101).QualityAttributes.resize(3); }},
        {"no such egg of quality 6", [](Tables& t) { EditSetup(t).CurseEggQualityProbID.push_back(1); }},
        {"does not pay for the first breeding", [](Tables& t) { EditSetup(t).InitGoldNum = 0; }},
        {"not reached by one hatch", [](Tables& t) { Edit(t.TbRank, 1).Exp = 1000; }},
        {"without gaps", [](Tables& t) { t.TbRank.Add({.Id = 99}); }},
        {"a super chicken cannot breed",
         [](Tables& t) {
             Edit(t.TbChicken, 1).FourSkill = 1;
             EditSetup(t).InitHeroID = {101, 102, 103, 104};
         }},
        {"outside the opponents' half", [](Tables& t) { Edit(t.TbBattle, 1).Npclist[0].Y = 5; }},
        {"overlaps", [](Tables& t) { Edit(t.TbBattle, 1).Npclist.push_back(t.TbBattle[1].Npclist[0]); }},
    };
    for (const auto& [reported, slip] : cases) {
        // Loaded anew for each case, so that slips do not add up and a report can come only from
        // the slip just made.
        Tables tables = Testing::ShippedTables();
        slip(tables);
        EXPECT_THAT(MistakesIn(tables), Contains(HasSubstr(reported)));
    }
}

}  // namespace
