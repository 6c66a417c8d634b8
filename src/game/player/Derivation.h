#pragma once

#include <vector>

#include "config/Lookups.h"
#include "game/player/Hero.h"

// What follows from a chicken's four parts: skeleton, skills, attributes, weight, description and curse value.

namespace Kivo {
namespace PlayerUtility {

/// The model of a part. Warns and gives nothing when the part or its model has no row.
cfg::Row<cfg::partmodel::Partmodel> GetPartModel(int partID);

struct PartSkeleton {
    int skeletonID = 0;
    bool isCursed = false;
};

/// A part without a model counts as basic and not cursed.
PartSkeleton GetSkeletonType(int partID);
/// The first cursed part decides; else the first part whose skeleton is not the basic one.
int GetSkeletonType(int headID, int bodyID, int wingID, int tailID);
int GetModelType(const Infos::PartMap& parts);

/// Set skills, part skills and talents, in that order, each once and without the superseded ones.
std::vector<int> GetReleaseSkillID(int skeletonType, const Infos::PartMap& parts);

/// Drops repeats, then skills that another in the list supersedes. Returns the superseded ones.
std::vector<int> ReplaceSkill(std::vector<int>& skillIDs);

/// Adds `amount` to an attribute, which starts at 0.
void AddAttribute(Infos::AttributeMap& attributes, int id, float amount);

/// Adds one roll of this row of the attribute table.
void RollAttribute(Infos::AttributeMap& attributes, int attributeRowID);

}  // namespace PlayerUtility

/// The steps of `InitHero`, in its order. They throw where the tables lack a row that they need.
namespace PlayerComponentSystem {

void InitHeroHeroType(Infos::Hero& hero);  ///< Skeleton type and weight.
void InitHeroDesc(Infos::Hero& hero);      ///< Keeps a description that is there.
void InitHeroSkill(Infos::Hero& hero);
void InitHeroAttrs(Infos::Hero& hero);       ///< `InitHeroTypeAttrs`, then `InitHeroPartAttr` for each part.
void InitHeroCurseValue(Infos::Hero& hero);  ///< Adds to the value that is there.

/// Footprint, speed and normal attack of the skeleton type. Opponents get theirs from here too.
void InitHeroTypeAttrs(Infos::Hero& hero);
void InitHeroPartAttr(Infos::Part& part);

}  // namespace PlayerComponentSystem
}  // namespace Kivo
