#pragma once

#include "engine/tween/Timeline.h"

namespace Fraymo::Combat::inline Skill {

enum class ColliderType {
    FixedPosition,       ///< A volume at the cast's point.
    FixedDirection,      ///< A volume at the caster, turned as the caster is.
    TargetFly,           ///< A projectile that homes in on the cast's target.
    ForwardFly,          ///< A projectile that flies through everything in the cast's direction.
    MultipleTargetsFly,  ///< An arcing projectile for each of the cast's targets.
};

inline Engine::EnumTable<ColliderType> EnumNames(ColliderType) {
    using enum ColliderType;
    return {{"FixedPosition", FixedPosition},
            {"FixedDirection", FixedDirection},
            {"TargetFly", TargetFly},
            {"ForwardFly", ForwardFly},
            {"MultipleTargetsFly", MultipleTargetsFly}};
}

/// A label for the designer: a hit always applies all of the skill's effects.
enum class EffectApplyType { Effects, Effect1, Effect2, Effect3, Other = 100 };

inline Engine::EnumTable<EffectApplyType> EnumNames(EffectApplyType) {
    using enum EffectApplyType;
    return {{"Effects", Effects}, {"Effect1", Effect1}, {"Effect2", Effect2}, {"Effect3", Effect3}, {"Other", Other}};
}

/// The moment of a skill's time line at which something goes out to deliver the skill's effects.
class ColliderSpawnEmitter final : public Engine::Marker {
public:
    void Describe(Engine::Fields& fields) override {
        Marker::Describe(fields);
        fields("ColliderName", ColliderName);
        fields("ColliderType", ColliderType);
        fields("ExistTime", ExistTime);
        fields("EffectApplyType", EffectApplyType);
    }

    std::string ColliderName;  ///< The child of the skill's template that is copied.
    Skill::ColliderType ColliderType = Skill::ColliderType::FixedPosition;
    float ExistTime = 0;  ///< Seconds for which a volume lasts, or a homing projectile lingers after its flight.
    Skill::EffectApplyType EffectApplyType = Skill::EffectApplyType::Effects;
};

}  // namespace Fraymo::Combat::inline Skill
