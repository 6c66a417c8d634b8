#pragma once

#include <array>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "framework/Names.h"

namespace Kivo {

/// On the root of a chicken's skeleton.
struct HeroTemplate final : Engine::Component {
    Handle<GameObject> AvatarBone;  ///< It and all below it are the bones that parts are bound to, by name.
    Handle<GameObject> RootBone;    ///< Its local height is the chicken's resting height.

    // The parents of the five part models.
    Handle<GameObject> HeadSlot;
    Handle<GameObject> BodySlot;
    Handle<GameObject> LeftWingSlot;
    Handle<GameObject> RightWingSlot;
    Handle<GameObject> TailSlot;

    Ref<Engine::Material> normalMaterial;
    Ref<Engine::Material> uiMaterial;     ///< In screens.
    Ref<Engine::Material> npcMaterial;    ///< Of opponents.
    Ref<Engine::Material> blendMaterial;  ///< While it is invisible in a battle.

    Handle<GameObject> Line;  ///< Carries the `LineRenderer` that points the way to a coop.

    /// The same skeleton drawn for a fighter whose block is more than one cell a side, with a body, a shadow and reach
    /// to match. Empty on a skeleton that has no bigger self.
    Ref<Engine::Template> bigger;

    std::array<Handle<GameObject>, 5> Slots() const {
        return {HeadSlot, BodySlot, LeftWingSlot, RightWingSlot, TailSlot};
    }

    /// Puts `material` on every skinned mesh of the chicken.
    void Wear(const Ref<Engine::Material>& material) const;

    void Describe(Engine::Fields& fields) override;
};

/// On the root of a part model that wants its own look in screens.
struct PartTemplate final : Engine::Component {
    std::vector<Ref<Engine::Material>> uiMaterial;  ///< The first is used.

    void Describe(Engine::Fields& fields) override { fields("uiMaterial", uiMaterial); }
};

}  // namespace Kivo
