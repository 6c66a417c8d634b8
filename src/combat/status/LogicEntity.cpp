/*
 * Connects an effect of a status to what sets it off. Arm chooses between firing at once,
 * listening on the owner and adding the interval component; those ways all lead to ApplyEffect.
 * The interval component works out its period once in Setup and then counts it down in Update.
 */
#include "combat/status/LogicEntity.h"

#include "combat/action/DamageAction.h"
#include "combat/core/Chance.h"
#include "combat/core/ExpressionHelper.h"

namespace Fraymo::Combat::inline Status {

void LogicEntity::Arm() {
    CombatEntity& owner = *GetParent<StatusAbility>()->OwnerEntity();
    switch (Effect->EffectTriggerType) {
        case EffectTriggerType::Instant:
            ApplyEffect();
            Destroy(*this);
            break;
        case EffectTriggerType::Condition:
            Own(owner.ListenerCondition(
                Effect->ConditionType, [this] { ApplyEffect(); }, Effect->ConditionParam.Value()));
            break;
        case EffectTriggerType::Action:
            Own(owner.ListenActionPoint(Effect->ActionPointType, [this](ActionExecution&) { ApplyEffect(); }));
            break;
        case EffectTriggerType::Interval:
            AddComponent<LogicIntervalTriggerComponent>();
            break;
        case EffectTriggerType::ActionCondition:
            break;
    }
}

void LogicEntity::ApplyEffect() {
    // The effect may cause the very event it listens for; the guard stops that from recursing.
    firing_.Run([this] {
        StatusAbility& status = *GetParent<StatusAbility>();
        CombatEntity& owner = *status.OwnerEntity();
        if (owner.IsDie() && Effect.As<CureEffect>()) {
            return;
        }

        const Ref<DamageEffect> damage = Effect.As<DamageEffect>();
        if (!damage) {
            // Effects other than damage go through the status, and no chance is rolled for them
            // here.
            status.ApplyEffectTo(owner, Effect);
        } else if (Chance::Triggers(damage->TriggerProbability)) {
            const CombatEntity& source = status.Caster ? *status.Caster : owner;
            source.DamageActionAbility->Hit(owner, DamageSource::Buff, damage);
        }
    });
}

void LogicIntervalTriggerComponent::Setup() {
    const LogicEntity& logic = *OwnerEntity();
    // The level is read only here, so a later change of level leaves the period as it is. The
    // result counts as whole milliseconds: 1500 gives 1.5 s. Without a formula the timer stays
    // empty and Update does nothing.
    if (const Ptr<Engine::Formula> formula = ExpressionHelper::TryEvaluate(logic.Effect->Interval.Value())) {
        formula->Set(FormulaWord::kLevel, logic.GetParent<StatusAbility>()->Level);
        intervalTimer_.emplace(ToSeconds(static_cast<float>(ToInt(formula->Evaluate()))));
    }
}

void LogicIntervalTriggerComponent::Update() {
    if (intervalTimer_) {
        Repeat(*intervalTimer_, [this] { OwnerEntity()->ApplyEffect(); });
    }
}

void Repeat(GameTimer& timer, std::function<void()> onPeriod) {
    // With a period of 0.2 s, a frame of 0.5 s advances the timer by 0.2 and fires at most once;
    // the other 0.3 s are dropped.
    timer.UpdateAsRepeat(std::min(Time::DeltaTime(), timer.MaxTime()), std::move(onPeriod));
}

}  // namespace Fraymo::Combat::inline Status
