/*
 * Ties lines from the caster to the targets and hooks into the damage the caster is about to
 * receive, passing part of it on through Share. Update redraws the lines through Stretch, whose
 * result also tells whether the bond still holds. OnDestroy removes the lines, however the
 * execution came to its end.
 */
#include "combat/skill/executions/SkillExecution_1018.h"

#include "combat/action/DamageAction.h"
#include "combat/core/NumberText.h"

namespace Fraymo::Combat::inline Skill {
namespace {

std::optional<Vec3> CalcLinePosition(CombatEntity& combatant) {
    const auto attach = combatant.IsDie() ? std::nullopt : combatant.AttachTypeData(UnitAttachType::Bone05);
    return attach && attach->parent ? std::optional(attach->parent->Position()) : std::nullopt;
}

}  // namespace

void SkillExecution_1018::BeginExecute() {
    CombatEntity& caster = *OwnerEntity();
    float duration = 0;
    ReadExtendParams(ExtendParams(), factor_, duration);
    timer_.emplace(duration);

    for (const Ref<CombatEntity>& target : SkillTargets) {
        // A target without a usable position gets no channel, and so no share of the damage
        // either.
        if (CalcLinePosition(caster) && CalcLinePosition(*target)) {
            const Handle<GameObject> line = Engine::Instantiate(*Prefab("Channel"));
            Stretch(entityChannels_.emplace_back(Channel{target, line->GetComponent<Engine::LineRenderer>()}));
            line->SetActive(true);
        }
    }

    Own(caster.ListenActionPoint(ActionPointType::PreReceiveDamage, [this](ActionExecution& hit) {
        // The guard keeps a hit that comes back to the caster during Share from being shared
        // again.
        sharing_.Run([&] { Share(dynamic_cast<DamageAction&>(hit)); });
    }));
    caster.Idle();
}

void SkillExecution_1018::Update() {
    if (!timer_) {
        return;
    }

    const auto holds = [this](const Channel& channel) { return Stretch(channel); };
    // Stretch both moves a line and tests it, so this one pass updates the lines until the first
    // that fails.
    if (SkillTargets.empty() || !IsAlive(OwnerEntity()) || !std::ranges::all_of(entityChannels_, holds)) {
        EndExecute();
        return;
    }
    timer_->UpdateAsFinish(Time::DeltaTime(), [this] { EndExecute(); });
}

bool SkillExecution_1018::Stretch(const Channel& channel) const {
    const std::optional<Vec3> from = CalcLinePosition(*OwnerEntity());
    const std::optional<Vec3> to = CalcLinePosition(*channel.target);
    if (!from || !to) {
        return false;
    }
    channel.line->points = {*from, *to};
    return true;
}

void SkillExecution_1018::Share(DamageAction& hit) {
    // Rounds up: a factor of 0.3 and a hit of 25 give a share of 8, and the caster keeps 17. The
    // share is not divided, so each tied target takes the full 8.
    const int share = CeilToInt(static_cast<double>(factor_) * hit.DamageValue);
    hit.DamageValue -= share;

    const auto effect = MakeRef<DamageEffect>();
    effect->DamageValueFormula = std::to_string(share);
    // Loops over a copy, so that a hit which leads to a change of the list cannot break the loop.
    for (const Channel& channel : std::vector(entityChannels_)) {
        hit.Target->DamageActionAbility->Hit(channel.target, DamageSource::Skill, effect);
    }
}

void SkillExecution_1018::OnDestroy() {
    for (const Channel& channel : std::exchange(entityChannels_, {})) {
        if (channel.line) {
            channel.line->Owner().Destroy();
        }
    }
    SkillExecution::OnDestroy();
}

}  // namespace Fraymo::Combat::inline Skill
