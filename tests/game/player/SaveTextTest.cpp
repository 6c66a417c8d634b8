/*
 * Checks the text form of a saved player: what is written byte for byte, what is mended when read,
 * and what is refused. Gaps, nulls, unknown keys and values out of range still give a usable
 * record, while broken JSON, wrong types and numbers too big for their field throw Unreadable.
 * Most tests read a small text and look at the record, and the first one writes it back and
 * expects the very same text. None of them needs tables or a player component.
 */
#include <gmock/gmock.h>

#include "framework/util/JsonHelper.h"
#include "game/player/save/SaveText.h"
#include "support/ExpectedLog.h"

namespace Kivo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(SaveText, KeepsItsFormToTheByte) {
    // Has at least one entry in nearly every collection, so a renamed, moved or dropped field
    // shows up as a difference. Skill 9 stands before 2, so the order of entries must be kept and
    // not sorted. The setting -9000000000 needs more than 32 bits, a name may be null, and the
    // string setting mixes a character outside ASCII with escapes.
    const std::string text =
        R"({"_t":"Player","Id":0,"Account":"ann","Exp":4,"Level":2,"AutoId":1,"AutoNo":2,"DnaId":1,)"
        R"("CreateTime":1800000000,"Heros":{"1":{"_t":"Hero","Id":1,"Name":null,"Type":1,"AttackType":1,"AttackId":1,)"
        R"("Side":1,"Flags":1,"Level":0,"EggConfigId":0,"CreateTime":1800000000,"Parents":[],)"
        R"("Parts":{"1":{"_t":"Part","Id":101,"Mutation":true,"Attributes":{"1":{"_t":"Attribute","Id":1,"Value":12.5}}}},)"
        R"("Skills":{"9":{"_t":"Skill","Id":9,"Level":0},"2":{"_t":"Skill","Id":2,"Level":0}},"Attributes":{},)"
        R"("Desc":[3,1],"Weight":1200,"CurseValue":9,"Deleted":false,"Flag":20,"TotalFight":430,"RecastTimes":0}},)"
        R"("Eggs":{"2":{"_t":"Egg","Id":2,"ConfigId":1,"CreateTime":5,"Parents":[1],"Parts":{},"CoopPoint":3,)"
        R"("Speeded":false,"position":{"_t":"Vector3","x":-1.5,"y":0,"z":2}}},)"
        R"("GoodsDic":{"2":{"_t":"Goods","Id":2,"num":480}},)"
        R"("DNAs":{"1":{"_t":"DNA","Id":1,"Name":null,"GetTime":5,"Parts":[{"_t":"PartDNA","Id":101}]}},)"
        R"("Collections":{"101":{"_t":"Collection","Id":101,"Level":0,"GetCount":1,"MutationCount":1,"GetTime":5}},)"
        R"("CloneSlots":{"1":{"_t":"CloneSlot","Id":1,"DnaId":0,"BeginTime":0,"AdTimes":0,"Speeded":false}},)"
        R"("IncubatorSlots":{"1":{"_t":"IncubatorSlot","Id":1,"EggID":1,"BeginTime":5,"AdTimes":0,"Speeded":false}},)"
        R"("IncubatorEggs":{"1":{"_t":"IncubatorEgg","Id":1,"ConfigId":2,"GetTime":5}},)"
        R"("Team":{"_t":"Team","heros":{"1":{"_t":"TeamHero","Id":1,"Info":null,"Pos":{"_t":"GridPos","X":2,"Z":3}}}},)"
        R"("MainLine":{"_t":"MainLine","levelId":7,"levels":{"1":{"_t":"Level","Id":1,"State":0}}},)"
        R"("Settings":{"_t":"Settings","IntSettings":{"8":-9000000000},"StringSettings":{"1":"鸡 \"\\\n"}},)"
        R"("LevelRewards":{"2":{"_t":"LevelReward","Level":2,"Flags":2}},)"
        R"("OnlineReward":{"_t":"OnlineReward","LastGetTime":5,"CountPeriod":1,"CountGold":3},)"
        R"("Guides":{"1":{"_t":"Guide","id":1}},"CurseValue":0,"CurseTimes":0,"IncubationTimes":1,"AddDnaNum":0,)"
        R"("AddHouseSlotNum":0,"isFast":true})";
    EXPECT_EQ(SaveText::Write(*SaveText::Read(text)), text);
    // Starts with other content, so that a writer which appends instead of replacing is noticed.
    std::string reused = "the text of an earlier save, which goes";
    SaveText::Write(*SaveText::Read(text), reused);
    EXPECT_EQ(reused, text);
}

TEST(SaveText, FloatsHaveSevenDigitsAtMost) {
    // At most seven digits are kept, so -12345678 is rounded to -1.234568E+07, and 1e7, which has
    // eight, gets an exponent while 1234567 does not. JSON has no form for NaN or infinity. NaN
    // becomes 0, and infinity becomes 3.402823E+38, which lies just below the greatest float and
    // so can be read again.
    const std::pair<float, std::string> cases[] = {
        {5, "5"},
        {1 / 3.0f, "0.3333333"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1234567, "1234567"},
        {1e7f, "1E+07"},
        {-12345678, "-1.234568E+07"},
        {NAN, "0"},
        {INFINITY, "3.402823E+38"},
    };
    for (const auto& [value, written] : cases) {
        const auto player = SaveText::Read(R"({"Eggs":{"1":{}}})");
        player->Eggs[1]->position.x = value;
        const std::string text = SaveText::Write(*player);
        // The comma ends the number, so "5" can't match the start of a longer one.
        EXPECT_THAT(text, HasSubstr(R"("x":)" + written + ","));
        EXPECT_NO_THROW(SaveText::Read(text));
    }
}

