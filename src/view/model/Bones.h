#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/unit/Unit.h"

namespace Kivo {

/// A place on a unit's model. 1 to 5 are rows of the attach table; those above `Bone` are found through `Bones`.
enum class UnitAttachType {
    None = -1,
    WorldOrigin = 0,
    FollowOrigin = 1,
    FollowHead = 2,
    AttachAttack = 3,
    HPBar = 4,
    DamageText = 5,
    Bone = 100,
    Bone01 = 101,
    Bone02 = 102,
    Bone03 = 103,
    Bone04 = 104,
    Bone05 = 105,
};

/// In content it goes by these same names.
Engine::EnumTable<UnitAttachType> EnumNames(UnitAttachType type);

/// On the root of a unit's model: the objects that effects and widgets attach to.
struct Bones final : Engine::Component {
    struct Bone {
        UnitAttachType type = UnitAttachType::None;
        Handle<GameObject> bone;

        void Describe(Engine::Fields& fields) {
            fields.Required("type", type);
            fields.Required("bone", bone);
        }
    };

    std::vector<Bone> bones;

    /// The first of that type; empty when there is none.
    Handle<GameObject> Get(UnitAttachType type) const;

    void Describe(Engine::Fields& fields) override { fields("bones", bones); }
};

namespace BoneHelper {

/// The offset in the attach table; zero without a row.
Vec3 GetAttach(int skeletonType, UnitAttachType type);

/// The model itself when it has no such bone.
Handle<GameObject> GetBone(const Unit& unit, UnitAttachType type);

}  // namespace BoneHelper
}  // namespace Kivo
