/*
 * Ranks the player's chickens by fight power and answers the bot's questions from that ranking.
 * StrongestFirst is the base: the team is its head, the breeders are a filtered copy, and the
 * spare chicken is the last one left when team and parents are taken out. Advice on recasting and
 * research looks only at the best team. Nothing is cached, so each answer fits the record at the
 * moment of the call.
 */
#include "bot/Flock.h"

#include <numeric>

#include "config/Lookups.h"
#include "game/player/HeroUtility.h"
#include "game/player/PartProgress.h"

namespace Bot::Flock {

using namespace Kivo;

namespace {

std::vector<Chicken> StrongestFirst(const PlayerComponent& player) {
    std::vector<Chicken> chickens;
    for (const auto& [id, hero] : player.Player->Heros) {
        if (!HeroUtility::IsDeleted(*hero)) {
            chickens.push_back(hero);
        }
    }
    // The sort is stable, so chickens of equal power keep the order of the record and do not swap
    // places between calls.
    std::ranges::stable_sort(chickens, std::greater(), [](const Chicken& chicken) { return chicken->TotalFight; });
    return chickens;
}

std::vector<Chicken> Breeders(const PlayerComponent& player) {
    std::vector<Chicken> chickens = StrongestFirst(player);
    std::erase_if(chickens, [](const Chicken& chicken) { return HeroUtility::IsSuper(*chicken); });
    return chickens;
}

// One cursed part is enough to rule out the whole set.
bool IsCursed(const cfg::chicken::Chicken& set) {
    return std::ranges::any_of(set.ModelId.BySlot(), [](int model) {
        return PartType::IsCursed(static_cast<int>(PartmodelConfigUtility::GetConfig(model)->PartType));
    });
}

int PartsWorn(const Chicken& chicken, const cfg::chicken::Chicken& set) {
    const HeroUtility::SlotIds worn = HeroUtility::GetModelIDs(*chicken);
    // Compares slot by slot, so both lists must have the same slot order. Worn 11, 12, 13, 14
    // against a set of 11, 20, 13, 14 gives 3.
    return std::transform_reduce(worn.begin(), worn.end(), set.ModelId.BySlot().begin(), 0, std::plus(),
                                 std::equal_to());
}

float MeanQuality(const Chicken& chicken) {
    float sum = 0;
    for (const auto& [slot, part] : chicken->Parts) {
        sum += static_cast<float>(PartConfigUtility::GetConfig(part.Id)->PartQuality);
    }
    // Without parts this is 0 / 0, which gives NaN; the comparison in WorthRecasting is then false
    // and the chicken is passed over.
    return sum / static_cast<float>(chicken->Parts.size());
}

float MeanRecastQuality() {
    float sum = 0;
    float weights = 0;
    float quality = 0;
    for (const int weight : GlobalConfigUtility::Setup().NormalEggQualityProbID) {
        // The place in the list is the quality, counted from 1. Weights of 50, 30 and 20 give (50
        // + 60 + 60) / 100 = 1.7.
        sum += ++quality * static_cast<float>(weight);
        weights += static_cast<float>(weight);
    }
    return sum / weights;
}

}  // namespace

std::vector<Chicken> BestTeam(const PlayerComponent& player) {
    std::vector<Chicken> team = StrongestFirst(player);
    // The smaller of the two sizes is taken, so a small flock gives a short team and not one
    // padded with nulls.
    team.resize(std::min<size_t>(team.size(), RankConfigUtility::ChickBattleNum(player.Player->Level)));
    return team;
}

int PowerOf(const std::vector<Chicken>& chickens) {
    return std::accumulate(chickens.begin(), chickens.end(), 0,
                           [](int sum, const Chicken& chicken) { return sum + chicken->TotalFight; });
}

Chicken BestParent(const PlayerComponent& player) {
    const std::vector<Chicken> breeders = Breeders(player);
    return breeders.empty() ? nullptr : breeders.front();
}

std::vector<int> MissingSets(const PlayerComponent& player) {
    std::vector<int> missing;
    for (const cfg::chicken::Chicken& set : ChickenConfigUtility::GetConfigs()) {
        const auto [head, body, wing, tail] = set.ModelId.BySlot();
        if (!PlayerComponentSystem::GetHeroDNA(*player.Player, head, body, wing, tail)) {
            missing.push_back(set.Id);
        }
    }
    return missing;
}

Chicken ParentForASet(const PlayerComponent& player) {
    const std::vector<Chicken> breeders = Breeders(player);
    Chicken nearest;
    // Starting at -1 lets a chicken that wears no part of the set still be chosen. On a tie the
    // earlier set wins, and within a set the stronger chicken.
    int mostWorn = -1;
    for (const int id : MissingSets(player)) {
        const cfg::chicken::Chicken& set = *ChickenConfigUtility::GetConfig(id);
        if (IsCursed(set)) {
            continue;
        }
        for (const Chicken& chicken : breeders) {
            if (const int worn = PartsWorn(chicken, set); worn > mostWorn) {
                nearest = chicken;
                mostWorn = worn;
            }
        }
    }
    return nearest;
}

Chicken Spare(const PlayerComponent& player) {
    std::vector<Chicken> needed = BestTeam(player);
    // Either parent may be null; that does no harm, because the list searched below holds no
    // nulls.
    needed.push_back(BestParent(player));
    needed.push_back(ParentForASet(player));

    std::vector<Chicken> spare = StrongestFirst(player);
    std::erase_if(spare, [&](const Chicken& chicken) {
        return !HeroUtility::CanDelete(*chicken) || std::ranges::count(needed, chicken) > 0;
    });
    // Erasing keeps the order, so the last one is the weakest.
    return spare.empty() ? nullptr : spare.back();
}

Chicken WorthRecasting(const PlayerComponent& player) {
    for (const Chicken& chicken : BestTeam(player)) {
        // The search runs from the strongest down and stops at the first chicken below the
        // average.
        if (MeanQuality(chicken) < MeanRecastQuality()) {
            return chicken;
        }
    }
    return nullptr;
}

std::optional<int> BestResearch(const PlayerComponent& player) {
    // Counts how many parts in the team use each model, since one research level helps all its
    // wearers.
    std::map<int, int> wearers;
    for (const Chicken& chicken : BestTeam(player)) {
        for (const int model : HeroUtility::GetModelIDs(*chicken)) {
            ++wearers[model];
        }
    }

    std::optional<int> best;
    double bestValue = 0;
    for (const auto& [model, count] : wearers) {
        const PartProgress progress(*player.Player, model);
        if (!progress.CanUpgrade()) {
            continue;
        }
        const int gain = PartlevelConfigUtility::GetSums(progress.level + 1).addHp - progress.sums.addHp;
        // Three wearers gaining 40 each for a price of 60 score 2, and beat five gaining 10 each
        // for 50, which score 1. An upgrade without gain is not chosen, and on a tie the lower
        // model id stays.
        if (const double value = static_cast<double>(count * gain) / progress.sums.cost->Num; value > bestValue) {
            best = model;
            bestValue = value;
        }
    }
    return best;
}

}  // namespace Bot::Flock
