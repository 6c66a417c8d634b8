#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

/// Bullet's world. Before each step it takes over what the game has changed, and afterwards it writes back what moved.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    Dynamics(const Dynamics&) = delete;
    Dynamics& operator=(const Dynamics&) = delete;

    void Step(const std::vector<Rigidbody*>& moving, float seconds);

private:
    /// A collider's stand-in. Without a `rigidbody` it is a wall.
    struct Proxy {
        Handle<Collider> collider;
        Handle<Rigidbody> rigidbody;
        std::shared_ptr<btConvexShape> shape;
        std::unique_ptr<btRigidBody> body;
        uint32_t poseVersion = 0;
    };

    void Match(const std::vector<Rigidbody*>& moving);
    void Add(Collider& collider, Rigidbody* rigidbody);
    void TakeOver(Proxy& proxy);
    static void WriteBack(Proxy& proxy);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<Proxy> proxies_;
};

}  // namespace Engine
