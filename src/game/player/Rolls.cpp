/*
 * Draws egg kinds, their parts and mutations from the config tables. Almost every draw by weight
 * ends in `DrawIndex`: `RandQuality` turns its index into a position from 1, and
 * `RandPartFromPool` uses it to pick among the pool rows left after filtering. Egg parts are built
 * slot by slot, either from the pools alone or by inheriting from parents first and then replacing
 * the slots that mutate. Results are returned to the caller, and the record is only read.
 */
#include "game/player/Rolls.h"

#include <algorithm>
#include <numeric>

#include <fmt/ranges.h>

#include "config/Lookups.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/player/Derivation.h"
#include "game/player/Ids.h"

namespace Kivo::PlayerUtility {
namespace {

using Engine::Random::Range;

constexpr int kPercent = 100;
// Must stay different from every entry of `PartType::kSlots`, since it is compared with them to
// mean that no slot mutates.
constexpr int kNoSlot = 0;
// Filters out part id 0 only, and makes 0 the result when a pool has nothing to offer.
constexpr int kNoFilter[] = {0, 0};

/// An index drawn by weight; nothing when no weight is above 0.
std::optional<size_t> DrawIndex(std::span<const int> weights) {
    // The 0.0 makes the total a double, so large weights cannot overflow an int while they are
    // summed.
    const int draw = Range(0, Engine::ToInt(std::accumulate(weights.begin(), weights.end(), 0.0)));
    int64_t sum = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        // Weights 70, 20 and 10 give a draw from 0 to 99. A draw of 75 passes the first sum, 70,
        // and stops at the second, 90, so index 1 is chosen. A weight of 0 never raises the sum
        // and so is never chosen.
        if (sum > draw) {
            return index;
        }
    }
    return std::nullopt;
}

int PickOne(std::span<const int> ids) {
    // The upper end of `Range` is exclusive. The list must not be empty, which callers ensure
    // beforehand.
    return ids[Range(0, static_cast<int>(ids.size()))];
}

int RandMutatedSlot() {
    return IsMutation() ? PickOne(PartType::kSlots) : kNoSlot;
}

Infos::PartMap RandPoolParts(const cfg::egg::Egg& egg, int mutatedSlot) {
    Infos::PartMap parts;
    for (const int slot : PartType::kSlots) {
        const bool mutated = slot == mutatedSlot;
        const int pool =
            mutated ? EggConfigUtility::GetVariationPartPoolId(egg, slot) : EggConfigUtility::GetPartPoolId(egg, slot);
        parts[slot] = {.Id = RandPartFromPool(pool, kNoFilter), .Mutation = mutated};
    }
    return parts;
}

}  // namespace

int RandQuality(std::span<const int> weights) {
    const std::optional<size_t> index = DrawIndex(weights);
    return static_cast<int>(index ? *index + 1 : weights.size());
}

int RandEgg(std::span<const int> weights, int eggType) {
    // Quality is settled first and the kind is then drawn evenly, so adding more kinds to a
    // quality does not make that quality more likely.
    const int quality = RandQuality(weights);
    std::vector<int> candidates;
    for (const cfg::egg::Egg& egg : EggConfigUtility::GetConfigs()) {
        if (static_cast<int>(egg.EggQuality) == quality && static_cast<int>(egg.EggType) == eggType) {
            candidates.push_back(egg.Id);
        }
    }
    if (candidates.empty()) {
        throw cfg::TableError(fmt::format("no egg of quality {} and type {}", quality, eggType));
    }
    return PickOne(candidates);
}

int RandNormalEgg() {
    return RandEgg(GlobalConfigUtility::Setup().NormalEggQualityProbID, EggType::Normal);
}

int RandLowerLevelEgg() {
    // With a single weight above 0 the draw can only give position 1, which is the quality wanted
    // here.
    return RandEgg(std::array{kPercent}, EggType::Normal);
}

int RandCurseEgg() {
    return RandEgg(GlobalConfigUtility::Setup().CurseEggQualityProbID, EggType::Curse);
}

