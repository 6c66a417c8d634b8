/*
 * Sets up a bar over a combatant and refreshes it every frame. `Init` attaches it and fixes
 * colour, seat and scale once; `LateUpdate` then moves it along and copies the health share to
 * both images and the warning.
 */
#include "game/battle/view/HealthBar.h"

#include "combat/combatant/CombatEntityUtility.h"

namespace Kivo {

void HealthBar::Init(Combat::CombatEntity& combatant) {
    AttachTo(combatant, UnitAttachType::HPBar, "HealthBar::Init: HPBar AttachTypeData is null.");
    Id = combatant.SeatNumber;
    bar->color = combatant.IsHero ? green : red;
    Owner().SetLocalScale(Combat::CombatEntityUtility::BodyScale(combatant));
}

void HealthBar::LateUpdate() {
    // Has to come first: after false the combatant may be gone, and `entity` must not be read.
    if (Follow()) {
        const float share = entity->CurrentHealth.Percent();
        bar->SetFillAmount(share);
        loss->SetFillAmount(share);
        warning->SetActive(share < warnBelow);
    }
}

void HealthBar::Describe(Engine::Fields& fields) {
    FighterWidget::Describe(fields);
    fields.Required("bar", bar);
    fields.Required("loss", loss);
    fields.Required("warning", warning);
    fields("warnBelow", warnBelow);
    fields("red", red);
    fields("green", green);
}

}  // namespace Kivo
