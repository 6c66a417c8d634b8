/*
 * Turns an attach type into a parent object and an offset from it. `ResolveAttach` chooses the
 * source by where the type stands in the enum, and `GetAttackType` or `GetBone` then does the
 * lookup. `Body` is the common fallback for rows without a bone and the source of the drawn scale.
 */
#include "combat/combatant/CombatEntityUtility.h"

#include "config/Lookups.h"
#include "view/model/HeroTemplate.h"

namespace Fraymo::Combat {
namespace {

std::optional<UnitAttachTypeData> GetAttackType(const CombatEntity& combatant, UnitAttachType type) {
    const auto row = Kivo::ArmsAttachTypeConfigUtility::GetConfig(static_cast<cfg::arms::SkeletonType>(combatant.Type),
                                                                  static_cast<cfg::armsattachtype::PointType>(type));
    if (!row) {
        Log::Warning("CombatEntity::AttachTypeData: Error = Invaild AttachType, UnitType = {}, AttachType = {}",
                     combatant.Type, static_cast<int>(type));
        return std::nullopt;
    }

    // A parent of "0" means the same as an empty one. Any other name is searched for on
    // `ModelObject`, which must be set by then.
    const bool onRoot = row->Parent.empty() || row->Parent == "0";
    return UnitAttachTypeData{
        type, onRoot ? CombatEntityUtility::Body(combatant) : combatant.ModelObject->Find(row->Parent), row->Point};
}

}  // namespace

std::optional<UnitAttachTypeData> CombatEntityUtility::ResolveAttach(const CombatEntity& combatant,
                                                                     UnitAttachType type) {
    // These comparisons depend on the order of the enum values. `Bone` itself fits neither range
    // and ends in the warning below, as `WorldOrigin` does.
    if (type > UnitAttachType::Bone) {
        // Gives a result even when the bone is not found; its parent is then empty and its offset
        // zero.
        return UnitAttachTypeData{.type = type, .parent = GetBone(combatant, type)};
    }
    if (type > UnitAttachType::WorldOrigin && type < UnitAttachType::Bone) {
        return GetAttackType(combatant, type);
    }
    if (type != UnitAttachType::None) {
        Log::Warning("CombatEntity::AttachTypeData: Error = Invaild AttachType, AttachType = {}",
                     static_cast<int>(type));
    }
    return std::nullopt;
}

Handle<GameObject> CombatEntityUtility::Body(const CombatEntity& combatant) {
    const Handle<GameObject>& model = combatant.ModelObject;
    const auto skeleton = model ? model->GetComponent<Kivo::HeroTemplate>() : nullptr;
    // Falls back to the model when it has no skeleton component or no avatar bone, and so to an
    // empty handle when there is no model.
    return skeleton && skeleton->AvatarBone ? skeleton->AvatarBone : model;
}

Vec3 CombatEntityUtility::BodyScale(const CombatEntity& combatant) {
    const Handle<GameObject> body = Body(combatant);
    // A scale of 1 leaves sizes unchanged for a combatant without a model.
    return body ? body->WorldScale() : Vec3(1);
}

Handle<GameObject> CombatEntityUtility::GetBone(const CombatEntity& combatant, UnitAttachType type) {
    if (!combatant.ModelObject) {
        return nullptr;
    }

    const auto bones = combatant.ModelObject->GetComponent<Kivo::Bones>();
    if (!bones) {
        Log::Warning("CombatEnitityUtility:GetBone error: Bones is null.");
        return nullptr;
    }
    return bones->Get(type);
}

}  // namespace Fraymo::Combat
