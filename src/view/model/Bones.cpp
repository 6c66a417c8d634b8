/*
 * Finds where things attach to a unit, in two ways: as an offset from the attach table, keyed by
 * skeleton type and attach type, or as an object listed in the `Bones` component of the unit's
 * model. Neither lookup fails on a missing entry: the first falls back to a zero offset and the
 * second to the model itself.
 */
#include "view/model/Bones.h"

#include <algorithm>

#include "config/Lookups.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {

Engine::EnumTable<UnitAttachType> EnumNames(UnitAttachType /*type*/) {
    using enum UnitAttachType;
    return {
        {"None", None},
        {"WorldOrigin", WorldOrigin},
        {"FollowOrigin", FollowOrigin},
        {"FollowHead", FollowHead},
        {"AttachAttack", AttachAttack},
        {"HPBar", HPBar},
        {"DamageText", DamageText},
        {"Bone", Bone},
        {"Bone01", Bone01},
        {"Bone02", Bone02},
        {"Bone03", Bone03},
        {"Bone04", Bone04},
        {"Bone05", Bone05},
    };
}

Handle<GameObject> Bones::Get(UnitAttachType type) const {
    const auto found = std::ranges::find(bones, type, &Bone::type);
    return found != bones.end() ? found->bone : nullptr;
}

Vec3 BoneHelper::GetAttach(int skeletonType, UnitAttachType type) {
    const auto row = ArmsAttachTypeConfigUtility::GetConfig(skeletonType, static_cast<int>(type));
    return row ? row->Point : Vec3(0);
}

Handle<GameObject> BoneHelper::GetBone(const Unit& unit, UnitAttachType type) {
    const Handle<GameObject> model = ObjectOf(unit);
    const Handle<Bones> bones = model->GetComponent<Bones>();
    // A model without `Bones` and one whose list lacks the type both give an empty handle here.
    const Handle<GameObject> bone = bones ? bones->Get(type) : nullptr;
    return bone ? bone : model;
}

}  // namespace Kivo
