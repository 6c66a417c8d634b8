/*
 * Tests the fields of one skill or status and collects a text for each rule that is broken. Both
 * Check functions fill an Inspection, whose methods carry on after a finding, so that one call
 * reports as much as it can. Two tables state what ExtendParams must hold, by skill id or status
 * ID; an id that is in neither has its ExtendParams left unread.
 */
#include "bake/skills/SkillChecks.h"

#include "combat/core/ExpressionHelper.h"
#include "combat/core/NumberText.h"
#include "combat/skill/ColliderSpawnEmitter.h"
#include "engine/physics/Collider.h"

namespace Bake::SkillChecks {
namespace {

using namespace Fraymo;
using namespace Fraymo::Combat;

/// The `ExtendParams` of a class: how many numbers, and which of them are times or speeds and so must be above 0.
struct Numbers {
    size_t count = 0;
    // Positions from 0. Each must be below `count`, because CheckNumbers uses them as indices into
    // the pieces.
    std::vector<size_t> positive;
};

/// What the code of a numbered skill expects.
struct NumberedSkill {
    Numbers numbers;
    // The fewest entries in Effects; more are accepted.
    size_t effects = 0;
    std::string_view child;  ///< Of its template.
};

// For example, {3, {1}} for Crit asks for three numbers, the second above 0. "5,0,2" has the right
// count but gives "ExtendParams: expected number 2 to be above 0".
const std::map<std::string_view, Numbers> kStatusNumbers = {
    {StatusAbilityType::Bash, {1}},
    {StatusAbilityType::BloodSuck, {1}},
    {StatusAbilityType::BloodThirsty, {1}},
    {StatusAbilityType::Call, {2}},
    {StatusAbilityType::Clone, {3}},
    {StatusAbilityType::Crit, {3, {1}}},
    {StatusAbilityType::DieFly, {4, {0, 3}}},
    {StatusAbilityType::EarthQuake, {1}},
    {StatusAbilityType::InfiniteReborn, {3, {0, 2}}},
    {StatusAbilityType::Invisible, {3}},
    {StatusAbilityType::Kill, {1}},
    {StatusAbilityType::KnockBack, {2, {1}}},
    {StatusAbilityType::MulClone, {3}},
    {StatusAbilityType::Plague, {2, {0}}},
    {StatusAbilityType::Reborn, {3, {0, 2}}},
    {StatusAbilityType::Rebound, {1}},
    {StatusAbilityType::Shield, {1}},
};

// Being listed here also has an effect on templates: CheckTemplate demands one for each of these
// skills except kRush.
const std::map<int, NumberedSkill> kNumberedSkills = {
    {SkillId::kKillBlow, {.numbers = {1, {0}}, .effects = 2}},
    {SkillId::kShadowStrikes, {.numbers = {3, {0, 2}}, .effects = 2, .child = "Effect"}},
    {SkillId::kSharedPain, {.numbers = {2, {1}}, .child = "Channel"}},
    {SkillId::kRush, {.numbers = {3, {0, 1}}, .effects = 1}},
    {SkillId::kJump, {.numbers = {2, {0}}}},
    {SkillId::kSelfExplosion, {.numbers = {2, {0}}, .effects = 1}},
};

bool IsAimedAtAPoint(const SkillConfigObject& skill) {
    using enum SkillTargetSelectType;
    const SkillTargetSelectType aim = skill.TargetSelectType;
    return aim == BodyCollideSelect || aim == AreaSelect || aim == PointerSelect;
}

// For a skill in kNumberedSkills the id alone decides, whatever its asset or aim. Any other skill
// can count as playing a time line while it has no template yet, which is how CheckTemplate
// notices that one is needed.
bool PlaysATimeline(const SkillConfigObject& skill) {
    if (kNumberedSkills.contains(skill.Id)) {
        return skill.Id == SkillId::kJump || skill.Id == SkillId::kSelfExplosion;
    }
    return skill.SkillExecutionAsset || skill.Id == SkillId::kVolley || IsAimedAtAPoint(skill);
}

class Inspection {
public:
    // `expected` completes the sentence, as in "Duration: expected milliseconds above 0".
    void Require(bool holds, std::string_view field, std::string_view expected) {
        if (!holds) {
            findings.push_back(fmt::format("{}: expected {}", field, expected));
        }
    }

