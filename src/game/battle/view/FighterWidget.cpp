#include "game/battle/view/FighterWidget.h"

#include "engine/render/Camera.h"

namespace Kivo {

void FighterWidget::AttachTo(Combat::CombatEntity& combatant, UnitAttachType point, std::string_view warning) {
    entity = combatant;
    target = combatant.ModelObject;
    if (const auto attach = combatant.AttachTypeData(point)) {
        localPosition = attach->localPosition * combatant.LocalScale();
    } else {
        Log::Warning(warning);
    }
    Owner().SetPosition(target->Position() + localPosition);
    Owner().SetRotation(Engine::Camera::Main()->Owner().Rotation());
}

bool FighterWidget::Follow() {
    if (!Combat::IsAlive(entity) || !target) {
        Owner().Destroy();
        return false;
    }
    Owner().SetPosition(target->Position() + localPosition);
    return true;
}

}  // namespace Kivo
