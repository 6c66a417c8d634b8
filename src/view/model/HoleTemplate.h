#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/task/DromCancellationToken.h"

namespace Kivo {

/// On the curse hole: the fountain of its coins, and the lamps that show how full it is. The fields are in the
/// object's own units, and the getters in the world's.
struct HoleTemplate final : Engine::Component {
    Vec3 emitterCenter{0};
    float emitterLength = 1;  ///< The height of the column that coins rise through,
    float emitterRadius = 1;  ///< and its radius.
    float minShotHeight = 2;
    float maxShotHeight = 3;
    float landRadius = 2;

    Handle<GameObject> GoldPrefab;  ///< A hidden coin, to be copied.
    Handle<GameObject> DiamondPrefab;
    std::vector<Handle<GameObject>> autoHolds;  ///< A coin that touches one of these is collected.

    // Restarted when a chicken falls in.
    Handle<GameObject> FeatherEffect;
    Handle<GameObject> LightEffect;

    Handle<GameObject> ProgressEffect;
    std::vector<Handle<GameObject>> ProgressEffects;  ///< The lamps, in the order they light up.
    Ref<DromCancellationToken> effectTimer;           ///< Cancelled when the hole is destroyed.

    /// Lights the share `v` of the lamps, rounded down.
    void SetProgress(float v) const;

    Vec3 GetEmitterCenter() const { return Owner().TransformPoint(emitterCenter); }
    float GetEmitterRadius() const;
    float GetEmitterLength() const;

    /// Whatever the fields say, coins fly higher than the column and land outside it.
    float GetMinShotHeight() const;
    float GetMaxShotHeight() const;
    float GetLanRadius() const;

    void Describe(Engine::Fields& fields) override;

private:
    void OnDestroy() override { CancelAndClear(effectTimer); }

    float GroundScale() const;
    float ShotHeight(float wanted) const;
};

}  // namespace Kivo