    void CheckNumbers(const std::string& text, const Numbers& numbers) {
        const std::vector<std::string_view> pieces = SplitAtCommas(text);
        // The count must match exactly; too many numbers are refused just like too few.
        const bool readable = pieces.size() == numbers.count && std::ranges::all_of(pieces, [](std::string_view piece) {
                                  return TryParseNumber(piece).has_value();
                              });
        Require(readable, "ExtendParams", fmt::format("{} number(s), separated by commas", numbers.count));
        for (const size_t index : numbers.positive) {
            // Testing `readable` first keeps a short or malformed list from being indexed or
            // parsed, so it yields just the finding above. The message counts from 1.
            Require(!readable || ParseNumber(pieces[index]) > 0, "ExtendParams",
                    fmt::format("number {} to be above 0", index + 1));
        }
    }

    /// Its value with each of the allowed `words` at 1; nothing when it does not parse.
    std::optional<double> CheckFormula(std::string_view field, const std::string& text,
                                       std::initializer_list<std::string_view> words) {
        try {
            Engine::Formula formula(text);
            for (const std::string& name : formula.Parameters()) {
                // A name that is not allowed is reported but still set to 1, so that Evaluate has
                // a value for each parameter.
                Require(std::ranges::count(words, name) > 0, field, fmt::format("no \"{}\" here", name));
                formula.Set(name, 1);
            }
            return formula.Evaluate();
        } catch (const Engine::FormulaError& error) {
            findings.push_back(fmt::format("{}: {}", field, error.what()));
            return std::nullopt;
        }
    }

    void CheckProbability(const std::string& text) {
        // Asks for a number once the percent signs are gone, and sets no range for it.
        Require(TryParseNumber(WithoutPercentSigns(text)).has_value(), "TriggerProbability", "a percentage");
    }

    void CheckCondition(ConditionType type, const std::string& param) {
        // The fallback 0 fails the comparison, so a parameter that is no number is reported like a
        // time of 0. The parameters of other conditions are not looked at.
        Require(type != ConditionType::WhenInTimeNoDamage || NumberOr(param, 0) > 0, "ConditionParam",
                "seconds above 0");
    }

    void CheckEffect(const Ref<Effect>& effect) {
        CheckProbability(effect->TriggerProbability);
        // The damage and cure formulas are evaluated only to bring out their errors; the result is
        // dropped. A cure may not use the target's maximum health.
        if (const auto damage = effect.As<DamageEffect>()) {
            CheckFormula("DamageValueFormula", damage->DamageValueFormula.Value(),
                         {FormulaWord::kOwnAttackPower, FormulaWord::kTargetMaxHealth});
        } else if (const auto cure = effect.As<CureEffect>()) {
            CheckFormula("CureValueFormula", cure->CureValueFormula.Value(), {FormulaWord::kOwnAttackPower});
        } else if (const auto addition = effect.As<AddStatusEffect>()) {
            Require(addition->AddStatus != nullptr, "AddStatus", "a status");
            Require(addition->Duration > 0, "Duration", "milliseconds above 0");
        }

        if (effect->EffectTriggerType == EffectTriggerType::Interval) {
            const auto period = CheckFormula("Interval", effect->Interval.Value(), {FormulaWord::kLevel});
            // A formula that failed already has its finding, and the 1 prevents a second one. The
            // period is tested at level 1, since CheckFormula sets every word to 1.
            Require(period.value_or(1) >= 1, "Interval", "at least 1 millisecond");
        } else if (effect->EffectTriggerType == EffectTriggerType::Condition) {
            CheckCondition(effect->ConditionType, effect->ConditionParam.Value());
        }
    }

    void CheckMarker(const GameObject& root, const Engine::Timeline& timeline, const ColliderSpawnEmitter& marker) {
        // An empty name is not searched for and counts as a missing child.
        const Handle<GameObject> prefab = marker.ColliderName.empty() ? nullptr : root.Find(marker.ColliderName);
        Require(prefab != nullptr, "ColliderName", "a child of the template");
        // A marker exactly at the end still passes.
        Require(marker.time <= timeline.duration, "time", "a moment on the time line");

        const ColliderType type = marker.ColliderType;
        // The two kinds that fly to targets need only the child itself. ForwardFly needs a trigger
        // collider too, and the remaining kinds also an ExistTime. Without the child there is
        // nothing further to inspect.
        if (prefab && type != ColliderType::TargetFly && type != ColliderType::MultipleTargetsFly) {
            const auto collider = prefab->GetComponent<Engine::Collider>();
            Require(collider && collider->isTrigger, marker.ColliderName, "a collider that is a trigger");
            Require(type == ColliderType::ForwardFly || marker.ExistTime > 0, "ExistTime", "seconds above 0");
        }
    }

