#pragma once

#include "game/battle/grid/MapTrigger.h"
#include "game/player/Hero.h"

// What the player does with the package of the team-up screen. Moves on the grid are in game/battle/grid/UnitDrag.h.
namespace Kivo {

struct GridItem;

namespace Events {

/// A chicken of the team was dropped on the package.
struct PackageTouchEndDrag {
    Ref<Kivo::Unit> Unit;
};

struct GridItemClick {
    Ref<Scene> DomainScene;
    Ref<Kivo::GridItem> GridItem;
};

/// A tapped chicken has joined the team, or found it full.
struct PackageItemTouchEndDrag {
    Ref<Scene> DomainScene;
    bool Success = false;
};

struct GridItemLongPress {
    Ref<Scene> DomainScene;
    Ref<Infos::Hero> Hero;
    Vec2 CurPointDown{0};  ///< Screen pixels.
};

/// Every release of an entry, lifted or not.
struct GridItemLongPressUp {
    Ref<Scene> DomainScene;
    Ref<Infos::Hero> Hero;
};

struct GridItemBeginDrag {
    Ref<Scene> DomainScene;
    Ref<Infos::Hero> Hero;
};

struct GridItemDrag {
    Ref<Scene> DomainScene;
    Ref<Infos::Hero> Hero;
    std::optional<GridHit> Hit;
};

/// A lifted entry was let go, dragged or not.
struct GridItemEndDrag {
    Ref<Scene> DomainScene;
    Ref<Infos::Hero> Hero;
    std::optional<GridHit> Hit;
};

}  // namespace Events
}  // namespace Kivo
