/*
 * Reacts to the owner's death with skills for its friends, an explosion, a flight off the field or
 * a return to life. Each class registers its reaction through ListenToDeath when activated.
 * StatusBloodThirsty and StatusSelfExplosion cast right in that event. StatusDieFly and
 * StatusReborn note the death in isDead_ and leave the rest to timers that Update advances, which
 * is why they also add an UpdateComponent.
 */
#include "combat/status/kinds/DeathStatuses.h"

#include "combat/combatant/CombatContext.h"
#include "combat/core/Chance.h"
#include "combat/movement/Fly.h"
#include "combat/skill/SkillSearchTarget.h"
#include "combat/skill/executions/NumberedSkills.h"
#include "config/Lookups.h"

namespace Fraymo::Combat::inline Status {
namespace {

constexpr float kDefaultSteadySeconds = 0.5f;

/// One of the table's points behind somebody who faces `forward`; else its first.
Vec3 ChooseDiePoint(Vec3 forward) {
    std::optional<Vec3> first;
    std::vector<Vec3> behind;
    for (const auto& row : Kivo::DiePointConfigUtility::GetConfigs()) {
        first = first.value_or(row.Point);
        // A point is behind when its vector from the origin has a negative dot product with
        // `forward`. Facing (0, 0, 1), the point (3, 0, -4) gives -4 and counts, while (3, 0, 4)
        // gives 4 and does not.
        if (glm::dot(row.Point, forward) < 0) {
            behind.push_back(row.Point);
        }
    }
    // An empty table gives the origin.
    return behind.empty() ? first.value_or(Vec3(0)) : Chance::AnyOf(behind);
}

}  // namespace

void StatusBloodThirsty::ActivateAbility() {
    radius_ = NumberOr(StatusConfigObject->ExtendParams, radius_);
    ability_ = AttachStatusSkill("Skill_1033_嗜血");
    ListenToDeath([this] { OnDeadEvent(); });
}

void StatusBloodThirsty::OnDeadEvent() const {
    if (OwnerEntity()->IsSpelling()) {
        Log::Warning("CurrentSkillExecution is not null");
        return;
    }

    Log::Debug("StatusBloodThirsty: OnDeadEvent");
    for (const Ref<CombatEntity>& ally : SkillSearchTarget::FindCircleAreaTargets(
             *CombatContext::Instance, *OwnerEntity(), SkillAffectTargetType::SelfTeam, radius_)) {
        Spells().SpellWithTargetAwait(*ability_, ally);
    }
}

void StatusSelfExplosion::ActivateAbility() {
    ability_ = AttachStatusSkill<SkillAbility_1025>("Skill_1025_自爆");
    ListenToDeath([this] {
        if (!CombatContext::Instance->IsGameOver() && !OwnerEntity()->IsSpelling()) {
            Spells().SpellWithPoint(*ability_, OwnerEntity()->Position);
        }
    });
}

void StatusDieFly::ActivateAbility() {
    float steadyTime = kDefaultSteadySeconds;
    ReadExtendParams(StatusConfigObject->ExtendParams, duration_, height_, factor_, steadyTime);
    timer_.emplace(steadyTime);
    AddComponent<UpdateComponent>();

    ListenToDeath([this] {
        isDead_ = true;
        if (const Handle<GameObject>& model = OwnerEntity()->ModelObject) {
            model->SetActive(true);
        }
    });
}

// The timer stands still while the owner lives, so the steady time starts with the death and not
// with the status.
void StatusDieFly::Update() {
    if (isDead_) {
        timer_->UpdateAsFinish(Time::DeltaTime(), [this] { Fly(); });
    }
}

void StatusDieFly::Fly() {
    CombatEntity& owner = *OwnerEntity();
    // The effects reach the owner even when no FlyAction can be created and it stays where it is.
    ApplyAbilityEffectsTo(owner);
    if (const Ref<FlyAction> action = owner.FlyActionAbility->TryCreateAction()) {
        action->Duration = duration_;
        action->Height = height_;
        action->Factor = factor_;
        action->TargetPos = ChooseDiePoint(owner.Forward());
        action->ApplyFly();
    }
}

void StatusReborn::ActivateAbility() {
    StatusAbility::ActivateAbility();
    float rebornTime = 0;
    float cdTime = 0;
    ReadExtendParams(StatusConfigObject->ExtendParams, rebornTime, hpPct_, cdTime);
    ability_ = AttachStatusSkill("Skill_1005_重生");
    dieEffectAbility_ = AttachStatusSkill("Skill_1038_墓碑");
    cdTimer_.emplace(ToSeconds(cdTime));
    rebornTimer_.emplace(ToSeconds(rebornTime));

    ListenToDeath([this] { OnDeadEvent(); });
    AddComponent<UpdateComponent>();
}

// A death event that comes while isDead_ is still set is ignored, so it can neither restart the
// wait nor cast a second tombstone.
void StatusReborn::OnDeadEvent() {
    if (std::exchange(isDead_, true)) {
        return;
    }

    // What the owner was casting dies with it; the tombstone takes its place.
    CombatEntity& owner = *OwnerEntity();
    if (owner.IsSpelling()) {
        owner.CurrentSkillExecution->EndExecute();
    }
    rebornTimer_->Reset();
    Spells().SpellWithPointAwait(*dieEffectAbility_, owner.Position);
}

// Death sets isDead_; OnReborn clears it and sets isReborn_; the end of the cooldown clears that.
// The wait for rebirth advances only outside the cooldown. With 2000 ms of lying dead and 5000 ms
// of cooling down, an owner that dies again 1 second after rising waits out the other 4, then the
// full 2, and rises about 6 seconds after that death. Once the game is over, both timers stop.
void StatusReborn::Update() {
    if (CombatContext::Instance->IsGameOver()) {
        return;
    }

    if (isDead_ && !isReborn_) {
        rebornTimer_->UpdateAsFinish(Time::DeltaTime(), [this] { OnReborn(); });
    }
    if (isReborn_) {
        cdTimer_->UpdateAsFinish(Time::DeltaTime(), [this] { isReborn_ = false; });
    }
}

// Starts the cooldown before looking at the owner, so it also runs when something else has already
// brought the owner back. In that case the owner's health, model and state are left alone.
void StatusReborn::OnReborn() {
    isDead_ = false;
    isReborn_ = true;
    cdTimer_->Reset();

    CombatEntity& owner = *OwnerEntity();
    if (!owner.IsDie()) {
        return;
    }

    // The tombstone would refuse the next cast.
    if (owner.IsSpelling() && owner.CurrentSkillExecution->AbilityEntity == dieEffectAbility_) {
        owner.CurrentSkillExecution->EndExecute();
    }

    // A share of 0.5 with a maximum of 500 gives 250. Health, model and state are restored before
    // the cast below, in which the owner is both caster and target.
    owner.CurrentHealth.Value = ToInt(hpPct_ * static_cast<float>(owner.CurrentHealth.MaxValue));
    owner.ModelObject->SetActive(true);
    owner.State = States::Idle;
    owner.Reset();
    CombatContext::Instance->Arena->AddHealthBar(owner);
    Spells().SpellWithTarget(*ability_, owner);
}

}  // namespace Fraymo::Combat::inline Status
