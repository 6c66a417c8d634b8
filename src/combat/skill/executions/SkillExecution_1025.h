#pragma once

#include "combat/skill/SkillExecution.h"

namespace Fraymo::Combat::inline Skill {

/// The self-explosion: shows its template, and after a delay gives its first effect to the enemies around its point.
/// Extend parameters: the delay in seconds, the radius.
class SkillExecution_1025 final : public SkillExecution {
public:
    void BeginExecute() override;
    void Update() override;

private:
    void RangeDamage();

    float radius_ = 0;
    std::optional<GameTimer> timer_;  ///< Set once it has begun.
};

}  // namespace Fraymo::Combat::inline Skill
