/*
 * Lights the lamps of the hole by its progress, and turns the sizes of its fountain from the
 * object's own units into the world's. Heights follow the vertical scale, and radii the mean of
 * the two horizontal ones.
 */
#include "view/model/HoleTemplate.h"

#include <algorithm>

namespace Kivo {
namespace {

constexpr float kClearance = 0.01f;

}  // namespace

void HoleTemplate::SetProgress(float v) const {
    const int lamps = static_cast<int>(ProgressEffects.size());
    // With five lamps, 0.5 gives 2.5 and so two lit. From 1 upwards all are lit without relying on
    // the product, and at 0 or below none.
    const int lit = v >= 1 ? lamps : Engine::ToInt(static_cast<float>(lamps) * v);
    for (int lamp = 0; lamp < lamps; ++lamp) {
        ProgressEffects[lamp]->SetActive(lamp < lit);
    }
}

float HoleTemplate::GroundScale() const {
    const Vec3 scale = Owner().WorldScale();
    return (scale.x + scale.z) / 2;
}

float HoleTemplate::ShotHeight(float wanted) const {
    // The clearance is added before scaling: with a column of 1, a wanted height of 0.5 becomes
    // 1.01 times the scale.
    return Owner().WorldScale().y * std::max(emitterLength + kClearance, wanted);
}

float HoleTemplate::GetEmitterRadius() const {
    return emitterRadius * GroundScale();
}

float HoleTemplate::GetEmitterLength() const {
    return emitterLength * Owner().WorldScale().y;
}

float HoleTemplate::GetMinShotHeight() const {
    // The two fields may be filled in either order, as the lesser one is taken here and the
    // greater one for the maximum.
    return ShotHeight(std::min(minShotHeight, maxShotHeight));
}

float HoleTemplate::GetMaxShotHeight() const {
    return ShotHeight(std::max(minShotHeight, maxShotHeight));
}

float HoleTemplate::GetLanRadius() const {
    return GroundScale() * std::max(emitterRadius + kClearance, landRadius);
}

void HoleTemplate::Describe(Engine::Fields& fields) {
    fields("emitterCenter", emitterCenter);
    fields("emitterLength", emitterLength);
    fields("emitterRadius", emitterRadius);
    fields("minShotHeight", minShotHeight);
    fields("maxShotHeight", maxShotHeight);
    fields("landRadius", landRadius);
    fields("GoldPrefab", GoldPrefab);
    fields("DiamondPrefab", DiamondPrefab);
    fields("autoHolds", autoHolds);
    fields("FeatherEffect", FeatherEffect);
    fields("LightEffect", LightEffect);
    fields("ProgressEffect", ProgressEffect);
    fields("ProgressEffects", ProgressEffects);
}

}  // namespace Kivo
