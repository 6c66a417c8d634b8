/*
 * Lays coop and curse eggs for a player and answers questions about the eggs that are stored. Both
 * ways of laying choose a kind and parts first and then meet in `AddEggImpl`, which takes the next
 * number from `AutoNo`, files the egg under it and counts the incubation. Ripeness is not stored
 * but worked out from the creation time and the clock whenever it is asked for.
 */
#include "game/player/Eggs.h"

#include "config/Lookups.h"
#include "framework/timer/TimeHelper.h"
#include "game/player/Rolls.h"
#include "game/player/Saturating.h"

namespace Kivo {
namespace {

using Infos::Egg;

constexpr int kDefaultCurseLimit = 10;

}  // namespace

Ref<Egg> PlayerComponentSystem::AddEgg(PlayerComponent& self, std::vector<int> parents, int coopId) {
    const int kind = self.Player->Level > 1 ? PlayerUtility::RandNormalEgg() : PlayerUtility::RandLowerLevelEgg();
    // The draw reads `parents`, so it has to come before the move in the next statement.
    Infos::PartMap parts = PlayerUtility::RandNormalEggParts(*self.Player, parents, kind);
    return AddEggImpl(self, std::move(parents), kind, coopId, std::move(parts));
}

Ref<Egg> PlayerComponentSystem::AddCurseEgg(PlayerComponent& self) {
    const int limit = PlayerUtility::GetCurseValueLimit(self);
    if (self.Player->CurseValue < limit) {
        return nullptr;
    }
    const int kind = PlayerUtility::RandCurseEgg();
    const Ref<Egg> egg = AddEggImpl(self, {}, kind, 0, PlayerUtility::RandCurseEggParts(kind));
    // Paid only once the egg is stored, and any surplus stays. With limits {10, 20}, no curse egg
    // so far and a value of 25, this leaves 15; the next egg then needs 20, so a second call gives
    // nothing.
    self.Player->CurseValue -= limit;
    AddSaturating(self.Player->CurseTimes, 1);
    return egg;
}

Ref<Egg> PlayerComponentSystem::AddEggImpl(PlayerComponent& self, std::vector<int> parents, int eggConfigID, int coopId,
                                           Infos::PartMap parts) {
    Infos::Player& player = *self.Player;
    player.AutoNo = NextId(player.AutoNo);
    const Ref<Egg> egg = Infos::FindOrAdd(player.Eggs, player.AutoNo);
    egg->ConfigId = eggConfigID;
    egg->CreateTime = TimeHelper::ClientNowSeconds();
    egg->Parents = std::move(parents);
    egg->Parts = std::move(parts);
    egg->CoopPoint = coopId;
    AddSaturating(player.IncubationTimes, 1);
    return egg;
}

Ref<Egg> PlayerComponentSystem::GetEgg(const PlayerComponent& self, int eggID) {
    return Infos::Find(self.Player->Eggs, eggID);
}

bool PlayerComponentSystem::EggSpeed(PlayerComponent& self, int eggID) {
    const Ref<Egg> egg = GetEgg(self, eggID);
    if (!egg) {
        return false;
    }
    egg->Speeded = true;
    return true;
}

int PlayerComponentSystem::GetCurseEggCount(const PlayerComponent& self) {
    return static_cast<int>(std::ranges::count_if(self.Player->Eggs, [](const auto& entry) {
        const auto kind = EggConfigUtility::GetConfig(entry.second->ConfigId);
        return kind && kind->EggType == cfg::egg::Type::curse;
    }));
}

int64_t PlayerUtility::GetRemainTime(const Egg& egg) {
    if (egg.Speeded) {
        return 0;
    }
    const int64_t ripeAt = egg.CreateTime + EggConfigUtility::GetConfig(egg.ConfigId)->OpenTime;
    // Created at 1000 with an `OpenTime` of 600, an egg has 400 seconds left at 1200 and 0 from
    // 1600 on.
    return std::max<int64_t>(ripeAt - TimeHelper::ClientNowSeconds(), 0);
}

int PlayerUtility::GetCurseValueLimit(const PlayerComponent& self) {
    const std::vector<int>& limits = GlobalConfigUtility::Setup().CurseValueLimitID;
    if (limits.empty()) {
        return kDefaultCurseLimit;
    }
    // Past the end of the table the last limit goes on applying: with three limits, `CurseTimes` 5
    // reads index 2. The floor of 1 keeps `AddCurseEgg` from giving an egg for no curse value.
    return std::max(limits[std::clamp(self.Player->CurseTimes, 0, static_cast<int>(limits.size()) - 1)], 1);
}

bool PlayerUtility::IdsLeft(const PlayerComponent& self) {
    return self.Player->AutoNo < std::numeric_limits<int>::max();
}

}  // namespace Kivo
