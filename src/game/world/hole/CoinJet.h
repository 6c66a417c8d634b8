#pragma once

#include "framework/Game.h"

namespace Kivo {

/// Guides a coin out of the hole on an exact arc, and hands it to the physics once it is `radius` away sideways.
/// Created on a `CoinUnit` with that radius; it removes itself.
struct CoinJetComponent final : Entity, IAwake<float>, IUpdate {
    Vec3 initPos{0};
    Vec3 initVel{0};
    float radius = 0;
    float time = 0;  ///< Seconds since the launch.
};

namespace CoinMathHelper {

/// A launch velocity from the foot of an upright tube of this `height` and `radius`. The coin peaks between the two
/// shot heights, clears the rim, and comes down within `landRadius` where it can. `g` is positive.
Vec3 RandVel(float height, float radius, float minShotHeight, float maxShotHeight, float landRadius, float g);

}  // namespace CoinMathHelper

void RegisterCoinJet(TypeList& types);

}  // namespace Kivo
