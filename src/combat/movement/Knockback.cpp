/*
 * Pushes combatants along the ground, either as an effect or to clear a place for someone landing.
 * The action gives each living target a component that slides it frame by frame until the time is
 * up, it dies or the field ends. While it slides, its own walking is on hold.
 */
#include "combat/movement/Knockback.h"

#include "combat/combatant/CombatContext.h"
#include "combat/movement/MoveComponent.h"
#include "combat/skill/SkillSearchTarget.h"

namespace Fraymo::Combat {
namespace {

constexpr float kRoomMargin = 0.5f;
constexpr float kRoomSeconds = 0.5f;

}  // namespace

void KnockbackAction::ApplyKnockback() {
    const EndOnExit end(*this);
    // Listeners run before the targets, distance and duration are read.
    Creator->TriggerActionPoint(ActionPointType::PreGiveKnockback, *this);
    for (const Ref<CombatEntity>& target : Targets) {
        if (IsAlive(target)) {
            const Vec3 away = target->Position - Creator->Position;
            target->GetOrAddComponent<KnockbackComponent>().Begin({away.x, 0, away.z}, *this);
        }
    }
}

void KnockbackActionAbility::Push(Combatants targets, float distance, float seconds) const {
    if (const Ref<KnockbackAction> action = TryCreateAction()) {
        action->Targets = std::move(targets);
        action->Distance = distance;
        action->Duration = seconds;
        action->ApplyKnockback();
    }
}

void KnockbackActionAbility::MakeRoomAt(Vec3 point) const {
    if (!IsAlive(OwnerEntity())) {
        return;
    }

    const CombatEntity& unit = *OwnerEntity();
    Combatants inTheWay =
        SkillSearchTarget::FindCircleAreaTargets(*CombatContext::Instance, unit, point, unit.Radius());
    if (!inTheWay.empty()) {
        // An owner of radius 0.4 pushes them 0.9 away, at 1.8 per second.
        Push(std::move(inTheWay), unit.Radius() + kRoomMargin, kRoomSeconds);
    }
}

void KnockbackComponent::Begin(Vec3 direction, const KnockbackAction& action) {
    // A push without duration gets no speed instead of a division by zero, and ends at its first
    // update.
    const float speed = action.Duration > 0 ? action.Distance / action.Duration : 0;
    velocity_ = Engine::Normalized(direction) * speed;
    // Holds are counted and `End` releases just one, so a push that restarts a running one must
    // not hold again. `Start` sets the state to running, so this check has to come first.
    if (!IsRunning()) {
        OwnerEntity()->GetComponent<MoveComponent>()->Hold();
    }
    Start(action.Duration);
}

void KnockbackComponent::Update() {
    if (!IsRunning()) {
        return;
    }

    const CombatEntity& unit = *OwnerEntity();
    if (TimeIsUp() || unit.IsDie()) {
        End();
        return;
    }

    const Vec3 next = unit.ModelPosition() + velocity_ * Time::DeltaTime();
    // The step is tested before it is taken, so the model never enters an invalid place.
    if (CombatContext::Instance->Arena->IsVaildArea(next, unit.Side)) {
        unit.ModelObject->SetPosition(next);
    } else {
        End();
    }
}

void KnockbackComponent::End() {
    state_ = State::Stop;
    // Released before `Idle`, because `EnableMove` does nothing while a hold lasts.
    OwnerEntity()->GetComponent<MoveComponent>()->Release();
    OwnerEntity()->Idle();
}

}  // namespace Fraymo::Combat
