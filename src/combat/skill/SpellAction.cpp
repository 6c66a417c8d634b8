/*
 * Takes one cast through its stages: `PreProcess` sets the times and announces it, `TakeEffect`
 * begins the execution or applies the effects, and `Finish` announces the end. The immediate form
 * leaves the wait for the execution to `Update`, while the awaited form waits in its own coroutine
 * and can be called off before it takes effect.
 */
#include "combat/skill/SpellAction.h"

#include "combat/combatant/AnimComponent.h"

namespace Fraymo::Combat {
namespace {

constexpr int kPollMs = 10;

}  // namespace

void SpellAction::SpellSkill() {
    PreProcess();
    TakeEffect();
    // Taking effect may already have ended this action, and without an execution there is nothing
    // to wait for.
    if (SkillExecution && !IsDisposed()) {
        AddComponent<UpdateComponent>();
    } else {
        Finish();
    }
}

void SpellAction::Update() {
    if (!IsExecuting()) {
        Finish();
    }
}

DromTask<> SpellAction::SpellSkillAwait() {
    PreProcess();
    windingUp_ = true;
    if (!co_await Wait(PreSpellTime)) {
        co_return;
    }
    windingUp_ = false;

    // A place that the caster holds for a cast still to come is not taken by one wound up before.
    if (SkillExecution && Creator->IsSpelling() && Creator->CurrentSkillExecution->IsHeld()) {
        Log::Warning("CurrentSkillExecution is not null.");
        CallOff();
        co_return;
    }

    TakeEffect();
    bool goesOn = co_await Wait(PostSpellTime);
    // `PostSpellTime` is only the least wait: with 300 ms and an execution that lasts 500, the
    // cast ends shortly after 500.
    while (goesOn && IsExecuting()) {
        goesOn = co_await Wait(kPollMs);
    }
    // Also reached when a wait was broken off, so `Finish` checks for disposal itself.
    Finish();
}

void SpellAction::CallOff() {
    if (SkillExecution) {
        Destroy(*SkillExecution);
    }
    ApplyAction();
}

void SpellAction::PreProcess() {
    const SkillConfigObject& config = *SkillAbility->SkillConfig;
    PreSpellTime = config.AnimationPreSpellTime;
    // Needs `PreSpellTime` set first, and falls back on the configured time when the clip gives no
    // value.
    PostSpellTime = Creator->GetComponent<AnimComponent>()
                        ->RestOfClip(config.Animation, PreSpellTime)
                        .value_or(config.AnimationPostSpellTime);
    Creator->TriggerActionPoint(ActionPointType::PreSpell, *this);
}

void SpellAction::TakeEffect() {
    if (SkillExecution) {
        SkillExecution->SkillTargets = SkillTargets;
        SkillExecution->BeginExecute();
    } else {
        SkillAbility->ApplyAbilityEffectsTo(Target);
    }
}

void SpellAction::Finish() {
    if (!IsDisposed()) {
        // Declared before the announcement, so its destructor runs after the `PostSpell` handlers,
        // which still see the action.
        const EndOnExit end(*this);
        Creator->TriggerActionPoint(ActionPointType::PostSpell, *this);
    }
}

}  // namespace Fraymo::Combat
