/*
 * Moves a combatant once, when its status is activated. The two classes differ in who acts:
 * StatusCrit uses the owner's own HitFlyAction and a landing place from PlaceBehind, whereas
 * StatusKnockBack has the caster's knockback ability push the owner.
 */
#include "combat/status/kinds/PushStatuses.h"

#include "combat/combatant/CombatContext.h"
#include "combat/core/NumberText.h"
#include "combat/movement/HitFly.h"
#include "combat/movement/Knockback.h"

namespace Fraymo::Combat::inline Status {
namespace {

constexpr float kDefaultHitFlyDistance = 1;

// World x and z serve as the x and y of the field's rectangle. The clamp keeps the whole unit
// inside: with a lower edge at -3 and a radius of 0.5, a place at -4 becomes -2.5. The field must
// be at least two radii wide, as clamp needs a lower bound that is not above the upper.
Vec3 PlaceBehind(const CombatEntity& unit, float distance) {
    const Arena& arena = *CombatContext::Instance->Arena;
    const Engine::Rect field = arena.Field();
    const Vec3 behind = unit.Position - unit.Forward() * distance;
    const Engine::Vec2 inside =
        glm::clamp(Engine::Vec2(behind.x, behind.z), field.min + unit.Radius(), field.max - unit.Radius());
    return arena.OnGround({inside.x, 0, inside.y});
}

}  // namespace

void StatusCrit::ActivateAbility() {
    StatusAbility::ActivateAbility();
    if (!IsAlive(OwnerEntity())) {
        return;
    }

    if (const Ref<HitFlyAction> action = OwnerEntity()->HitFlyActionAbility->TryCreateAction()) {
        float distance = kDefaultHitFlyDistance;
        ReadExtendParams(StatusConfigObject->ExtendParams, distance, action->Time, action->Height);
        // Has to follow the reading of the parameters, which may change the distance.
        action->TargetPos = PlaceBehind(*OwnerEntity(), distance);
        action->ApplyHitFly();
    }
}

void StatusKnockBack::ActivateAbility() {
    StatusAbility::ActivateAbility();
    float distance = 0;
    float duration = 0;
    ReadExtendParams(StatusConfigObject->ExtendParams, distance, duration);
    if (IsAlive(Caster) && IsAlive(OwnerEntity())) {
        Caster->KnockbackActionAbility->Push({OwnerEntity().Lock()}, distance, duration);
    }
}

}  // namespace Fraymo::Combat::inline Status
