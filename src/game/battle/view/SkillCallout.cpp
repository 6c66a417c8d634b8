/*
 * Shows a skill's icon and name over its caster for a set time. `Init` attaches the widget,
 * removes the caster's earlier callout, looks for a clear place and fills in the content. It ends
 * after `seconds_`, or sooner when `Follow` finds the caster dead.
 */
#include "game/battle/view/SkillCallout.h"

#include "config/Language.h"
#include "engine/ui/Widgets.h"

namespace Kivo {

void SkillCallout::Init(Combat::CombatEntity& caster, const cfg::skill::Skill& skill) {
    AttachTo(caster, UnitAttachType::HPBar, "SkillCallout::Init: HPBar AttachTypeData is null.");

    // A skill for a whole group is cast once for each of its targets.
    for (const Handle<GameObject>& sibling : Owner().Parent()->Children()) {
        const Handle<SkillCallout> earlier = sibling->GetComponent<SkillCallout>();
        // Callouts of one caster share the same model, so this comparison needs the `target` that
        // `AttachTo` has just set.
        if (earlier && earlier.Get() != this && earlier->target == target) {
            // Removed at once, so that `StepClear` below does not make room for it.
            sibling->DestroyImmediate();
        }
    }
    StepClear();

    icon_->sprite = Engine::Assets::Load<Engine::Sprite>(skill.SkillIcon);
    Engine::SetText(label_, Language::GetString(skill.SkillName));
    allyFace_->SetActive(caster.IsHero);
    enemyFace_->SetActive(!caster.IsHero);
    Owner().DestroyAfter(seconds_);
}

void SkillCallout::Describe(Engine::Fields& fields) {
    FighterWidget::Describe(fields);
    fields.Required("icon", icon_);
    fields.Required("label", label_);
    fields.Required("allyFace", allyFace_);
    fields.Required("enemyFace", enemyFace_);
    fields("seconds", seconds_);
}

}  // namespace Kivo
