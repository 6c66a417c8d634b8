#pragma once

#include <optional>

#include "game/player/Hero.h"
#include "view/stage/LiveViews.h"

namespace Kivo {

/// The popup after an upgrade: the part in 3D, what it has gained and the way to the next level. It is created with
/// the model, which has its new level already, the quality that colours the title, or 0, and the chicken's part when
/// the upgrade was made from one.
struct UIUpSucComponent final : Entity, IAwake<int, int, std::optional<Infos::Part>>, IDestroy {
    std::optional<LiveView> show3d;
    Handle<GameObject> LvAttr;
    Handle<GameObject> AtkAttr;
    Handle<GameObject> HealthAttr;

    int modelID = 0;
    int pj = 0;
    std::optional<Infos::Part> part;  ///< Its values are shown, else a sample of the model's.
    Ref<DromCancellationToken> Timer;
};

namespace UIUpSucComponentSystem {

/// Switches the three rows on, one after the other.
DromTask<> PlayAttrs(UIUpSucComponent& self);

}  // namespace UIUpSucComponentSystem

namespace UIUpSucHelper {

DromTask<> Create(Ref<Scene> scene, int modelID, int pj, std::optional<Infos::Part> part = std::nullopt);

}  // namespace UIUpSucHelper

void RegisterUIUpSuc(TypeList& types);

}  // namespace Kivo
