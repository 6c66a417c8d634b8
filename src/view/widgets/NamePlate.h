#pragma once

#include "game/player/Hero.h"
#include "view/widgets/WorldWidget.h"

namespace Kivo {

namespace Events {

/// The player has switched the chickens' names on or off.
struct ShowHeroName {
    Ref<Drom::Scene> Scene;
    bool isShow = false;
};

/// The player has locked or unlocked a chicken.
struct LockStateChange {
    Ref<Drom::Scene> Scene;
    int heroID = 0;
};

}  // namespace Events

/// On a chicken of the farm: shows its name while names are switched on, and while it is carried.
struct UIHeroUnitComponent final : Entity, IAwake<> {
    Ref<Infos::Hero> hero;
    bool showNameFlag = false;  ///< The player's setting.
    bool showName = false;      ///< The plate is shown.
};

namespace UIHeroUnitComponentSystem {

/// Whether the plate ought to show now.
bool IsShowTopName(const UIHeroUnitComponent& self);
void ShowTopName(UIHeroUnitComponent& self);
void HideTopName(UIHeroUnitComponent& self);

void SetShowName(UIHeroUnitComponent& self, bool on);
void SetVisible(UIHeroUnitComponent& self, bool visible);

/// Call the first once the unit's state is `Drag`.
void BeginDrag(UIHeroUnitComponent& self);
void EndDrag(UIHeroUnitComponent& self);

/// These bring the plate up to date, if there is one.
void SetName(const UIHeroUnitComponent& self);
void SetLockState(const UIHeroUnitComponent& self);

}  // namespace UIHeroUnitComponentSystem

/// The plate itself, a component of a `UIHeroUnitComponent`.
struct UIHeroUnitTopNameComponent final : WorldWidget, IAwake<> {
    Vec3 localPosition{0};  ///< From its target, in the world.
};

namespace UIHeroUnitTopNameComponentSystem {

void SetName(const UIHeroUnitTopNameComponent& self);

/// Chooses the look: a member of the battle team, else a locked chicken, else plain.
void SetBatting(const UIHeroUnitTopNameComponent& self);

void Show(const UIHeroUnitTopNameComponent& self);
void Hide(const UIHeroUnitTopNameComponent& self);

}  // namespace UIHeroUnitTopNameComponentSystem

void RegisterNamePlate(TypeList& types);

}  // namespace Kivo
