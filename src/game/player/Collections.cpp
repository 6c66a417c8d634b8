/*
 * Keeps two records of a player's discoveries: combinations of four part models, and one entry
 * with counters and a level for each model. Collections are keyed by model id, so a part id is
 * first translated through the part config, and different parts of one model share an entry.
 * Raising an entry's level also refreshes the stored fight power of the heroes that use the model.
 */
#include "game/player/Collections.h"

#include "config/Lookups.h"
#include "framework/timer/TimeHelper.h"
#include "game/player/FightPower.h"
#include "game/player/HeroUtility.h"
#include "game/player/Saturating.h"

namespace Kivo {
namespace {

using Infos::Collection;

std::optional<int> ModelOf(int partID) {
    const auto part = PartConfigUtility::GetConfig(partID);
    if (!part) {
        Log::Warning("part config not found: {}", partID);
        return std::nullopt;
    }
    return part->ModelId;
}

}  // namespace

Ref<Infos::DNA> PlayerComponentSystem::AddDna(Infos::Player& player, const Infos::Hero& hero) {
    const auto [head, body, wing, tail] = HeroUtility::GetModelIDs(hero);
    // A known combination is returned as it is, so its `GetTime` stays that of the first hero that
    // had it.
    if (const auto known = GetHeroDNA(player, head, body, wing, tail)) {
        return known;
    }
    player.DnaId = NextId(player.DnaId);
    const auto dna = Infos::FindOrAdd(player.DNAs, player.DnaId);
    dna->GetTime = hero.CreateTime;
    // The order head, body, wing, tail is the one `GetHeroDNA` compares in, so both have to change
    // together.
    dna->Parts = {{head}, {body}, {wing}, {tail}};
    return dna;
}

Ref<Infos::DNA> PlayerComponentSystem::GetHeroDNA(const Infos::Player& player, int headID, int bodyID, int wingID,
                                                  int tailID) {
    for (const auto& [id, dna] : player.DNAs) {
        // Length and order both have to agree: models 1, 2, 3, 4 do not match 2, 1, 3, 4.
        if (std::ranges::equal(dna->Parts, std::array{headID, bodyID, wingID, tailID}, {}, &Infos::PartDNA::Id)) {
            return dna;
        }
    }
    return nullptr;
}

void PlayerComponentSystem::AddCollection(Infos::Player& player, const Infos::Hero& hero) {
    for (const auto& [slot, part] : hero.Parts) {
        // A part without a config is skipped, and the remaining ones are still counted.
        if (const Ref<Collection> collection = GetOrAddPartCollection(player, part.Id)) {
            // A plain part raises `MutationCount` only while that is 0. Starting from a new entry
            // with zero counts, plain, plain, mutated ends with `MutationCount` 2 and `GetCount`
            // 3.
            if (part.Mutation || collection->MutationCount == 0) {
                AddSaturating(collection->MutationCount, 1);
            }
            AddSaturating(collection->GetCount, 1);
        }
    }
}

Ref<Collection> PlayerComponentSystem::AddCollection(PlayerComponent& self, int modelID, int num) {
    const Ref<Collection> collection = GetOrAddCollection(*self.Player, modelID);
    AddSaturating(collection->MutationCount, num);
    AddSaturating(collection->GetCount, num);
    return collection;
}

Ref<Collection> PlayerComponentSystem::GetOrAddCollection(Infos::Player& player, int modelID) {
    // The check keeps `GetTime` at the first discovery; stamping it on each call would overwrite
    // it.
    if (!player.Collections.contains(modelID)) {
        Infos::FindOrAdd(player.Collections, modelID)->GetTime = TimeHelper::ClientNowSeconds();
    }
    return player.Collections.at(modelID);
}

Ref<Collection> PlayerComponentSystem::GetOrAddPartCollection(Infos::Player& player, int partID) {
    const std::optional<int> modelID = ModelOf(partID);
    return modelID ? GetOrAddCollection(player, *modelID) : nullptr;
}

Ref<Collection> PlayerComponentSystem::GetPartCollection(const Infos::Player& player, int partID) {
    const std::optional<int> modelID = ModelOf(partID);
    return modelID ? Infos::Find(player.Collections, *modelID) : nullptr;
}

Ref<Collection> PlayerComponentSystem::GetPartCollection(const PlayerComponent& self, int partID) {
    return GetPartCollection(*self.Player, partID);
}

int PlayerComponentSystem::GetPartCollectionLevel(const PlayerComponent& self, int partID) {
    const Ref<Collection> collection = GetPartCollection(self, partID);
    // The level shown is one above the stored one: 4 gives 5, and a model without an entry gives
    // 1. The sum is made in 64 bits so that the largest int cannot overflow before `Saturate`.
    return collection ? Saturate(collection->Level + int64_t{1}) : 1;
}

bool PlayerComponentSystem::UpgradeCollectionLevel(PlayerComponent& self, int modelID, int level) {
    const Ref<Collection> collection = Infos::Find(self.Player->Collections, modelID);
    if (!collection) {
        // No entry is made here, so a model that was not discovered yet stays unchanged and the
        // caller gets false.
        return false;
    }
    AddSaturating(collection->Level, level);
    // `TotalFight` is a stored result, so it is worked out again once the new level is in place. A
    // hero wearing the model in several slots is still recalculated just once.
    for (const auto& [id, hero] : self.Player->Heros) {
        if (std::ranges::count(HeroUtility::GetModelIDs(*hero), modelID) > 0) {
            hero->TotalFight = FightAttrsCalc::TotalFight(self, *hero);
        }
    }
    return true;
}

int CollectionHelper::GetMutationCount(const Collection& collection) {
    return std::max(collection.GetCount, collection.MutationCount);
}

}  // namespace Kivo
