/*
 * Switches a coop between its empty and its occupied look, and lends the empty one a highlight
 * material.
 */
#include "view/model/CoopTemplate.h"

#include "engine/render/MeshRenderer.h"

namespace Kivo {

void CoopTemplate::SetHouseState(bool houseState) const {
    Basic->SetActive(!houseState);
    House->SetActive(houseState);
}

void CoopTemplate::SetHighlight(bool highlight) {
    // `savedMaterial` doubles as the flag that the highlight is on, so a repeated call cannot save
    // the highlight as the original.
    if (highlight == static_cast<bool>(savedMaterial)) {
        return;
    }

    const auto renderer = Basic->GetComponentInChildren<Engine::MeshRenderer>();
    if (highlight) {
        // The plain material stands in for none, because an empty `savedMaterial` would read as no
        // highlight and the switch back would return early.
        savedMaterial = renderer->GetMaterial() ? renderer->GetMaterial() : Engine::Material::Plain();
        renderer->SetMaterial(HighlightMaterial);
    } else {
        renderer->SetMaterial(std::exchange(savedMaterial, nullptr));
    }
}

void CoopTemplate::Describe(Engine::Fields& fields) {
    fields("Basic", Basic);
    fields("House", House);
    fields("HighlightMaterial", HighlightMaterial);
}

}  // namespace Kivo