    void CheckTemplate(const SkillConfigObject& skill) {
        const std::string path = SkillConfigObject::ExecutionPath(skill.Id);
        const auto numbered = kNumberedSkills.find(skill.Id);
        // Among the numbered skills only kRush may go without a template.
        const bool needsOne =
            PlaysATimeline(skill) || (numbered != kNumberedSkills.end() && skill.Id != SkillId::kRush);
        // Covers both a missing template and one at the wrong path. A missing one is a finding
        // only if the skill needs it, while a wrong path always is. Either way the checks below
        // are skipped, since they read the template.
        if (!skill.SkillExecutionAsset || skill.SkillExecutionAsset->Path() != path) {
            Require(!skill.SkillExecutionAsset && !needsOne, "SkillExecutionAsset", path);
            return;
        }

        const GameObject& root = skill.SkillExecutionAsset->Root();
        if (numbered != kNumberedSkills.end() && !numbered->second.child.empty()) {
            Require(root.Find(numbered->second.child) != nullptr, path,
                    fmt::format("a child {}", numbered->second.child));
        }
        // A Timeline is checked wherever there is one, even if this skill does not play it. For a
        // skill outside kNumberedSkills a template without a Timeline is always a finding, because
        // having a template already makes PlaysATimeline true.
        if (const auto timeline = root.GetComponent<Engine::Timeline>()) {
            Require(timeline->duration > 0, "duration", "seconds above 0");
            for (const auto& marker : timeline->Markers<ColliderSpawnEmitter>()) {
                CheckMarker(root, *timeline, *marker);
            }
        } else {
            Require(!PlaysATimeline(skill), path, "a Timeline");
        }
    }

    Findings findings;
};

}  // namespace

Findings Check(const SkillConfigObject& skill) {
    Inspection inspection;
    for (const Ref<Effect>& effect : skill.Effects) {
        inspection.CheckEffect(effect);
    }

    const SkillTriggerParams& trigger = skill.SkillTriggerParams;
    inspection.CheckProbability(trigger.TriggerProbability);
    // ConditionParam matters only for this trigger type, so it is left alone for the others.
    if (trigger.SkillTriggerType == SkillTriggerType::ConditionType) {
        inspection.CheckCondition(trigger.ConditionType, trigger.ConditionParam);
    }

    if (const auto numbered = kNumberedSkills.find(skill.Id); numbered != kNumberedSkills.end()) {
        inspection.CheckNumbers(skill.ExtendParams, numbered->second.numbers);
        // Checked apart from ExtendParams, so a skill can get findings for both.
        inspection.Require(skill.Effects.size() >= numbered->second.effects, "Effects",
                           fmt::format("at least {}", numbered->second.effects));
    }
    inspection.CheckTemplate(skill);
    return inspection.findings;
}

Findings Check(StatusConfigObject& status, const Placeholders& placeholders) {
    // Must come first, because the checks below read the filled-in texts. It changes the caller's
    // object, which is why `status` is not const; SkillBaker passes the same object once for each
    // set of placeholders.
    status.Prepare(placeholders);

    Inspection inspection;
    for (const Ref<Effect>& effect : status.Effects) {
        inspection.CheckEffect(effect);
    }
    if (status.ModifiesAttribute()) {
        // With no words allowed, every name in the formula becomes a finding, so it has to work
        // out from numbers alone.
        inspection.CheckFormula("NumericValue", WithoutPercentSigns(status.NumericValue.Value()), {});
    }
    if (const auto numbers = kStatusNumbers.find(status.ID); numbers != kStatusNumbers.end()) {
        inspection.CheckNumbers(status.ExtendParams, numbers->second);
    }
    return inspection.findings;
}

}  // namespace Bake::SkillChecks
