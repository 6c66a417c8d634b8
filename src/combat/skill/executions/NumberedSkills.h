#pragma once

#include "combat/skill/executions/SkillExecution_1001.h"
#include "combat/skill/executions/SkillExecution_1002.h"
#include "combat/skill/executions/SkillExecution_1018.h"
#include "combat/skill/executions/SkillExecution_1025.h"

namespace Fraymo::Combat::inline Skill {

/// The landing of the leap is a plain time line, so the factory has no need of this class.
class SkillExecution_1024 final : public SkillExecution {};

enum class Reactivation { Never, OnEveryCast };

/// A skill whose casts run hand-written code in place of a time line.
template <class Execution, Reactivation kReactivation = Reactivation::Never>
class NumberedSkill : public SkillAbility {
public:
    Ref<SkillExecution> CreateExecution() override {
        const Ref<Execution> execution = OwnerEntity()->template CreateChild<Execution>(*this);
        if (kReactivation == Reactivation::OnEveryCast) {
            TryActivateAbility();
        }
        return execution;
    }
};

class SkillAbility_1001 final : public NumberedSkill<SkillExecution_1001, Reactivation::OnEveryCast> {};
class SkillAbility_1002 final : public NumberedSkill<SkillExecution_1002, Reactivation::OnEveryCast> {};
class SkillAbility_1018 final : public NumberedSkill<SkillExecution_1018> {};
class SkillAbility_1024 final : public NumberedSkill<SkillExecution_1024> {};
class SkillAbility_1025 final : public NumberedSkill<SkillExecution_1025> {};

}  // namespace Fraymo::Combat::inline Skill
