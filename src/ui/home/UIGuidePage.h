#pragma once

#include <optional>

#include "engine/ui/RectTransform.h"
#include "framework/Game.h"
#include "game/player/Player.h"

namespace Kivo {

/// One step of the tutorial, created with one of `GuideIDs`. A finger travels to a coop or to the battle button;
/// tapping it records the step and does what it points at. Nothing else can be touched meanwhile.
struct UIGuidePageComponent final : Entity, IAwake<int>, IDestroy {
    Handle<Engine::RectTransform> panel;  ///< The finger is placed in its space.
    Handle<GameObject> finger;
    Handle<GameObject> darkbg;
    int guideID = 0;
    int coopID = 0;                    ///< The coop of the first step.
    Ref<DromCancellationToken> timer;  ///< Of the finger's delay and travel.
};

namespace UIGuideHelper {

/// Opens the first step that is due, if the scene shows the home screen and no step yet. Under a loading screen it
/// waits for that to go.
DromTask<> CheckCreate(Ref<Scene> domainScene);

/// The first step that the player can take now and has not taken.
std::optional<int> CheckGuide(const Scene& domainScene, const Infos::Player& player);

/// Whether the player could take that step now: a coop is idle, or battles have opened.
bool FirstFullMatch(const Scene& domainScene);
bool FirstPvpBattle(const Infos::Player& player);

DromTask<> Create(Ref<Scene> domainScene, int guideID);

}  // namespace UIGuideHelper

/// The conditions of the steps alone.
namespace UIGuideManager {

using UIGuideHelper::FirstFullMatch;
using UIGuideHelper::FirstPvpBattle;

}  // namespace UIGuideManager

void RegisterUIGuidePage(TypeList& types);

}  // namespace Kivo
