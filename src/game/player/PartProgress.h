#pragma once

#include "config/Lookups.h"
#include "game/player/Collections.h"

namespace Kivo {

/// How far the player has come with one part model.
struct PartProgress {
    PartProgress(const Infos::Player& player, int modelID) {
        if (const Ref<Infos::Collection> collection = Infos::Find(player.Collections, modelID)) {
            level = collection->Level + 1;
            count = CollectionHelper::GetMutationCount(*collection);
        }
        sums = PartlevelConfigUtility::GetSums(level);
    }

    bool HasNextLevel() const { return sums.exists && level < sums.maxLevel; }
    /// The price aside.
    bool CanUpgrade() const { return HasNextLevel() && count >= sums.currLevelNeed; }

    int level = 1;  ///< As screens show it.
    int count = 0;  ///< Parts owned.
    PartLevelSums sums;
};

}  // namespace Kivo
