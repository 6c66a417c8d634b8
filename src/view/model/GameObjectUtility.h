#pragma once

#include <span>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "framework/Names.h"
#include "game/player/Player.h"

/// Builds the models of chickens and eggs. Each call makes a new one, which belongs to the caller. A missing row or
/// template is logged and throws, and nothing half built is left behind.
namespace Kivo::GameObjectUtility {

/// A skeleton with its five part models. `useScale` gives it the placement that its skeleton type has in screens;
/// `big` takes the skeleton's bigger self, where it has one, for a fighter that covers more than one cell.
Handle<GameObject> InstantiateHeroPrefab(const Handle<GameObject>& parent, const Infos::Hero& hero, bool useScale,
                                         bool big = false);
Handle<GameObject> InstantiateHeroPrefab(const Handle<GameObject>& parent, int headID, int bodyID, int wingID,
                                         int tailID, bool useScale, bool big = false);

/// A DNA record holds part model ids; the tables give each model's plainest part the same id.
Handle<GameObject> InstantiateDNAPrefab(const Handle<GameObject>& parent, const Infos::DNA& dna, bool useScale);

/// Hangs a part's model into `slot` and binds it to those of `heroBones` that are named like its own.
void InstantiatePartPrefab(int partID, std::span<const Handle<GameObject>> heroBones, std::string_view suffix,
                           const Handle<GameObject>& slot);

Handle<GameObject> InstantiateEggPrefab(const Handle<GameObject>& parent, const Infos::Egg& egg);
Handle<GameObject> InstantiateEggPrefab(const Handle<GameObject>& parent, int eggConfigID);

/// `pos` on the ground that lies below it, or at most 1 above it; unchanged when there is none.
Vec3 SetYAxisValue(Vec3 pos, Engine::Layer ground);

}  // namespace Kivo::GameObjectUtility
