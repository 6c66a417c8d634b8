/*
 * Checks the tables behind chickens, their parts and their eggs, both row by row and against each
 * other. CheckChickens runs one function per subject, and all of them read the tables from one
 * shared Inspector and report to it. The small lookups at the top answer an id without a row with
 * 0, false or an empty set, so the rules built on them still work when a link is broken. Slots
 * count from 1, while the lists by slot start at 0, hence the many `slot - 1`.
 */
#include <algorithm>
#include <set>

#include "bake/tables/Inspector.h"
#include "game/player/Ids.h"

namespace Bake {
namespace {

using namespace Kivo;
using cfg::attributes::AttributesType;
using std::ranges::all_of;
using std::ranges::any_of;

int SlotOf(cfg::Row<cfg::partmodel::Partmodel> model) {
    // 0 is not a slot, so a missing model fits none.
    return model ? PartType::GetPart(static_cast<int>(model->PartType)) : 0;
}

bool IsCursedModel(const cfg::Tables& tables, int modelId) {
    const auto model = tables.TbPartmodel.GetOrDefault(modelId);
    return model && PartType::IsCursed(static_cast<int>(model->PartType));
}

int ModelOf(const cfg::Tables& tables, int partId) {
    const auto part = tables.TbPart.GetOrDefault(partId);
    return part ? part->ModelId : 0;
}

/// The parts that a pool can give.
std::set<int> PartsOfPool(const cfg::Tables& tables, int poolId) {
    std::set<int> parts;
    for (const auto& entry : tables.TbPartpool) {
        // An entry of weight 0 does not count, and a part that is listed twice counts once. The
        // minimum in CheckPools relies on both.
        if (entry.PoolId == poolId && entry.Weight > 0) {
            parts.insert(entry.PartId);
        }
    }
    return parts;
}

void CheckAttributes(Inspector& in) {
    in.Each(in.tables.TbAttributes, [&](const cfg::attributes::Attributes& roll) {
        in.Text("AttributesName", roll.AttributesName);
        in.Asset("IconPath", roll.IconPath);
        in.Require(roll.Min <= roll.Max, "Min is above Max");

        const AttributesType type = roll.AttributesType;
        const bool isChance =
            type == AttributesType::crit || type == AttributesType::block || type == AttributesType::dodge;
        in.Require(!NameOf(type).empty(), "AttributesType is unknown");
        // Chances are fractions: a roll from 0.05 to 0.1 passes, while a Max of 5 is refused.
        in.Require(!isChance || (roll.Min >= 0 && roll.Max <= 1), "a chance lies between 0 and 1");
        in.Require(type != AttributesType::atkSpeed || roll.Max <= 1, "atkSpeed slows attacks down: keep it tiny");
    });
}

void CheckModels(Inspector& in) {
    in.Each(in.tables.TbPartmodel, [&](const cfg::partmodel::Partmodel& model) {
        in.Text("Nameid", model.Nameid);
        in.Asset("PartIcon", model.PartIcon);
        // A wing needs two assets, one for each side; the plain PartModel is not looked up for it.
        if (SlotOf(&model) == PartType::Wing) {
            in.Asset("PartModel", model.PartModel + "_left");
            in.Asset("PartModel", model.PartModel + "_right");
        } else {
            in.Asset("PartModel", model.PartModel);
        }
        in.Link("SkeletonTypeId", in.tables.TbArms, model.SkeletonTypeId);
        in.Require(!NameOf(model.PartType).empty(), "PartType is unknown");
        // For a model 12 there must be a part 12 whose ModelId is 12. If that part is missing,
        // ModelOf gives 0 and the rule fails.
        in.Require(ModelOf(in.tables, model.Id) == model.Id, "DNA needs a part of this model with the same Id");
    });
}

/// A chicken has no values of its own, so there must be a slot in which every part rolls this type.
bool EveryChickenRolls(const cfg::Tables& tables, AttributesType type) {
    const auto isOfType = [&](int id) {
        const auto roll = tables.TbAttributes.GetOrDefault(id);
        // The lowest roll must be above 0, or a chicken could still end up with nothing of this
        // type.
        return roll && roll->AttributesType == type && roll->Min > 0;
    };
    // One slot has to guarantee the type alone. If slots 1 and 2 each had a single part without
    // it, a chicken made of those two parts could lack it.
    return any_of(PartType::kSlots, [&](int slot) {
        return all_of(tables.TbPart, [&](const cfg::part::Part& part) {
            // Parts of other slots pass, so that only those of `slot` decide.
            return SlotOf(part.ModelId_Ref) != slot || any_of(part.BaseAttributes, isOfType);
        });
    });
}

void CheckParts(Inspector& in) {
    in.Each(in.tables.TbPart, [&](const cfg::part::Part& part) {
        in.Text("PartName", part.PartName);
        in.Link("ModelId", in.tables.TbPartmodel, part.ModelId);
        in.Links("BaseAttributes", in.tables.TbAttributes, part.BaseAttributes);
        in.Links("QualityAttributes", in.tables.TbAttributes, part.QualityAttributes);
        in.OptionalLink("ReleaseSkill", in.tables.TbSkill, part.ReleaseSkill);
        in.Require(!NameOf(part.PartQuality).empty(), "PartQuality is unknown");
        // White is quality 1 and needs no entry; quality 3 needs at least two.
        in.Require(std::ssize(part.QualityAttributes) + 1 >= static_cast<int>(part.PartQuality),
                   "QualityAttributes needs an entry for each quality above white");
        in.Require(part.Curse.Min > 0 && part.Curse.Min <= part.Curse.Max, "Curse must be a range above 0");
    });
    // These concern the parts table as a whole, so they are tested once, after the rows.
    for (const auto type :
         {AttributesType::atk, AttributesType::hp, AttributesType::critDa, AttributesType::daReduce}) {
        in.Require(EveryChickenRolls(in.tables, type), "some four parts give no {}", NameOf(type));
    }
}

bool ACurseEggCanGive(const cfg::Tables& tables, const cfg::chicken::Chicken& set) {
    // A single curse egg must offer the right model in every slot. Two eggs that each cover half
    // of the set do not count.
    return any_of(tables.TbEgg, [&](const cfg::egg::Egg& egg) {
        const auto givesModelOfSet = [&](int slot) {
            return any_of(PartsOfPool(tables, egg.PartPool.BySlot()[slot - 1]),
                          [&](int part) { return ModelOf(tables, part) == set.ModelId.BySlot()[slot - 1]; });
        };
        return egg.EggType == cfg::egg::Type::curse && all_of(PartType::kSlots, givesModelOfSet);
    });
}

void CheckSets(Inspector& in) {
    in.Each(in.tables.TbChicken, [&](const cfg::chicken::Chicken& set) {
        in.Text("Name", set.Name);
        in.Asset("Res", set.Res);
        in.OptionalLink("TwoSkill", in.tables.TbSkill, set.TwoSkill);
        in.OptionalLink("FourSkill", in.tables.TbSkill, set.FourSkill);

        int cursed = 0;
        for (const int slot : PartType::kSlots) {
            const int modelId = set.ModelId.BySlot()[slot - 1];
            const auto model = in.Link("ModelId", in.tables.TbPartmodel, modelId);
            // A model that does not exist is left to Link, so it gets no second finding here.
            in.Require(!model || SlotOf(model) == slot, "ModelId: model {} does not fit slot {}", modelId, slot);
            cursed += IsCursedModel(in.tables, modelId) ? 1 : 0;
        }
        in.Require(cursed <= 1, "a cursed part is never inherited, so a set has one at most");
        // Because a cursed part is not inherited, breeding cannot complete such a set, and one egg
        // has to be able to give all of it. Sets without a cursed part are not held to this.
        in.Require(cursed == 0 || ACurseEggCanGive(in.tables, set), "no curse egg can give this set whole");
    });
}

void CheckPools(Inspector& in, std::string_view field, const cfg::egg::PartPool& pools, size_t fewestParts) {
    for (const int slot : PartType::kSlots) {
        const int poolId = pools.BySlot()[slot - 1];
        const std::set<int> parts = PartsOfPool(in.tables, poolId);
        // Counts different parts with a weight above 0, so a pool id without entries has none and
        // fails.
        in.Require(parts.size() >= fewestParts, "{}: pool {} needs at least {} parts", field, poolId, fewestParts);
        for (const int part : parts) {
            in.PartInSlot(field, part, slot);
        }
    }
}

void CheckEggs(Inspector& in) {
    in.Each(in.tables.TbPartpool, [&](const cfg::partpool::Partpool& entry) {
        in.Link("PartId", in.tables.TbPart, entry.PartId);
        in.Require(entry.Weight >= 0, "Weight is negative");
    });

    // One cursed part is enough for a pool to count as cursed. The rule for curse eggs below
    // counts such pools over the slots and refuses none as well as two.
    const auto givesCursedParts = [&](int poolId) {
        return any_of(PartsOfPool(in.tables, poolId),
                      [&](int part) { return IsCursedModel(in.tables, ModelOf(in.tables, part)); });
    };
    in.Each(in.tables.TbEgg, [&](const cfg::egg::Egg& egg) {
        in.Text("EggName", egg.EggName);
        in.Text("EggDes", egg.EggDes);
        in.Asset("EggIcon", egg.EggIcon);
        in.Asset("EggModel", egg.EggModel);
        CheckPools(in, "PartPool", egg.PartPool, 1);
        // A mutation leaves out the parent's part.
        CheckPools(in, "VariationPartPool", egg.VariationPartPool, 2);
        in.Require(
            egg.EggType != cfg::egg::Type::curse || std::ranges::count_if(egg.PartPool.BySlot(), givesCursedParts) == 1,
            "PartPool: a curse egg has exactly one cursed slot");
    });
}

void CheckEggWeights(Inspector& in, std::string_view field, const std::vector<int>& weights, cfg::egg::Type type) {
    // The position in the list stands for the quality, starting at 1. With weights 70, 30 and 0,
    // eggs of this type must exist in qualities 1 and 2, but not in 3. If all weights were 0,
    // there would be nothing to draw.
    in.Require(any_of(weights, [](int weight) { return weight > 0; }), "{} needs a weight above 0", field);
    for (int quality = 1; quality <= std::ssize(weights); ++quality) {
        // A player of level 1 always gets a white egg, whatever its weight.
        const bool drawn = weights[quality - 1] > 0 || (quality == 1 && type == cfg::egg::Type::normal);
        const auto fits = [&](const cfg::egg::Egg& egg) {
            return egg.EggType == type && static_cast<int>(egg.EggQuality) == quality;
        };
        // A quality that cannot be drawn needs no egg. For normal eggs quality 1 is needed even at
        // weight 0.
        in.Require(!drawn || any_of(in.tables.TbEgg, fits), "{}: there is no such egg of quality {}", field, quality);
    }
}

void CheckStartingChicken(Inspector& in, const std::vector<int>& parts) {
    // The loop below reads one part for each slot, so a list of another length must not get that
    // far.
    if (parts.size() != PartType::MaxPart) {
        in.Require(false, "InitHeroID needs four parts");
        return;
    }
    std::array<int, PartType::MaxPart> models{};
    for (const int slot : PartType::kSlots) {
        in.PartInSlot("InitHeroID", parts[slot - 1], slot);
        models[slot - 1] = ModelOf(in.tables, parts[slot - 1]);
    }
    for (const cfg::chicken::Chicken& set : in.tables.TbChicken) {
        // Compares all slots at once: only a starting chicken that matches a set with a FourSkill
        // in every slot is refused. Three matching parts, or a full set whose FourSkill is 0, are
        // fine.
        in.Require(set.FourSkill == 0 || set.ModelId.BySlot() != models, "InitHeroID: a super chicken cannot breed");
    }
}

}  // namespace

// None of these functions uses a result of another; each looks up what it needs in the tables.
void CheckChickens(Inspector& inspector) {
    CheckAttributes(inspector);
    CheckModels(inspector);
    CheckParts(inspector);
    CheckSets(inspector);
    CheckEggs(inspector);
    inspector.Each(inspector.tables.TbSetup, [&](const cfg::setup::Setup& setup) {
        CheckStartingChicken(inspector, setup.InitHeroID);
        CheckEggWeights(inspector, "NormalEggQualityProbID", setup.NormalEggQualityProbID, cfg::egg::Type::normal);
        CheckEggWeights(inspector, "CurseEggQualityProbID", setup.CurseEggQualityProbID, cfg::egg::Type::curse);
    });
}

}  // namespace Bake
