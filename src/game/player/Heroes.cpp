/*
 * Makes, changes and removes the chickens in `Player->Heros`. Each new one passes through
 * `AddHeroImpl`, which derives its values with `InitHero` and only then stores it; a recast runs
 * the same derivation again. Chickens and yard eggs name their parents by id, so a removed parent
 * stays as a flagged record while `IsOtherParent` still finds a child that counts. `RemoveHero`
 * and `RemoveEgg` both call `RemoveParents`, which erases such records once the last of these
 * children is gone.
 */
#include "game/player/Heroes.h"

#include "framework/Game.h"
#include "framework/timer/TimeHelper.h"
#include "game/player/Collections.h"
#include "game/player/Derivation.h"
#include "game/player/FightPower.h"
#include "game/player/HeroUtility.h"
#include "game/player/PlayerEvents.h"
#include "game/player/Progress.h"
#include "game/player/Rolls.h"
#include "game/player/Saturating.h"

namespace Kivo::PlayerComponentSystem {
namespace {

using Infos::Hero;

/// The chicken that follows `id` in the order `before`, or else the first of all.
Ref<Hero> Neighbour(const PlayerComponent& self, int id, auto before) {
    Ref<Hero> first;
    Ref<Hero> next;
    for (const auto& [otherId, hero] : self.Player->Heros) {
        if (otherId == id || HeroUtility::IsDeleted(*hero)) {
            continue;
        }
        // One pass finds both answers: `next` is the closest id beyond `id` in the given order,
        // `first` the start of the order, used for wrapping round. With chickens 2, 5 and 9,
        // `NextHero` of 5 is 9 and of 9 is 2; `PreHero` of 5 is 2 and of 2 is 9.
        Ref<Hero>& best = before(id, otherId) ? next : first;
        if (!best || before(otherId, best->Id)) {
            best = hero;
        }
    }
    return next ? next : first;
}

}  // namespace

void InitHero(const PlayerComponent& self, Hero& hero) {
    InitHeroHeroType(hero);
    InitHeroDesc(hero);
    InitHeroSkill(hero);
    InitHeroAttrs(hero);
    InitHeroCurseValue(hero);
    InitHeroFight(self, hero);
}

void InitHeroFight(const PlayerComponent& self, Hero& hero) {
    hero.TotalFight = FightAttrsCalc::TotalFight(self, hero);
}

Ref<Hero> AddHeroImpl(PlayerComponent& self, int id, int eggConfigId, std::vector<int> parents, Infos::PartMap parts) {
    if (GetHero(self, id)) {
        throw std::invalid_argument(fmt::format("there is a chicken {} already", id));
    }
    const auto hero = MakeRef<Hero>();
    hero->Id = id;
    hero->EggConfigId = eggConfigId;
    hero->CreateTime = TimeHelper::ClientNowSeconds();
    hero->Parents = std::move(parents);
    hero->Parts = std::move(parts);
    for (auto& [slot, part] : hero->Parts) {
        part.Attributes.clear();
    }
    InitHero(self, *hero);

    // Nothing in the player's record has changed up to here, so a derivation that throws leaves no
    // half-made chicken behind.
    AddDna(*self.Player, *hero);
    AddCollection(*self.Player, *hero);
    self.Player->Heros[id] = hero;
    return hero;
}

Ref<Hero> AddNewHero(PlayerComponent& self, int eggConfigId, Infos::PartMap parts) {
    const Ref<Hero> hero = AddHeroImpl(self, NextId(self.Player->AutoNo), eggConfigId, {}, std::move(parts));
    // The counter moves on only after the chicken is stored; when `AddHeroImpl` throws, the id is
    // still free for the next one.
    self.Player->AutoNo = hero->Id;
    return hero;
}

Ref<Hero> AddHeroByEgg(PlayerComponent& self, int eggID) {
    const Ref<Infos::Egg> egg = Infos::Find(self.Player->Eggs, eggID);
    const Ref<Hero> hero = AddHeroImpl(self, egg->Id, egg->ConfigId, egg->Parents, egg->Parts);
    // The chicken must be stored before the egg goes. It carries the same parents, so
    // `RemoveParents` still finds a child for them; the other way round, a deleted parent would be
    // erased while its chick was hatching.
    RemoveEgg(*self.Player, egg);
    AddIncubationExp(self);
    self.updateFlag.Hero = true;
    return hero;
}

Ref<Hero> AddHero(PlayerComponent& self, int headID, int bodyID, int wingID, int tailID) {
    const Ref<Hero> hero = AddNewHero(self, 0, HeroUtility::MakeParts({headID, bodyID, wingID, tailID}));
    Game::EventSystem().Publish(EventType::ResouceUpdate{CurrentScene(self), hero->Id, 0});
    return hero;
}

Ref<Hero> GetHero(const PlayerComponent& self, int id) {
    return Infos::Find(self.Player->Heros, id);
}

Ref<Hero> PreHero(const PlayerComponent& self, int id) {
    return Neighbour(self, id, std::greater());
}

Ref<Hero> NextHero(const PlayerComponent& self, int id) {
    return Neighbour(self, id, std::less());
}

int GetHeroLevel(const PlayerComponent& self, int id) {
    int level = 0;
    if (const Ref<Hero> hero = GetHero(self, id)) {
        for (const auto& [slot, part] : hero->Parts) {
            AddSaturating(level, GetPartCollectionLevel(self, part.Id));
        }
    }
    return level;
}

bool RecastHero(PlayerComponent& self, int heroID) {
    const Ref<Hero> hero = GetHero(self, heroID);
    if (!hero) {
        return false;
    }

    // Work on a copy: a roll that fails must not leave the chicken without its values.
    Hero recast = *hero;
    for (auto& [slot, part] : recast.Parts) {
        part.Id = PlayerUtility::ReRandPart(part.Id);
        part.Attributes.clear();
    }
    // `GetCloneCost` reads this count, so each recast moves the chicken one row on in the price
    // table.
    AddSaturating(recast.RecastTimes, 1);
    recast.Skills.clear();
    recast.Attributes.clear();
    InitHero(self, recast);
    *hero = std::move(recast);

    Game::EventSystem().Publish(Events::HeroRecast{CurrentScene(self), heroID});
    return true;
}

std::optional<cfg::goods::cost> GetCloneCost(const Infos::Hero& hero) {
    const auto& rows = CloneConfigUtility::GetConfigs().DataMap();
    if (rows.empty()) {
        return std::nullopt;
    }
    const cfg::clone::Clone& last = *rows.rbegin()->second;
    // Row n prices the n-th recast. If the last row is 10, a chicken with 0 recasts pays row 1,
    // and one with 10 or more pays row 10. Comparing before adding also keeps a saturated count
    // from overflowing.
    const auto next = hero.RecastTimes < last.Id ? CloneConfigUtility::GetConfig(hero.RecastTimes + 1) : nullptr;
    return next ? next->Cost : last.Cost;
}

void RenameHero(PlayerComponent& self, int heroID, std::string newName) {
    if (const Ref<Hero> hero = GetHero(self, heroID)) {
        hero->Name = std::move(newName);
    }
    Game::EventSystem().Publish(Events::HeroRename{CurrentScene(self), heroID});
}

Ref<Hero> RemoveHero(PlayerComponent& self, int heroID) {
    const Ref<Hero> hero = GetHero(self, heroID);
    if (!hero || !HeroUtility::CanDelete(*hero)) {
        return hero;
    }

    Infos::Player& player = *self.Player;
    AddSaturating(player.CurseValue, hero->CurseValue);
    if (IsOtherParent(player, heroID)) {
        HeroUtility::SetFlag(*hero, HeroFlagType::Deleted);
    } else {
        player.Heros.erase(heroID);
    }
    // By now the chicken is erased or flagged, so it no longer counts as a child and its own
    // parents may go too. The local `hero` keeps the record, and with it `Parents`, alive after
    // the erase.
    RemoveParents(player, hero->Parents);

    self.updateFlag.Hero = true;
    Game::EventSystem().Publish(Events::HeroDead{CurrentScene(self), heroID});
    return hero;
}

bool IsOtherParent(const Infos::Player& player, int heroID) {
    const auto isChild = [&](const auto& entry) { return std::ranges::count(entry.second->Parents, heroID) > 0; };
    // A chicken in the yard holds its parents only while it has no flag; an egg holds them in any
    // case.
    const auto isFreeChild = [&](const auto& entry) {
        return HeroUtility::IsFreeFlag(*entry.second) && isChild(entry);
    };
    return std::ranges::any_of(player.Eggs, isChild) || std::ranges::any_of(player.Heros, isFreeChild);
}

// One generation is enough: a flagged chicken had its own parents checked when it was removed. An
// id that occurs twice is harmless, since the second look-up finds nothing.
void RemoveParents(Infos::Player& player, std::span<const int> parents) {
    for (const int id : parents) {
        const Ref<Hero> parent = Infos::Find(player.Heros, id);
        if (parent && HeroUtility::IsDeleted(*parent) && !IsOtherParent(player, id)) {
            player.Heros.erase(id);
        }
    }
}

// `egg` is taken by value, so its `Parents` can still be read after the map has dropped the
// record. The egg has to leave first, or it would count as a child of the very parents being
// checked.
void RemoveEgg(Infos::Player& player, Ref<Infos::Egg> egg) {
    player.Eggs.erase(egg->Id);
    RemoveParents(player, egg->Parents);
}

}  // namespace Kivo::PlayerComponentSystem