int RandPartFromPool(int poolID, std::span<const int> filterIDs) {
    std::vector<int> parts;
    std::vector<int> weights;
    for (const cfg::partpool::Partpool& entry : PartPoolConfigUtility::GetConfigs()) {
        // A part listed in several rows of the pool is kept each time, so its chances add up.
        if (entry.PoolId == poolID && std::ranges::count(filterIDs, entry.PartId) == 0) {
            parts.push_back(entry.PartId);
            weights.push_back(entry.Weight);
        }
    }
    if (parts.empty()) {
        Engine::Log::Warning("part pool not found, pool_id:{},filter_id:{}", poolID, filterIDs);
        return filterIDs.empty() ? 0 : filterIDs.front();
    }
    // `parts` and `weights` are filled in step, so one index serves both. If all the weights are
    // 0, the first part is taken.
    return parts[DrawIndex(weights).value_or(0)];
}

int ReRandPart(int partID) {
    const auto part = PartConfigUtility::GetConfig(partID);
    if (!part) {
        Engine::Log::Error("part config not found: {}", partID);
        return partID;
    }

    std::map<int, int> firstOfQuality;
    for (const cfg::part::Part& row : PartConfigUtility::GetConfigs()) {
        if (row.ModelId == part->ModelId) {
            // `emplace` keeps the first row seen for a quality and ignores later ones.
            firstOfQuality.emplace(static_cast<int>(row.PartQuality), row.Id);
        }
    }

    const std::vector<int>& qualityWeights = GlobalConfigUtility::Setup().NormalEggQualityProbID;
    std::vector<int> weights;
    for (const auto& [quality, id] : firstOfQuality) {
        // Qualities the model lacks are left out, and the remaining weights keep the map's order.
        // With qualities 1 and 3 and weights 60, 30 and 10, the list is 60 and 10; position 2 then
        // leads to the row of quality 3. A quality beyond the configured weights gets 0.
        weights.push_back(quality >= 1 && quality <= std::ssize(qualityWeights) ? qualityWeights[quality - 1] : 0);
    }
    return std::next(firstOfQuality.begin(), RandQuality(weights) - 1)->second;
}

bool IsMutation() {
    // The draw runs from 0 to 99, so a setting of 5 succeeds on 0 to 4, which is 5 percent.
    return Range(0, kPercent) < GlobalConfigUtility::Setup().MutationProbID;
}

Infos::PartMap RandNormalEggParts(const Infos::Player& player, std::span<const int> parents, int eggConfigID) {
    if (parents.empty()) {
        throw std::invalid_argument("a coop egg needs a parent");
    }
    const cfg::egg::Egg& egg = *EggConfigUtility::GetConfig(eggConfigID);
    const auto partsOfParents = [&](int slot) {
        std::vector<int> ids;
        for (const int parent : parents) {
            ids.push_back(Infos::Find(player.Heros, parent)->Parts.at(slot).Id);
        }
        return ids;
    };

    Infos::PartMap parts;
    std::vector<int> mutating;
    for (const int slot : PartType::kSlots) {
        parts[slot].Id = PickOne(partsOfParents(slot));
        const auto model = GetPartModel(parts[slot].Id);
        if (model && PartType::IsCursed(static_cast<int>(model->PartType))) {
            mutating.push_back(slot);
        }
    }
    // A slot already listed for its cursed part is not added again, or it would be rolled twice.
    if (const int slot = RandMutatedSlot(); slot != kNoSlot && std::ranges::count(mutating, slot) == 0) {
        mutating.push_back(slot);
    }

    for (const int slot : mutating) {
        const int pool = EggConfigUtility::GetVariationPartPoolId(egg, slot);
        // The parents' own parts are filtered out, so that a mutation brings something new. If the
        // pool holds nothing else, the slot gets the first parent's part and still counts as
        // mutated.
        parts[slot] = {.Id = RandPartFromPool(pool, partsOfParents(slot)), .Mutation = true};
    }
    return parts;
}

Infos::PartMap RandNormalEggParts(int eggConfigID) {
    return RandPoolParts(*EggConfigUtility::GetConfig(eggConfigID), RandMutatedSlot());
}

Infos::PartMap RandCurseEggParts(int eggConfigID) {
    return RandPoolParts(*EggConfigUtility::GetConfig(eggConfigID), kNoSlot);
}

}  // namespace Kivo::PlayerUtility
