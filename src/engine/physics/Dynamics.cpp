/*
 * Runs rigidbodies and the walls around them through a Bullet world. In each Step, Match adds and
 * removes bodies until they fit the scene, TakeOver carries changes made from outside into them,
 * Bullet simulates, and WriteBack copies the result to the objects. A proxy ties a collider to its
 * body and remembers the pose version last seen, which tells the simulation's own moves from those
 * of others.
 */
#include "engine/physics/Dynamics.h"

#include "engine/core/Time.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

constexpr LayerMask kWalls{Layer::Ground, Layer::Obstacles, Layer::AirWall};
constexpr int kMostSubSteps = 2;

/// Radians a second below which a body may fall asleep. A heap sleeps only as a whole, and in a heap of thin discs one
/// is always rattling faster than Bullet's default allows.
constexpr float kRestingSpin = 8;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

Dynamics::Dynamics() : configuration_(SmallPools()) {
    // Bullet then refreshes the boxes of active bodies alone, so TakeOver does it for one that was
    // moved from outside.
    world_.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() {
    for (const Proxy& proxy : proxies_) {
        world_.removeRigidBody(proxy.body.get());
    }
}

void Dynamics::Step(const std::vector<Rigidbody*>& moving, float seconds) {
    Match(moving);
    bool anyAwake = false;
    for (Proxy& proxy : proxies_) {
        TakeOver(proxy);
        anyAwake |= proxy.rigidbody && proxy.body->isActive();
    }
    // Asked after TakeOver has seen every proxy, since it may wake a body.
    if (!anyAwake) {
        return;
    }
    world_.stepSimulation(seconds, kMostSubSteps, Time::kTickSeconds);
    for (Proxy& proxy : proxies_) {
        if (proxy.rigidbody) {
            WriteBack(proxy);
        }
    }
}

void Dynamics::Match(const std::vector<Rigidbody*>& moving) {
    std::vector<Collider*> order;
    std::unordered_map<Collider*, Rigidbody*> wanted;
    const auto want = [&](Collider* collider, Rigidbody* rigidbody) {
        // Moving bodies are asked for first, and emplace refuses a second entry, so one on a wall
        // layer is not added again as a wall. `order` keeps the sequence, which a hash map does
        // not.
        if (collider != nullptr && collider->IsActive() && !collider->isTrigger &&
            wanted.emplace(collider, rigidbody).second) {
            order.push_back(collider);
        }
    };
    for (Rigidbody* rigidbody : moving) {
        want(rigidbody->Owner().FindComponent<Collider>(), rigidbody);
    }
    for (Collider* collider : ColliderIndex::On(kWalls)) {
        want(collider, nullptr);
    }

    const size_t removed = std::erase_if(proxies_, [&](const Proxy& proxy) {
        const auto found = wanted.find(proxy.collider.Get());
        // A destroyed rigidbody leaves an empty handle that would pass for a wall's, hence the
        // look at whether the body is static. What is kept leaves `wanted`, and the rest is added
        // below.
        if (found != wanted.end() && proxy.rigidbody == found->second &&
            proxy.body->isStaticObject() == (found->second == nullptr) &&
            proxy.shape == proxy.collider->Placed().Shape()) {
            wanted.erase(found);
            return false;
        }
        world_.removeRigidBody(proxy.body.get());
        return true;
    });

    // What lay on a removed body must fall.
    for (size_t i = 0; removed > 0 && i < proxies_.size(); ++i) {
        proxies_[i].body->activate();
    }
    for (Collider* collider : order) {
        if (const auto found = wanted.find(collider); found != wanted.end()) {
            Add(*collider, found->second);
        }
    }
}

void Dynamics::Add(Collider& collider, Rigidbody* rigidbody) {
    PlacedShape& placed = collider.Placed();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, placed.Shape().get());
    info.m_startWorldTransform = placed.Transform();

    // Bullet multiplies the two sides' values, so a wall leaves both to the body.
    info.m_friction = 1;
    info.m_restitution = 1;
    if (rigidbody != nullptr) {
        info.m_mass = rigidbody->mass;
        placed.Shape()->calculateLocalInertia(info.m_mass, info.m_localInertia);
        info.m_linearDamping = rigidbody->drag;
        info.m_angularDamping = rigidbody->angularDrag;
        info.m_friction = rigidbody->friction;
        info.m_restitution = rigidbody->bounciness;
        info.m_angularSleepingThreshold = kRestingSpin;
    }

    auto body = std::make_unique<btRigidBody>(info);
    world_.addRigidBody(body.get());
    proxies_.push_back({collider, rigidbody, placed.Shape(), std::move(body), collider.Owner().PoseVersion()});
}

void Dynamics::TakeOver(Proxy& proxy) {
    btRigidBody& body = *proxy.body;
    // A version other than the stored one means that something else has changed the object's pose,
    // so the body jumps there and wakes. This goes for walls too.
    if (const uint32_t version = proxy.collider->Owner().PoseVersion(); version != proxy.poseVersion) {
        proxy.poseVersion = version;
        body.setCenterOfMassTransform(proxy.collider->Placed().Transform());
        world_.updateSingleAabb(&body);
        body.activate();
    }
    const Rigidbody* rigidbody = proxy.rigidbody.Get();
    if (rigidbody == nullptr) {
        return;
    }
    body.setGravity(ToBullet(rigidbody->useGravity ? Physics::kGravity : Vec3(0)));
    // WriteBack copied these very values, so a difference was set from outside. Setting them
    // regardless would keep resting bodies awake.
    if (rigidbody->velocity != FromBullet(body.getLinearVelocity()) ||
        rigidbody->angularVelocity != FromBullet(body.getAngularVelocity())) {
        body.setLinearVelocity(ToBullet(rigidbody->velocity));
        body.setAngularVelocity(ToBullet(rigidbody->angularVelocity));
        body.activate();
    }
}

void Dynamics::WriteBack(Proxy& proxy) {
    const btRigidBody& body = *proxy.body;
    // Copied for a sleeping body too: Bullet stops it as it falls asleep, and an old velocity left
    // here would make TakeOver wake it again.
    proxy.rigidbody->velocity = FromBullet(body.getLinearVelocity());
    proxy.rigidbody->angularVelocity = FromBullet(body.getAngularVelocity());
    if (!body.isActive()) {
        return;
    }

    GameObject& object = proxy.collider->Owner();
    const btQuaternion turn = body.getOrientation();
    const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
    object.SetRotation(rotation);
    // The body's origin is the collider's centre, so the turned and scaled offset comes off: with
    // a centre of (0, 0.5, 0), scale 2 and no turn, a body at height 3 puts the object at 2.
    object.SetPosition(FromBullet(body.getCenterOfMassPosition()) -
                       rotation * (proxy.collider->center * object.WorldScale()));
    // Without this, TakeOver would take the body's own move for one from outside and wake it each
    // step.
    proxy.poseVersion = object.PoseVersion();
}

}  // namespace Engine
