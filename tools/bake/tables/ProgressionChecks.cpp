#include <algorithm>

#include "bake/tables/Inspector.h"
#include "config/Language.h"
#include "game/player/Ids.h"

namespace Bake {
namespace {

using namespace Kivo;

void CheckTexts(Inspector& in) {
    in.Each(in.tables.TbLanguage, [&](const cfg::language::Language& text) {
        const auto isShown = [](const auto& entry) {
            return entry.first == LanguageConfigHelper::language && !entry.second.empty();
        };
        in.Require(std::ranges::any_of(text.Langs, isShown), "langs: no {} text", LanguageConfigHelper::language);
    });
    for (const int id : LanguageID::kAll) {
        in.Text("a text that the game asks for", id);
    }

    in.Each(in.tables.TbRandomwords, [&](const auto& word) { in.Text("GId", word.GId); });
    in.Each(in.tables.TbSetup, [&](const cfg::setup::Setup& setup) {
        for (const auto& tips : {setup.ChickenRoomLoopTips, setup.IncubatorLoopTips, setup.ManualLoopTips,
                                 setup.CloneLoopTips, setup.LvupLoopTips, setup.IncubatorTips}) {
            in.Links("tips", in.tables.TbLanguage, tips);
        }
    });
}

void CheckPrices(Inspector& in) {
    in.NoGaps(in.tables.TbIncubationCost);
    in.NoGaps(in.tables.TbClone);
    in.NoGaps(in.tables.TbPartlevel);
    in.Each(in.tables.TbClone, [&](const cfg::clone::Clone& recast) {
        in.Require(recast.Cost.Id == ResouceIDs::YUANBAO, "cost: a recast is paid in diamonds");
    });
    in.Each(in.tables.TbPartlevel, [&](const cfg::partlevel::Partlevel& level) {
        in.Require(level.Cost.Id == ResouceIDs::GOLD, "Cost: an upgrade is paid in gold");
        in.Require(level.Level == level.Id, "Level must equal Id");
    });
}

/// The level of a new player after one hatch.
int LevelAfterFirstHatch(const cfg::Table<cfg::rank::Rank>& ranks) {
    int level = 1;
    int exp = ranks[level].IncubationExp;
    while (ranks.GetOrDefault(level + 1) && exp >= ranks[level].Exp) {
        exp -= ranks[level++].Exp;
    }
    return level;
}

/// A new player must be able to breed, hatch and fight.
void CheckFirstSteps(Inspector& in) {
    in.NoGaps(in.tables.TbRank);
    const auto firstRank = in.tables.TbRank.GetOrDefault(1);
    in.Require(!firstRank || firstRank->ChickenMain >= 2, "level 1 must allow two chickens in the yard");

    in.Each(in.tables.TbSetup, [&](const cfg::setup::Setup& setup) {
        const auto firstBreeding = in.tables.TbIncubationCost.GetOrDefault(1);
        in.Require(!firstBreeding || setup.InitGoldNum >= firstBreeding->Cost,
                   "InitGoldNum does not pay for the first breeding");
        in.Require(!firstRank || LevelAfterFirstHatch(in.tables.TbRank) >= setup.OpenBattleLevel,
                   "OpenBattleLevel is not reached by one hatch");
        in.Require(!setup.IncubatorUnLockCost.empty(), "IncubatorUnLockCost needs an entry");
        in.Link("InitLevelID", in.tables.TbLevel, setup.InitLevelID);
    });
}

}  // namespace

void CheckProgression(Inspector& inspector) {
    CheckTexts(inspector);
    CheckPrices(inspector);
    CheckFirstSteps(inspector);
}

}  // namespace Bake
