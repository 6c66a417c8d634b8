#pragma once

#include "engine/scene/GameObject.h"
#include "framework/Names.h"

namespace Kivo {

/// On a unit's scene object: where the widgets above it anchor.
struct FollowTop final : Engine::Component {
    Handle<GameObject> Target;

    /// The object itself when it names no other.
    static Handle<GameObject> AnchorOf(GameObject& object) {
        const Handle<FollowTop> top = object.GetComponent<FollowTop>();
        return top && top->Target ? top->Target : object;
    }

    void Describe(Engine::Fields& fields) override { fields("Target", Target); }
};

}  // namespace Kivo
