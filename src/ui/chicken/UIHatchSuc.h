#pragma once

#include <array>
#include <optional>

#include "game/player/Ids.h"
#include "view/stage/LiveViews.h"

namespace Kivo {

/// The end of every hatch: the egg shakes and bursts, and the new chicken is shown part by part with its suits.
/// `PlayHatchSuc` opens it, with the chicken's id and `aiMove`. Closing it commits the player's record.
struct UIHatchSucComponent final : Entity, IAwake<int, bool>, IDestroy {
    Handle<GameObject> EggEffect;
    std::optional<LiveView> EggView;
    Handle<GameObject> effect;  ///< The burst.

    std::optional<UIHero2D> Hero2D;
    Handle<GameObject> result;  ///< All that appears with the chicken.
    std::array<Handle<GameObject>, PartType::MaxPart> partCells;
    Handle<GameObject> suit;
    Handle<GameObject> suitList;
    Handle<GameObject> suitItem;
    Handle<GameObject> ReturnButton;

    Ref<Infos::Hero> Hero;
    bool aiMove = false;                    ///< The chicken hatched in the yard, and starts wandering at the close.
    Ref<DromCancellationToken> hatchTimer;  ///< Of the egg's stage.
    Ref<DromCancellationToken> Timer;       ///< Of the parts' appearing.
};

void RegisterUIHatchSuc(TypeList& types);

}  // namespace Kivo
