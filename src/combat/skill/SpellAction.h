#pragma once

#include "combat/action/ActionExecution.h"
#include "combat/skill/SkillAbility.h"
#include "combat/skill/SkillExecution.h"

namespace Fraymo::Combat {

/// One cast of a skill, from `PreSpell` to `PostSpell`. It runs the skill's execution and lasts until that is gone;
/// without one it applies the skill's effects to `Target`.
class SpellAction final : public ActionExecution {
public:
    /// Takes effect at once.
    void SpellSkill();

    /// Waits out the skill's times before and after it takes effect, on the wall clock.
    DromTask<> SpellSkillAwait();

    void Update() override;

    /// Still waiting out its time before it takes effect.
    bool IsWindingUp() const { return windingUp_; }
    /// Ends it before it takes effect: its execution never begins and `PostSpell` is not announced.
    void CallOff();

    Weak<Skill::SkillAbility> SkillAbility;
    Ref<Skill::SkillExecution> SkillExecution;
    Combatants SkillTargets;  ///< Handed on to the execution.
    int PreSpellTime = 0;     ///< Milliseconds.
    int PostSpellTime = 0;

private:
    void PreProcess();
    void TakeEffect();
    bool IsExecuting() const { return SkillExecution && !SkillExecution->IsDisposed(); }
    void Finish();

    bool windingUp_ = false;
};

class SpellActionAbility final : public ActionAbility<SpellAction> {};

}  // namespace Fraymo::Combat
