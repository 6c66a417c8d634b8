/*
 * Creates the widgets over fighters and ties the battle's events to them. Awake collects the
 * canvas and the prefabs from the scene's keys; the Add functions instantiate a prefab under that
 * canvas and call the widget's `Init`. A damage event has two separate handlers, one for the text
 * and one for the blink on the model, while cures and lost blood give a plain signed number. Each
 * handler acts only on a living combatant.
 */
#include "game/battle/view/UnitUI.h"

#include "combat/action/DamageAction.h"
#include "game/battle/grid/BattleMap.h"
#include "game/battle/view/DamageText.h"
#include "game/battle/view/HealthBar.h"
#include "game/battle/view/HitBlinkEffect.h"

namespace Kivo {
namespace {

using namespace UnitUIComopnentSystem;

// The new object becomes a child of the world canvas, where `StepClear` compares it with its
// siblings. The prefab has to carry the `Widget` component, as the result is dereferenced at once.
template <class Widget>
Widget& Create(const UnitUIComponent& self, const Handle<GameObject>& prefab) {
    return *Engine::Instantiate(*prefab, self.WorldCanvas)->GetComponent<Widget>();
}

const UnitUIComponent& WidgetsOf(const Ref<Scene>& scene) {
    return *scene->GetComponent<UnitUIComponent>();
}

/// A basic attack shows only that it was blocked or dodged; the health bar tells the rest.
void ShowHit(const UnitUIComponent& self, Combat::CombatEntity& victim, const Combat::DamageAction& hit) {
    // Tested before the damage value, so that a dodge is shown even when the damage is 0.
    if (hit.IsDodge) {
        AddDodgeText(self, victim);
        return;
    }
    if (hit.DamageValue == 0) {
        return;
    }

    const bool isBasicAttack = hit.DamageSource == Combat::DamageSource::Attack;
    const bool isHidden = hit.DamageEffect && hit.DamageEffect->SourceId != 0;
    // Damage is positive here and negated for display. The order of the branches decides: a
    // critical skill hit of 120 shows "C-120" even if it was also blocked. Basic attacks skip the
    // first two branches, critical or not, so a blocked one of 8 shows "D-8". A non-critical hit
    // with a nonzero `SourceId` also shows only when blocked.
    if (!isBasicAttack && hit.IsCritical) {
        AddCriticalText(self, victim, -hit.DamageValue);
    } else if (!isBasicAttack && !isHidden) {
        AddDamgeText(self, victim, -hit.DamageValue);
    } else if (hit.IsBlock) {
        AddBlockText(self, victim, -hit.DamageValue);
    }
}

struct UnitUIComponentAwakeSystem final : AwakeSystem<UnitUIComponent> {
    void Awake(UnitUIComponent& self) override {
        const Engine::ReferenceCollector& keys = BattleSceneKeys();
        self.WorldCanvas = keys.Require("World Canvas");
        self.HealthBarPrefab = keys.Require("HealthBar");
        self.DamageTextPrefab = keys.Require("hurt_text_item");
    }
};

struct BattleUnitDamage_PopUI final : AEvent<Events::BattleUnitDamage> {
    void Run(const Events::BattleUnitDamage& event) {
        // Without a `DamageAction` there is no text, but the blink handler below still runs for
        // the same event.
        if (Combat::IsAlive(event.Entity) && event.DamageAction) {
            ShowHit(WidgetsOf(event.CurrentScene), *event.Entity, *event.DamageAction);
        }
    }
};

struct BattleUnitDamage_Blink final : AEvent<Events::BattleUnitDamage> {
    void Run(const Events::BattleUnitDamage& event) {
        if (!Combat::IsAlive(event.Entity)) {
            return;
        }
        // The effect is optional: a model without the component just does not flash.
        if (const auto blink = event.Entity->ModelObject->GetComponent<HitBlinkEffect>()) {
            blink->Active();
        }
    }
};

struct BattleUnitCure_PopUI final : AEvent<Events::BattleUnitCure> {
    void Run(const Events::BattleUnitCure& event) {
        if (Combat::IsAlive(event.Entity)) {
            // Passed on with its sign, so a cure of 40 becomes a green "+40".
            AddDamgeText(WidgetsOf(event.CurrentScene), *event.Entity, event.Cure);
        }
    }
};

struct BattleUnitLoseBlood_PopUI final : AEvent<Events::BattleUnitLoseBlood> {
    void Run(const Events::BattleUnitLoseBlood& event) {
        // The loss arrives as a positive number and is negated, so 15 shows as a red "-15"; zero
        // or less shows nothing.
        if (event.CurrentScene && Combat::IsAlive(event.Entity) && event.Damage > 0) {
            AddDamgeText(WidgetsOf(event.CurrentScene), *event.Entity, -event.Damage);
        }
    }
};

}  // namespace

namespace UnitUIComopnentSystem {

void AddHealthBar(const UnitUIComponent& self, Combat::CombatEntity& combatant) {
    HealthBar& bar = Create<HealthBar>(self, self.HealthBarPrefab);
    bar.Owner().SetAsFirstSibling();  // Under the numbers.
    bar.Init(combatant);
}

// `Init` itself picks the font from the sign, so callers must pass damage already negated.
void AddDamgeText(const UnitUIComponent& self, Combat::CombatEntity& combatant, int value) {
    Create<DamageText>(self, self.DamageTextPrefab).Init(combatant, value);
}

void AddCriticalText(const UnitUIComponent& self, Combat::CombatEntity& combatant, int value) {
    Create<DamageText>(self, self.DamageTextPrefab).InitCrit(combatant, value);
}

void AddBlockText(const UnitUIComponent& self, Combat::CombatEntity& combatant, int value) {
    Create<DamageText>(self, self.DamageTextPrefab).InitBlock(combatant, value);
}

void AddDodgeText(const UnitUIComponent& self, Combat::CombatEntity& combatant) {
    Create<DamageText>(self, self.DamageTextPrefab).InitDodge(combatant);
}

}  // namespace UnitUIComopnentSystem

void RegisterUnitUI(TypeList& types) {
    types.Add<HealthBar, DamageText, HitBlinkEffect, UnitUIComponentAwakeSystem>();
    types.Add<BattleUnitDamage_PopUI, BattleUnitDamage_Blink, BattleUnitCure_PopUI, BattleUnitLoseBlood_PopUI>();
}

}  // namespace Kivo
