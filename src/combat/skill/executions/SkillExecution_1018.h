#pragma once

#include "combat/skill/SkillExecution.h"
#include "engine/render/LineRenderer.h"

namespace Fraymo::Combat::inline Skill {

/// Shared pain: a line (the template's "Channel") ties the caster to each target, and a share of every hit on the
/// caster goes to all of them instead. The caster fights on meanwhile. It ends early when anyone tied dies.
/// Extend parameters: the share, seconds.
class SkillExecution_1018 final : public SkillExecution {
public:
    void BeginExecute() override;
    void Update() override;

private:
    struct Channel {
        Weak<CombatEntity> target;
        Handle<Engine::LineRenderer> line;
    };

    void OnDestroy() override;

    /// Moves the line's ends to the two bodies. False when either is dead or has no place for it.
    bool Stretch(const Channel& channel) const;
    void Share(DamageAction& hit);

    float factor_ = 0;
    std::optional<GameTimer> timer_;  ///< Set once it has begun.
    std::vector<Channel> entityChannels_;
    ReentryGuard sharing_;
};

}  // namespace Fraymo::Combat::inline Skill
