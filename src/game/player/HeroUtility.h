#pragma once

#include <array>

#include "game/player/Hero.h"

/// Questions about one chicken, and its flags.
namespace Kivo::HeroUtility {

/// Part ids or part model ids: head, body, wing, tail.
using SlotIds = std::array<int, 4>;

bool IsHousing(const Infos::Hero& hero);
bool IsDeleted(const Infos::Hero& hero);
bool IsBattle(const Infos::Hero& hero);
bool IsLocked(const Infos::Hero& hero);

bool IsFreeFlag(const Infos::Hero& hero);        ///< No flag at all.
bool IsTeamUp(const Infos::Hero& hero);          ///< May join the battle team.
bool IsFreeBattleFlag(const Infos::Hero& hero);  ///< Counts as living in the yard.
bool IsVisibleFlag(const Infos::Hero& hero);     ///< Is shown in the yard.
bool CanDelete(const Infos::Hero& hero);         ///< The lock is for the caller to check.

void SetFlag(Infos::Hero& hero, HeroFlagType flag);
void ResetFlag(Infos::Hero& hero, HeroFlagType flag);

/// Unmutated parts with no attributes.
Infos::PartMap MakeParts(const SlotIds& partIDs);

/// 0 for an empty slot.
SlotIds GetPartIDs(const Infos::PartMap& parts);

/// 0 for an empty slot and for a part that the tables do not know.
SlotIds GetModelIDs(const Infos::PartMap& parts);
SlotIds GetModelIDs(const Infos::Hero& hero);

/// Wears a whole set that has a four-piece skill. Such a chicken does not breed.
bool IsSuper(const Infos::Hero& hero);

}  // namespace Kivo::HeroUtility
