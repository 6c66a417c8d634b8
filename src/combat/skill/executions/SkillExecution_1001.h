#pragma once

#include "combat/skill/SkillExecution.h"

namespace Fraymo::Combat::inline Skill {

/// The kill blow: marks the target, and strikes after a delay unless either has died.
/// Extend parameters: the delay in milliseconds.
class SkillExecution_1001 final : public SkillExecution {
public:
    enum EffectIndex { Damage, Kill, EffectCount };

    void BeginExecute() override;
    void Update() override;

private:
    void ApplyEffect(EffectIndex index);

    std::optional<GameTimer> timer_;  ///< Set once it has begun.
};

}  // namespace Fraymo::Combat::inline Skill
