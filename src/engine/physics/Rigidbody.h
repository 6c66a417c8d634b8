#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {

/// Lets the physics move an object by its first collider. A body bounces off other bodies and off the solid colliders
/// on the layers Ground, Obstacles and AirWall. Setting the object's pose moves the body there.
class Rigidbody final : public Component {
public:
    bool isKinematic = false;  ///< Only the game moves it.
    bool useGravity = true;
    float mass = 1;
    float drag = 0;         ///< The share of its speed that it loses in a second, below 1.
    float angularDrag = 0;  ///< The same for its spin.
    float friction = 0.6f;
    float bounciness = 0;

    Vec3 velocity{0};         ///< Units a second; zero once the body has come to rest.
    Vec3 angularVelocity{0};  ///< Radians a second.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
