/*
 * Checks what a chicken gets from its parts, namely skeleton, skills, attributes, fight power, DNA
 * and collection counts, and what recasting, removing and browsing do to the heroes. The fixture
 * tests start from the player that PlayerTest builds, whose hero 1 wears 11, 12, 13 and 34, so
 * expected ids and totals build on that chicken. Tests that need other rules edit table rows
 * before the call that reads them.
 */
#include "config/NumericType.h"
#include "game/player/Collections.h"
#include "game/player/Derivation.h"
#include "game/player/Eggs.h"
#include "game/player/FightPower.h"
#include "game/player/Heroes.h"
#include "game/player/PlayerTest.h"

namespace Kivo {
namespace {

using namespace PlayerComponentSystem;
using testing::ElementsAre;
using testing::Key;
using Chickens = PlayerTest;

// Model 32 is the cursed body, so it decides with 3 even though the ranged 21 stands before it.
// With no cursed part, the ranged 23 gives 8 over its three basic neighbours.
TEST_F(Chickens, ACursedPartDecidesTheSkeletonElseTheFirstSpecialOne) {
    EXPECT_EQ(PlayerUtility::GetSkeletonType(11, 12, 13, 14), 1);
    EXPECT_EQ(PlayerUtility::GetSkeletonType(11, 12, 23, 14), 8);
    EXPECT_EQ(PlayerUtility::GetSkeletonType(21, 32, 13, 14), 3);
}

TEST_F(Chickens, SkillsComeFromSetsThenPartsThenTalents) {
    Testing::Edit(tables->TbPart, 14).ReleaseSkill = 50;
    Testing::Edit(tables->TbArms, cfg::arms::SkeletonType::BASICE).TalentSkill = {40, 72};

    // One part of set 1 earns nothing, and two earn 72, where the blue 312 counts because its
    // model is 12. All four add 64, then part 14 brings 50 and the basic talents bring 40. Talent
    // 72 is there already and is not added twice. The first two chickens have a ranged skeleton,
    // so the basic row's talents pass them by.
    EXPECT_THAT(AddChicken({11, 22, 23, 24})->Skills, ElementsAre());
    EXPECT_THAT(AddChicken({11, 312, 23, 24})->Skills, ElementsAre(Key(72)));
    const auto whole = AddChicken({11, 12, 313, 14});
    EXPECT_THAT(whole->Skills, ElementsAre(Key(72), Key(64), Key(50), Key(40)));
    EXPECT_TRUE(HeroUtility::IsSuper(*whole));
    EXPECT_FALSE(HeroUtility::IsSuper(*record->Heros.at(1)));

    tables->TbSkillReplace.Add({.Id = 9, .SkillId = 2, .ReplaceId = 3});
    tables->TbSkillReplace.Add({.Id = 8, .SkillId = 1, .ReplaceId = 2});
    // Both rows name skill 2. Once it is taken out, the other row no longer finds its pair, so 1
    // and 3 both stay, and the repeated 1 shrinks to one.
    std::vector skills{1, 2, 3, 1};
    EXPECT_THAT(PlayerUtility::ReplaceSkill(skills), ElementsAre(2));
    EXPECT_THAT(skills, ElementsAre(1, 3));
}

TEST_F(Chickens, APartRollsOneDistinctExtraForEachQualityAboveWhite) {
    // The extras are drawn at random, so one round could pass by luck. Blue 311 has its base
    // attack plus two of the extras 2, 3 and 4, which makes three keys, while white 12 has attack
    // alone.
    for (int round = 0; round < 20; ++round) {
        const auto hero = AddChicken({311, 12, 13, 14});
        EXPECT_EQ(hero->Parts.at(1).Attributes.size(), 3u);
        EXPECT_THAT(hero->Parts.at(2).Attributes, ElementsAre(Key(NumericType::Attack)));
        EXPECT_EQ(hero->Attributes.at(NumericType::AttackRange).Value, 1.5f);
        // One word is drawn for each Order, in rising order: word 2 is alone in order 1, while 1
        // and 3 share order 2.
        EXPECT_THAT(hero->Desc, ElementsAre(2, testing::AnyOf(1, 3)));
    }
}

TEST_F(Chickens, DnaAndCollectionsCountWhatIsNew) {
    // Blue 311 has the same model as hero 1's 11, so this chicken adds no second DNA.
    AddChicken({311, 12, 13, 34});
    EXPECT_EQ(record->DNAs.size(), 1u);
    Infos::PartMap mutant = HeroUtility::MakeParts({11, 12, 13, 14});
    mutant[1].Mutation = true;
    AddNewHero(*player, 0, mutant);

    EXPECT_EQ(GetHeroDNA(*record, 11, 12, 13, 14)->Id, 2);
    const auto counts = [&](int model) {
        return std::pair(record->Collections.at(model)->GetCount, record->Collections.at(model)->MutationCount);
    };
    // A model's first part already sets its mutation count to 1. Model 11 came three times and
    // once as a mutation, hence 3 and 2, and 12 came three times without one, hence 3 and 1.
    EXPECT_EQ(counts(11), std::pair(3, 2));
    EXPECT_EQ(counts(12), std::pair(3, 1));
    EXPECT_EQ(counts(14), std::pair(1, 1));
    EXPECT_EQ(CollectionHelper::GetMutationCount(*record->Collections.at(12)), 3);
    // The amount goes onto both counts: 3 + 2 = 5 and 1 + 2 = 3.
    AddCollection(*player, 12, 2);
    EXPECT_EQ(counts(12), std::pair(5, 3));
}

TEST_F(Chickens, TheDebugPanelsChickenIsAnnouncedAtOnceAndEarnsNothing) {
    EXPECT_EQ(AddHero(*player, 21, 22, 23, 24)->Id, 2);
    EXPECT_THAT(TakeEvents(), ElementsAre("goods 2 +0"));
    EXPECT_EQ(std::pair(record->Exp, player->updateFlag.Hero), std::pair(0, false));
}

TEST_F(Chickens, AnUpgradeStrengthensAllWhoWearTheModel) {
    const auto wearer = record->Heros.at(1);
    const auto other = AddChicken({21, 22, 23, 24});
    // Model 31 was never collected, so there is nothing to upgrade.
    EXPECT_FALSE(UpgradeCollectionLevel(*player, 31, 1));
    EXPECT_TRUE(UpgradeCollectionLevel(*player, 11, 1));

    // Four parts of 10 attack make 40, and the level row's AddAtt of 3 reaches the wearer of 11
    // alone. The total is refreshed on the hero itself, not just worked out on request.
    EXPECT_EQ(std::pair(wearer->TotalFight, other->TotalFight), std::pair(43, 40));
    EXPECT_EQ(GetHeroLevel(*player, 1), 5);
    // The same level row has an AddHp of 7, but a chicken without health gets none from it.
    EXPECT_FALSE(GetAllAttrs(*player, *wearer).contains(NumericType::Hp));
    EXPECT_EQ(PlayerUtility::GetModelAttrs(11, 2).at(NumericType::Attack).Value, 13);
}

TEST(FightPower, WeighsChancesAndPercentsByAttackOrHealth) {
    Testing::TestTables tables;
    Infos::AttributeMap attrs;
    int id = 0;
    // Values go to the ids 1 to 10 in this order, and each row has the same BattlePara of 1. The
    // plain sum is only 678.35, so the rest of the 1905 comes from the weighting by attack or
    // health.
    for (const float value : {100.f, 500.f, 0.1f, 9.f, 0.2f, 9.f, 10.f, 0.05f, 20.f, 30.f}) {
        attrs[++id].Value = value;
        tables->TbAttributes.Add({.Id = id, .AttributesType = cfg::attributes::AttributesType{id}, .BattlePara = 1});
    }
    EXPECT_EQ(FightAttrsCalc::TotalFight(attrs), 1905);
}

TEST_F(Chickens, ARecastKeepsNameAndDescriptionAndAFailedOneKeepsAll) {
    // All the weight lies on the third quality, so each recast part comes out blue.
    Parameters().NormalEggQualityProbID = {0, 0, 1};
    const auto hero = record->Heros.at(1);
    const std::vector<int> description = hero->Desc;
    RenameHero(*player, 1, "Pip");

    EXPECT_TRUE(RecastHero(*player, 1));
    EXPECT_EQ(hero->Parts.at(1).Id, 311);
    EXPECT_EQ(hero->Attributes.at(NumericType::Speed).Value, 2);
    // The new parts' curse value of 20 is added to the 20 the chicken had.
    EXPECT_EQ(std::tuple(hero->Name, hero->Desc, hero->CurseValue), std::tuple("Pip", description, 40));

    // A blue 334 now has no extras to draw from, so the recast fails partway. The whole record as
    // text must be the same afterwards, which also covers fields not checked by name.
    Testing::Edit(tables->TbPart, 334).QualityAttributes.clear();
    const std::string before = Text();
    EXPECT_THROW(RecastHero(*player, 1), cfg::TableError);
    EXPECT_EQ(Text(), before);
}

TEST_F(Chickens, ARemovedParentStaysHiddenUntilItsLastChildGoes) {
    // The egg names hero 1 as its parent, which is why removal only marks that hero as deleted.
    // The second removal pays nothing more, so the curse value stays at 4 x 5 = 20.
    const int child = AddEgg(*player, {1}, 0)->Id;
    RemoveHero(*player, 1);
    RemoveHero(*player, 1);
    AddHeroByEgg(*player, child);
    EXPECT_TRUE(HeroUtility::IsDeleted(*GetHero(*player, 1)));
    EXPECT_EQ(record->CurseValue, 20);

    // A chicken in battle can't be removed. Once the flag is gone, removing the child also drops
    // the parent kept for its sake.
    HeroUtility::SetFlag(*GetHero(*player, child), HeroFlagType::Battle);
    RemoveHero(*player, child);
    EXPECT_EQ(record->Heros.size(), 2u);
    HeroUtility::ResetFlag(*GetHero(*player, child), HeroFlagType::Battle);
    EXPECT_EQ(RemoveHero(*player, child)->Id, child);
    EXPECT_TRUE(record->Heros.empty());
    // The parent dies once, at its first removal, and not again when its entry goes.
    EXPECT_THAT(TakeEvents(), ElementsAre("dead 1", "dead 2"));
}

TEST_F(Chickens, BrowsingGoesRoundAndSkipsTheDeleted) {
    EXPECT_FALSE(NextHero(*player, 1));
    // This chicken has id 2, so the ring is 1, 3, 4 and back to 1, and each step is checked both
    // ways.
    HeroUtility::SetFlag(*AddChicken(), HeroFlagType::Deleted);
    AddChicken();
    AddChicken();
    for (const auto& [from, to] : {std::pair(1, 3), {3, 4}, {4, 1}}) {
        EXPECT_EQ(NextHero(*player, from)->Id, to);
        EXPECT_EQ(PreHero(*player, to)->Id, from);
    }
}

}  // namespace
}  // namespace Kivo
