#pragma once

#include <map>
#include <optional>

#include "ui/chicken/info/PageRow.h"
#include "view/stage/LiveViews.h"

namespace Kivo {

/// The screen of one chicken, created with its id. It hides the top bar while it is open. InfoPages.h and Family.h
/// fill its two panels, and ChickenActions.h does what its buttons ask.
struct UIChickenInfoComponent final : Entity, IAwake<int>, IUpdate, IDestroy {
    Ref<Infos::Hero> hero;
    bool houseFlag = false;  ///< It was opened for a housed chicken, and browses only those.

    std::optional<UIHero3D> hero3D;
    std::optional<UIHero2D> mother2D;
    std::optional<UIHero2D> father2D;
    std::optional<UIHero2D> mine2D;
    Handle<GameObject> lowLight;  ///< The farm's lights, which are off meanwhile.
    Handle<GameObject> mainLight;

    PageRow pages;
    std::map<int, int> skillPages;  ///< The page of each skill that has one.

    bool isStart = false;  ///< An arrow is held, and turns the model.
    bool isLeft = true;
    double LastTime = 0;  ///< The game time at which it began to.

    Ref<DromCancellationToken> timer;
};

namespace UIChickenInfoComponentSystem {

/// These show the buttons that fit the chicken's flags.
void SetHouseState(const UIChickenInfoComponent& self);
void SetMatchState(const UIChickenInfoComponent& self);
void SetLockState(const UIChickenInfoComponent& self);

/// Closes the screen.
void OnReturn(UIChickenInfoComponent& self);

}  // namespace UIChickenInfoComponentSystem

namespace UIChickenInfoHelper {

/// A screen that is open already keeps its chicken.
DromTask<> Create(Ref<Scene> domainScene, int heroID);

}  // namespace UIChickenInfoHelper

void RegisterUIChickenInfo(TypeList& types);

}  // namespace Kivo
