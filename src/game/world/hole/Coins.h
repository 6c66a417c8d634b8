#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/player/PlayerComponent.h"

namespace Kivo {

/// One coin, a child of the `CoinComponent`. Created with its scene object and its launch velocity.
struct CoinUnit final : Entity, IAwake<Handle<GameObject>, Vec3>, IDestroy {
    Handle<GameObject> gameObject;
    Vec3 initVel{0};
    int index = 0;  ///< Its place in `unitList`, while it is counted.
};

/// The idle gold as coins around the curse hole; on the farm's `UnitComponent`. They only show the gold, and hold none.
struct CoinComponent final : Entity, IAwake<>, IDestroy {
    Handle<GameObject> gameObject;  ///< The parent of their scene objects.

    /// The coins that count. One that has fallen back into the hole leaves this list, and lies there until the farm
    /// goes.
    std::vector<Ref<CoinUnit>> unitList;
};

namespace CoinComponentSystem {

/// Banks the idle gold, and scatters a coin for each piece of it up to `maxCount`.
void InitGolds(CoinComponent& self, PlayerComponent& player, int maxCount);

/// Shoots coins out of the hole.
void JetGolds(CoinComponent& self, int num);

/// Stops counting a coin, and leaves it where it is. False when it was not counted.
bool RemoveUnit(CoinComponent& self, const CoinUnit& coin);

/// Destroys coins, chosen at random, until `maxCount` are left.
void ShrinkUnits(CoinComponent& self, int maxCount);

void ClearUnits(CoinComponent& self);

}  // namespace CoinComponentSystem

namespace CoinUnitSystem {

Vec3 GetPosition(const CoinUnit& self);
void SetPosition(const CoinUnit& self, Vec3 position);
void SetRotation(const CoinUnit& self, Vec3 degrees);
void SetRigidbodyKinematic(const CoinUnit& self, bool kinematic);

/// It has come to rest.
bool IsStatic(const CoinUnit& self);

}  // namespace CoinUnitSystem

void RegisterCoins(TypeList& types);

}  // namespace Kivo
