/*
 * Moves battle eggs from a queue through the incubator slots until they hatch into chickens. Eggs
 * stay in `IncubatorEggs` whether they wait or lie in a slot; a slot refers to its egg by id, and
 * an egg that no slot names is waiting. Opening a slot and finishing an egg both refill the slot
 * from that queue, and a new egg looks for an empty slot itself.
 */
#include "game/player/Incubators.h"

#include "config/Lookups.h"
#include "framework/Game.h"
#include "framework/timer/TimeHelper.h"
#include "game/player/Heroes.h"
#include "game/player/PlayerEvents.h"
#include "game/player/Progress.h"
#include "game/player/Rolls.h"
#include "game/player/Saturating.h"

namespace Kivo::PlayerComponentSystem {
namespace {

using Infos::IncubatorSlot;

constexpr int kFirstSlot = 1;
constexpr int kNoEgg = 0;

/// The first slot that holds this egg; with `kNoEgg`, the first empty one.
Ref<IncubatorSlot> SlotHolding(const Infos::Player& player, int eggID) {
    for (const auto& [id, slot] : player.IncubatorSlots) {
        if (slot->EggID == eggID) {
            return slot;
        }
    }
    return nullptr;
}

// Null for a locked slot as well as for an empty one, so the callers need a single check.
Ref<IncubatorSlot> BusySlot(const PlayerComponent& self, int incubatorID) {
    const Ref<IncubatorSlot> slot = Infos::Find(self.Player->IncubatorSlots, incubatorID);
    return slot && slot->EggID != kNoEgg ? slot : nullptr;
}

}  // namespace

bool UnLockIncubator(PlayerComponent& self, int incubatorID) {
    Infos::Player& player = *self.Player;
    if (player.IncubatorSlots.contains(incubatorID)) {
        return false;
    }
    IncubatorEggInSlot(player, *Infos::FindOrAdd(player.IncubatorSlots, incubatorID));
    return true;
}

void IncubatorEggInSlot(const Infos::Player& player, IncubatorSlot& slot) {
    // The map runs by ascending id, so the oldest waiting egg wins. With eggs 3, 4 and 7, and 3
    // and 4 already in slots, a newly opened slot gets 7. When other slots hold all the eggs, this
    // one stays as it is.
    for (const auto& [eggID, egg] : player.IncubatorEggs) {
        const Ref<IncubatorSlot> holder = SlotHolding(player, eggID);
        if (!holder || holder == &slot) {
            IncubatorEggInSlot(slot, eggID);
            return;
        }
    }
}

void IncubatorEggInSlot(IncubatorSlot& slot, int eggID) {
    slot.EggID = eggID;
    slot.BeginTime = TimeHelper::ClientNowSeconds();
}

Ref<Infos::IncubatorEgg> AddIncubatorEgg(PlayerComponent& self, int configID) {
    Infos::Player& player = *self.Player;
    player.AutoId = NextId(player.AutoId);
    const auto egg = Infos::FindOrAdd(player.IncubatorEggs, player.AutoId);
    egg->ConfigId = configID;
    egg->GetTime = TimeHelper::ClientNowSeconds();

    // The egg is already in `IncubatorEggs` here, which lets `UnLockIncubator` find it in the
    // queue and put it into the new slot.
    if (player.IncubatorSlots.empty()) {
        UnLockIncubator(self, kFirstSlot);
    } else if (const Ref<IncubatorSlot> empty = SlotHolding(player, kNoEgg)) {
        IncubatorEggInSlot(*empty, egg->Id);
    }
    Game::EventSystem().Publish(Events::DropEgg{CurrentScene(self), egg->Id});
    return egg;
}

bool IncubatorEggIdsLeft(const PlayerComponent& self) {
    return self.Player->AutoId < std::numeric_limits<int>::max();
}

bool IncubatorAdSpeed(PlayerComponent& self, int incubatorID) {
    const Ref<IncubatorSlot> slot = BusySlot(self, incubatorID);
    if (!slot) {
        return false;
    }
    AddSaturating(slot->AdTimes, 1);
    return true;
}

bool IncubatorSpeed(PlayerComponent& self, int incubatorID) {
    const Ref<IncubatorSlot> slot = BusySlot(self, incubatorID);
    if (!slot) {
        return false;
    }
    slot->Speeded = true;
    return true;
}

Ref<Infos::Hero> IncubatorFinish(PlayerComponent& self, int incubatorID) {
    const Ref<IncubatorSlot> slot = BusySlot(self, incubatorID);
    const auto egg = slot ? Infos::Find(self.Player->IncubatorEggs, slot->EggID) : nullptr;
    if (!egg) {
        return nullptr;
    }
    // An egg of a kind that these tables do not know has nothing to hatch into. It stays for tables that know it.
    if (!EggConfigUtility::GetConfigs().GetOrDefault(egg->ConfigId)) {
        Log::Warning("incubator egg {} cannot hatch: its egg config {} is unknown", egg->Id, egg->ConfigId);
        return nullptr;
    }

    // The chicken first: the egg stays when its rolls fail.
    const auto hero = AddNewHero(self, egg->ConfigId, PlayerUtility::RandNormalEggParts(egg->ConfigId));
    // The egg must be gone before the refill, or the queue search would find it without a holder
    // and put it in again.
    self.Player->IncubatorEggs.erase(egg->Id);
    *slot = {};
    // The reset wipes the id too, so it is set again. It is needed because the refill sets only
    // the egg and its begin time: the old `AdTimes` and `Speeded` would otherwise pass to the next
    // egg.
    slot->Id = incubatorID;
    IncubatorEggInSlot(*self.Player, *slot);

    AddIncubationExp(self);
    self.updateFlag.Hero = true;
    return hero;
}

}  // namespace Kivo::PlayerComponentSystem
