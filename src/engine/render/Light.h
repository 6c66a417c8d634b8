#pragma once

#include "engine/render/View.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A distant light that shines along its object's +z. The world takes the first active light of each role.
class Light final : public Component {
public:
    enum class Role {
        Key,     ///< The sun: it parts light from shade, and casts the shadows.
        Bounce,  ///< Warms the side that faces it.
    };

    Role role = Role::Key;
    Color color;
    float intensity = 1;
    Color shadowColor{0.14f, 0.25f, 0.35f};  ///< Of the blobs; key light only.
    float groundHeight = 0;                  ///< Where the blobs lie; key light only.

    /// Without a key light the world lies in shade.
    static Lighting OfWorld();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { ActiveSet<Light>::Add(*this); }
    void OnDisable() override { ActiveSet<Light>::Remove(*this); }
};

}  // namespace Engine
