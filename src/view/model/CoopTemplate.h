#pragma once

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "framework/Names.h"

namespace Kivo {

/// On each coop of the farm.
struct CoopTemplate final : Engine::Component {
    Handle<GameObject> Basic;  ///< The empty coop, with its `MeshRenderer`.
    Handle<GameObject> House;  ///< The coop with a chicken in it.
    Ref<Engine::Material> HighlightMaterial;
    Ref<Engine::Material> savedMaterial;  ///< What the highlight replaced; empty while there is none.

    void SetHouseState(bool houseState) const;

    /// For as long as a carried chicken is held over the coop.
    void SetHighlight(bool highlight);

    void Describe(Engine::Fields& fields) override;
};

}  // namespace Kivo