TEST(SaveText, ANameThatIsNoUtf8DoesNotSpoilTheSave) {
    const auto player = SaveText::Read(R"({"Heros":{"1":{}}})");
    // The byte FF never occurs in UTF-8. The writer puts the replacement character in its place,
    // because the reader refuses a text with such a byte and the whole save would be lost.
    player->Heros[1]->Name = "a\xFF";
    EXPECT_EQ(SaveText::Read(SaveText::Write(*player))->Heros[1]->Name, "a\uFFFD");
}

TEST(SaveText, NullsGapsAndStrangersLeaveAUsableRecord) {
    // Each part stands for one kind of damage. "Later" is an unknown key, and the "Level" inside
    // it must not be taken for the player's own.
    const auto player = SaveText::Read(R"({"Level":0,"Team":null,"MainLine":null,"Eggs":null,"Later":[{"Level":[1]}],
        "Heros":{"4":null,"5":{"Parents":[null,2],"Parts":{"1":null,"2":{"Id":7,"Attributes":null}},"Skills":null}},
        "GoodsDic":{"1":{"num":-50},"2":{"num":30}},
        "OnlineReward":{"LastGetTime":5,"CountPeriod":-2147483648,"CountGold":-100000}})");

    EXPECT_EQ(player->Level, 1);
    // Hero 4 is null and goes, while hero 5 gets its missing id from its key. Null parents and
    // parts are dropped in the same way, and the entries beside them stay.
    ASSERT_EQ(player->Heros.size(), 1u);
    EXPECT_EQ(player->Heros[5]->Id, 5);
    EXPECT_EQ(player->Heros[5]->Parents, std::vector{2});
    EXPECT_EQ(player->Heros[5]->Parts.size(), 1u);
    // The text has no AutoNo, so it is raised to the highest id in use. Otherwise a new chicken
    // could be given the id of an old one.
    EXPECT_EQ(player->AutoNo, 5);
    // Negative amounts become 0, even the lowest int, and a good amount next to them is left
    // alone.
    EXPECT_EQ(std::pair(player->GoodsDic.at(1)->num, player->GoodsDic.at(2)->num), std::pair(0, 30));
    EXPECT_EQ(std::pair(player->OnlineReward.CountPeriod, player->OnlineReward.CountGold), std::pair(0, 0));
    // The unknown key is skipped at any depth. A reader that calls itself once for each bracket
    // could run out of stack here.
    EXPECT_NO_THROW(SaveText::Read(R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"));
}

TEST(SaveText, AttributesThatWouldOverflowAFightAreBroughtIntoRangeWithOneWarning) {
    // Has to exist before the text is read, so that it catches the warning.
    const Testing::ExpectedLog log;
    const auto player = SaveText::Read(R"({"Heros":{
        "1":{"Attributes":{"11":{"Value":3.4e38},"13":{"Value":1100}},
             "Parts":{"1":{"Attributes":{"1":{"Value":-1e30},"2":{"Value":12.5},"7":{"Value":-20}}}}},
        "2":{"Attributes":{"12":{"Value":1000000}}},
        "3":{"Parts":{"4":{"Attributes":{"9":{"Value":2e6}}}}}}})");

    // Slot 0 stands for the chicken's own attributes, and other numbers pick one of its parts.
    const auto value = [&](int hero, int slot, int id) {
        const Infos::Hero& chicken = *player->Heros.at(hero);
        return (slot == 0 ? chicken.Attributes : chicken.Parts.at(slot).Attributes).at(id).Value;
    };
    // The limit is a million either way, so 1100 and -20 pass unchanged.
    EXPECT_EQ(std::tuple(value(1, 0, 11), value(1, 0, 13), value(1, 1, 1), value(1, 1, 2), value(1, 1, 7)),
              std::tuple(1e6f, 1100.0f, -1e6f, 12.5f, -20.0f));
    EXPECT_EQ(std::pair(value(2, 0, 12), value(3, 4, 9)), std::pair(1e6f, 1e6f));
    // Three values were changed: 11 and the attack of part 1 on chicken 1, and 9 on chicken 3. The
    // 1000000 of chicken 2 lies exactly on the limit and isn't counted. The one warning gives the
    // number and names the first value, so a badly damaged save does not flood the log.
    EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr(" 3 "), HasSubstr("attribute 11 of chicken 1"))));
}

TEST(SaveText, WhatMakesNoSenseIsRefused) {
    // Among these are a text cut short, a second object after the first, and 2147483648, which is
    // one more than an int holds. 1e39 is a valid number but too big for a float. A null is
    // refused only as the whole text, since inside a record it counts as a gap.
    for (const char* text :
         {"", "null", "[]", "7", R"({"Exp":1)", "{}{}", R"({"Exp":"1"})", R"({"Exp":1.5})", R"({"Exp":2147483648})",
          R"({"Id":18446744073709551615})", R"({"Heros":[]})", R"({"Heros":{"one":{}}})",
          R"({"Heros":{"1":{"Parents":{}}}})", "{\"Account\":\"\xFF\"}", R"({"Eggs":{"1":{"position":{"x":1e39}}}})"}) {
        EXPECT_THROW(SaveText::Read(text), Drom::JsonHelper::Unreadable) << text;
    }
}

}  // namespace
}  // namespace Kivo
