/*
 * Sums up the active lights as the one Lighting value that a camera puts into its View.
 */
#include "engine/render/Light.h"

#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

const Light* FirstLight(Light::Role role) {
    const Light* first = nullptr;
    ActiveSet<Light>::ForEach([&](const Light& light) {
        // ForEach runs through the whole set, so the null test keeps later lights from replacing
        // the first. Null is returned when no light has the role.
        if (first == nullptr && light.role == role) {
            first = &light;
        }
    });
    return first;
}

}  // namespace

static EnumTable<Light::Role> EnumNames(Light::Role /*role*/) {
    return {{"key", Light::Role::Key}, {"bounce", Light::Role::Bounce}};
}

Lighting Light::OfWorld() {
    Lighting lighting;
    // A default Light supplies the colour used without a key light, so that the value is written
    // only once.
    lighting.shadowColor = Light().shadowColor;
    lighting.groundHeight = 0;
    if (const Light* key = FirstLight(Role::Key)) {
        lighting.toKey = -key->Owner().Forward();
        lighting.keyColor = key->color.ToVec4();
        lighting.keyIntensity = key->intensity;
        lighting.shadowColor = key->shadowColor;
        lighting.groundHeight = key->groundHeight;
    }
    if (const Light* bounce = FirstLight(Role::Bounce)) {
        lighting.toBounce = -bounce->Owner().Forward();
        // The bounce colour already includes its intensity. The key's stays apart, because
        // Camera::Render reads it to decide on the shadow map.
        lighting.bounceColor = bounce->color.ToVec4() * bounce->intensity;
    }
    return lighting;
}

void Light::Describe(Fields& fields) {
    fields("role", role);
    fields("color", color);
    fields("intensity", intensity);
    fields("shadowColor", shadowColor);
    fields("groundHeight", groundHeight);
}

}  // namespace Engine
