#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/player/Incubators.h"
#include "view/stage/LiveViews.h"

namespace Kivo {

/// The incubator's screen: a tab for each slot, the egg of the selected one, and the list of all eggs won in battle.
/// Nothing hatches by itself. SlotViews.h and EggList.h draw it.
struct UIIncubatorComponent final : Entity, IAwake<>, IDestroy {
    static constexpr int kFreeSlot = 1;

    struct TabUI {
        int id = 0;  ///< Its slot.
        Handle<GameObject> finish;
        Handle<GameObject> unfinish;
        Handle<GameObject> add;
    };

    Handle<GameObject> up;  ///< The panel of the selected slot.
    std::optional<LiveView> nest;
    std::array<TabUI, PlayerComponentSystem::kIncubatorSlots> tabs;
    Handle<GameObject> eggList;  ///< Its first child is the item that is copied.

    int slotID = 0;           ///< The selected slot, which is always unlocked.
    std::vector<int> eggIDs;  ///< In the order of the list.
    Ref<DromCancellationToken> Timer;
};

namespace UIIncubatorComponentSystem {

/// The reward for a watched advert: takes an hour off the selected slot, as often as the setup allows.
void OnADAsync(UIIncubatorComponent& self);

}  // namespace UIIncubatorComponentSystem

namespace UIIncubatorHelper {

DromTask<> CreateIncubator(Ref<Scene> scene);
Ref<UIIncubatorComponent> GetIncubator(const Ref<Scene>& scene);

}  // namespace UIIncubatorHelper

void RegisterUIIncubator(TypeList& types);

}  // namespace Kivo
