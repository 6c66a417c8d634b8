/*
 * Equips a combat unit with its components, its reactions to combat events, and its statuses and
 * skills. The reactions turn action points and events into animation, facing and status effects.
 * They look up StatusEffectComponent when they fire, so InitComponents has to run before the
 * unit's first status arrives. The last two methods load config assets and hand them to
 * SkillFactory.
 */
#include "combat/CombatantSetup.h"

#include "combat/action/AssignEffectAction.h"
#include "combat/action/AttackAction.h"
#include "combat/combatant/AnimComponent.h"
#include "combat/combatant/AnimationComponent.h"
#include "combat/movement/MoveComponent.h"
#include "combat/movement/ReadyAttackComponent.h"
#include "combat/movement/RvoAgentComponent.h"
#include "combat/skill/SkillComponents.h"
#include "combat/skill/SkillExecution.h"
#include "combat/skill/SkillFactory.h"
#include "combat/skill/SpellAction.h"
#include "combat/skill/SpellComponent.h"
#include "combat/status/StatusEffectComponent.h"
#include "config/Lookups.h"

namespace Fraymo::Combat {
namespace {

constexpr std::string_view kRangedAttackStatus = "Skills/StatusConfigs/Status_Ranged_Trigger";

void OnPreSpell(CombatEntity& unit, const SpellAction& spell) {
    SkillAbility& skill = *spell.SkillAbility;
    // The counter skill's trigger flag is lowered as its cast begins; other skills keep theirs.
    if (skill.SkillConfig->Id == SkillId::kCounter) {
        skill.IsTrigger = false;
    }

    if (const auto& execution = spell.SkillExecution) {
        // A target takes precedence over the input point, which serves for casts aimed at the
        // ground or at nobody.
        unit.ModelObject->LookAt(execution->InputTarget ? execution->InputTarget->Position : execution->InputPoint);
        unit.Update();
        Log::Debug("OnPreSpell: EntityID = {}, Position = x:{}, y:{}, z:{},Direction = {}", unit.SeatNumber,
                   unit.Position.x, unit.Position.y, unit.Position.z, unit.Direction);
    }
    // Stands outside the block above, so a spell without an execution still plays its animation,
    // though the unit does not turn.
    unit.PlayAnim(skill.SkillConfig->Animation, false);
}

void OnReceiveStatus(CombatEntity& unit, const AssignEffectAction& assignment) {
    // A status can be over before its arrival is announced; its effect would then stay for ever.
    if (assignment.Status && !assignment.Status->IsDisposed()) {
        unit.GetComponent<StatusEffectComponent>()->AddEffect(*assignment.Status->StatusConfigObject);
    }
}

}  // namespace

void CombatantSetup::RegisterReactions(CombatEntity& unit) {
    // The handlers capture the unit by reference, so they must not run after it is gone. The casts
    // are to references and throw std::bad_cast if an action point is raised with another kind of
    // action.
    unit.ListenActionPoint(ActionPointType::PreSpell,
                           [&unit](ActionExecution& action) { OnPreSpell(unit, dynamic_cast<SpellAction&>(action)); });
    // Ends the pose that OnPreSpell began.
    unit.ListenActionPoint(ActionPointType::PostSpell, [&unit](ActionExecution&) { unit.Idle(); });
    unit.ListenActionPoint(ActionPointType::PreGiveAttack, [&unit](ActionExecution& action) {
        unit.PlayAnim(dynamic_cast<AttackAction&>(action).AnimationClipName, false);
    });
    unit.ListenActionPoint(ActionPointType::PostReceiveStatus, [&unit](ActionExecution& action) {
        OnReceiveStatus(unit, dynamic_cast<AssignEffectAction&>(action));
    });

    unit.Subscribe<AddStatusEvent>([&unit](const AddStatusEvent& event) {
        unit.GetComponent<StatusEffectComponent>()->AddEffect(*event.Status->StatusConfigObject);
    });
    // Takes the effect away by the same StatusConfigObject with which it was added.
    unit.Subscribe<RemoveStatusEvent>([&unit](const RemoveStatusEvent& event) {
        unit.GetComponent<StatusEffectComponent>()->RemoveEffect(*event.Status->StatusConfigObject);
    });
    unit.Subscribe<DeadEvent>([&unit](const DeadEvent&) {
        Log::Debug("OnDeadEvent");
        unit.Die();
    });
}

void CombatantSetup::InitComponents(CombatEntity& unit) {
    unit.AddComponent<RvoAgentComponent>();
    unit.AddComponent<SpellComponent>();
    unit.AddComponent<AbilityRunComponent>();
    unit.AddComponent<AbilitySelectComponent>();
    unit.AddComponent<AnimationComponent>();
    unit.AddComponent<AnimComponent>();
    unit.AddComponent<StatusEffectComponent>();
    unit.AddComponent<MoveComponent>();
    unit.AddComponent<ReadyAttackComponent>();
}

void CombatantSetup::InitBasicAttack(CombatEntity& unit) {
    // Only ranged units get a status for their basic attack; for other attack types this does
    // nothing.
    if (unit.AttackType == AttackType::Ranged) {
        SkillFactory::CreateStatus(unit, Engine::Assets::Require<StatusConfigObject>(kRangedAttackStatus));
    }
}

void CombatantSetup::AttachTableSkill(CombatEntity& unit, int skillId) {
    const auto row = Kivo::SkillConfigUtility::GetConfig(skillId);
    // The row's type decides what its asset path is loaded as: a passive skill becomes a status
    // and an active one a castable skill. An id without a row, or a row of another type, attaches
    // nothing and raises no error.
    if (row && row->Type == cfg::skill::releaseType::passivity) {
        SkillFactory::CreateStatus(unit, Engine::Assets::Require<StatusConfigObject>(row->AssetPath));
    } else if (row && row->Type == cfg::skill::releaseType::initiative) {
        SkillFactory::CreateSkill(unit, Engine::Assets::Require<SkillConfigObject>(row->AssetPath));
    }
}

}  // namespace Fraymo::Combat
