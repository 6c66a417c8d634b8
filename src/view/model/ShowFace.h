#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "framework/Game.h"

namespace Kivo {

/// Keeps a chicken's face in the picture: its head turns part of the way to the main camera, and when it has stood with
/// its back to the camera for a while, it turns side-on. A carried one looks at the player.
/// Only bones move; where the unit faces stays the game's.
/// It does nothing in a screen. Angles are degrees away from facing the camera.
class ShowFace final : public Engine::Behaviour {
public:
    Handle<GameObject> body;  ///< Both are bones that no clip turns.
    Handle<GameObject> head;
    float headShare = 0.3f;
    float waitingAngle = 115;
    float carriedAngle = 30;
    float patience = 1.6f;  ///< Seconds of standing before the body turns; more than the pause between two attacks.

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void LateUpdate() override;

    /// The state the chicken's animator is in; empty without one.
    std::string_view CurrentState();
    float AngleFromCamera();

    Handle<GameObject> camera_;
    /// Found once and kept while it lives, so that a tick does not search the components of the chicken.
    Engine::Transient<Handle<Engine::Animator>> animator_;
    float side_ = 0;  ///< 1 or -1: over which shoulder it looks back.
    float standingSeconds_ = 0;
    float bodyTurn_ = 0;
    float headTurn_ = 0;
};

}  // namespace Kivo
