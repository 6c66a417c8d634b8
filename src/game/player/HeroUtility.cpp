/*
 * Reads and changes the flag bits of a chicken, and converts between its part map and plain arrays
 * of ids. Slots count from 1 in the map and from 0 in the arrays, hence the `slot - 1` in both
 * directions. The flag setters do not check combinations, so callers must keep those sensible.
 */
#include "game/player/HeroUtility.h"

#include <algorithm>

#include "config/Lookups.h"
#include "game/player/Ids.h"

namespace Kivo::HeroUtility {
namespace {

bool Has(const Infos::Hero& hero, HeroFlagType flag) {
    return (static_cast<int>(hero.Flag) & static_cast<int>(flag)) != 0;
}

}  // namespace

bool IsHousing(const Infos::Hero& hero) {
    return Has(hero, HeroFlagType::Housing);
}

bool IsDeleted(const Infos::Hero& hero) {
    return Has(hero, HeroFlagType::Deleted);
}

bool IsBattle(const Infos::Hero& hero) {
    return Has(hero, HeroFlagType::Battle);
}

bool IsLocked(const Infos::Hero& hero) {
    return Has(hero, HeroFlagType::Locked);
}

// Compares the whole value, because `Has` with `None` masks with 0 and is false for every chicken.
bool IsFreeFlag(const Infos::Hero& hero) {
    return hero.Flag == HeroFlagType::None;
}

bool IsTeamUp(const Infos::Hero& hero) {
    return !IsDeleted(hero) && !IsBattle(hero);
}

bool IsFreeBattleFlag(const Infos::Hero& hero) {
    return !IsDeleted(hero) && !IsHousing(hero);
}

bool IsVisibleFlag(const Infos::Hero& hero) {
    return IsFreeBattleFlag(hero);
}

// A chicken in the chicken house passes, and so does a locked one.
bool CanDelete(const Infos::Hero& hero) {
    return IsTeamUp(hero);
}

// Other bits stay: adding `Locked` (16) to `Battle` (4) gives 20, and resetting `Battle` then
// leaves 16.
void SetFlag(Infos::Hero& hero, HeroFlagType flag) {
    hero.Flag = static_cast<HeroFlagType>(static_cast<int>(hero.Flag) | static_cast<int>(flag));
}

void ResetFlag(Infos::Hero& hero, HeroFlagType flag) {
    hero.Flag = static_cast<HeroFlagType>(static_cast<int>(hero.Flag) & ~static_cast<int>(flag));
}

Infos::PartMap MakeParts(const SlotIds& partIDs) {
    Infos::PartMap parts;
    for (const int slot : PartType::kSlots) {
        parts[slot].Id = partIDs[slot - 1];
    }
    return parts;
}

SlotIds GetPartIDs(const Infos::PartMap& parts) {
    SlotIds ids{};
    for (const int slot : PartType::kSlots) {
        if (const auto part = parts.find(slot); part != parts.end()) {
            ids[slot - 1] = part->second.Id;
        }
    }
    return ids;
}

SlotIds GetModelIDs(const Infos::PartMap& parts) {
    SlotIds ids = GetPartIDs(parts);
    // Overwrites each part id with its model id in place, so the slot order is kept.
    for (int& id : ids) {
        const auto part = PartConfigUtility::GetConfig(id);
        id = part ? part->ModelId : 0;
    }
    return ids;
}

SlotIds GetModelIDs(const Infos::Hero& hero) {
    return GetModelIDs(hero.Parts);
}

bool IsSuper(const Infos::Hero& hero) {
    const SlotIds models = GetModelIDs(hero);
    return std::ranges::any_of(ChickenConfigUtility::GetConfigs(), [&](const cfg::chicken::Chicken& set) {
        // All four models must match, each in its own slot; a set without a four-piece skill does
        // not count.
        return set.FourSkill != 0 && set.ModelId.BySlot() == models;
    });
}

}  // namespace Kivo::HeroUtility
