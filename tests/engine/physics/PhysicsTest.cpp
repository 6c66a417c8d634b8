/*
 * Checks ray casts, triggers and falling bodies against shapes placed by hand or at random. The
 * World fixture lays a ground whose top is at height 0, and Put() adds one collider on an object
 * of its own, so a downward ray that skips a shape ends at 0. The ray tests query the shapes
 * without running a tick, whereas the trigger and coin tests advance the engine and then look at
 * what it reported or moved.
 */
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayFan.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct World : Testing::EngineTest {
    template <class Shape>
    static Handle<Shape> Put(Vec3 position, Layer layer = Layer::Default) {
        const auto object = GameObject::Create("shape");
        object->layer = layer;
        object->SetPosition(position);
        return object->AddComponent<Shape>();
    }

    World() { Put<BoxCollider>({0, -0.5f, 0}, Layer::Ground)->size = {100, 1, 100}; }

    static Ray DownFrom(float x, float y) { return {.origin = {x, y, 0}, .direction = -kUp}; }
};

TEST_F(World, AFanOfRaysFindsWhatSingleRaysDo) {
    for (int i = 0; i < 30; ++i) {
        const auto anywhere = [] { return Vec3(Random::Range(-9.0f, 9.0f), 0.5f, Random::Range(-9.0f, 9.0f)); };
        Put<BoxCollider>(anywhere())->size = {3, 1, 0.2f};
        Put<CapsuleCollider>(anywhere());
    }
    const Vec3 origin(0, 0.3f, 0);
    const RayFan fan(origin, 7);
    for (float yaw = 0; yaw < 360; ++yaw) {
        const Vec3 direction = FromEuler({0, yaw, 0}) * kForward;
        // A miss becomes a default hit on both sides, so the comparison also fails when only one
        // of the two finds something.
        EXPECT_EQ(fan.Cast(direction, 6).value_or(RaycastHit{}).distance,
                  Physics::Raycast({origin, direction}, 6).value_or(RaycastHit{}).distance);
    }
}

TEST_F(World, RaysSkipWhatIsMaskedHiddenOrAroundTheirOrigin) {
    const Handle<Collider> shapes[] = {Put<BoxCollider>({0, 2, 0}), Put<SphereCollider>({3, 2, 0}),
                                       Put<CapsuleCollider>({6, 2, 0}), Put<CylinderCollider>({9, 2, 0})};
    for (const Handle<Collider>& shape : shapes) {
        const float x = shape->Owner().Position().x;
        shape->isTrigger = true;
        // Unscaled, each of these shapes reaches 0.5 above its centre at 2. Being a trigger does
        // not hide it from rays.
        EXPECT_NEAR(Physics::Raycast(DownFrom(x, 50))->point.y, 2.5f, 0.02f);
        EXPECT_EQ(Physics::RaycastAll(DownFrom(x, 50)).size(), 2);
        EXPECT_EQ(Physics::Raycast(DownFrom(x, 50), 100, Layer::Ground)->point.y, 0);
        // This ray starts inside the shape, between its centre at 2 and its top at 2.5, so it must
        // pass on to the ground.
        EXPECT_EQ(Physics::Raycast(DownFrom(x, 2.25f))->point.y, 0);
        // From 50 a ray of length 10 ends at 40, above everything.
        EXPECT_FALSE(Physics::Raycast(DownFrom(x, 50), 10));

        shape->Owner().SetActive(false);
        // Moved while inactive: rays no longer find the shape, yet its bounds must follow the new
        // pose. Half a size of 0.5, scaled by 2, around a centre at 5 gives a top of 6.
        shape->Owner().SetLocalPose({x, 5, 0}, kNoRotation, Vec3(2));
        EXPECT_EQ(Physics::Raycast(DownFrom(x, 50))->point.y, 0);
        EXPECT_EQ(shape->WorldBounds().max, Vec3(x + 1, 6, 1));
    }
}

TEST_F(World, ARayThroughABallOrCapsuleHitsItFromAnySide) {
    const auto capsule = Put<CapsuleCollider>({1, 3, -2});
    capsule->radius = 0.4f;
    capsule->height = 2;
    capsule->Owner().SetLocalRotation(FromEuler({30, 0, 50}));
    const auto ball = Put<SphereCollider>({-4, 2, 1});

    // Through a point just inside, from anywhere around it: the ends, the sides, and straight along the axis.
    const struct {
        // For the capsule, half the height of 2 less the radius of 0.4 leaves a reach of 0.6.
        Handle<Collider> shape;
        float reach;  // From the centre to the middle of either end.
        float radius;
    } shapes[] = {{capsule, 0.6f, 0.4f}, {ball, 0, 0.5f}};
    for (const auto& [shape, reach, radius] : shapes) {
        for (int i = 0; i < 400; ++i) {
            // The small fixed z keeps the vector from being zero, which could not be normalized.
            const Vec3 away = glm::normalize(Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 1e-3f));
            const Vec3 inside = Vec3(0, Random::Range(-reach, reach), 0) + 0.9f * radius * away;
            const Vec3 through = shape->Owner().TransformPoint(inside);
            // Every twentieth ray runs parallel to the axis, where it can meet only the round ends
            // and never the side.
            const Vec3 direction = i % 20 == 0
                                       ? shape->Owner().Rotation() * kUp
                                       : glm::normalize(Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                                                             Random::Range(-1.0f, 1.0f)));
            const Ray ray{through - 4.0f * direction, direction};
            const std::optional<RaycastHit> hit = shape->Raycast(ray, 10);
            ASSERT_TRUE(hit) << i;
            // The ray starts 4 before a point that lies inside the shape, so it must cross the
            // surface sooner than that.
            EXPECT_LT(hit->distance, 4) << i;
        }
    }
}

TEST_F(World, ATriggerReportsEachEntryOnceEvenWhenCreatedOverlapping) {
    const auto chicken = Put<CapsuleCollider>({0, 3, 0});
    const auto blast = Put<SphereCollider>({0, 3, 0});
    blast->isTrigger = true;
    int entries = 0;
    // Any collider other than the chicken adds 100, so a wrong report cannot pass for a right one.
    blast->triggerEntered.Add([&](Collider& other) { entries += chicken == &other ? 1 : 100; });
    Tick(3);
    EXPECT_EQ(entries, 1);

    // The corners of their boxes still overlap here.
    chicken->Owner().SetPosition({0.9f, 3, 0.9f});
    // The centres are now about 1.27 apart, more than the two radii of 0.5 together, so this tick
    // ends the contact. At 0.9 apart, below, they touch again and that counts as a new entry.
    Tick();
    chicken->Owner().SetPosition({0.9f, 3, 0});
    Tick();
    EXPECT_EQ(entries, 2);
}

// The step skips its search while no collider has a listener, so losing or gaining one anywhere must not end another's.
TEST_F(World, ATriggerKeepsReportingWhileOthersGainAndLoseListeners) {
    const auto chicken = Put<CapsuleCollider>({0, 3, 0});
    const auto blast = Put<SphereCollider>({0, 3, 0});
    blast->isTrigger = true;
    int entries = 0;
    blast->triggerEntered.Add([&](Collider& /*other*/) { ++entries; });

    const auto cleared = Put<SphereCollider>({20, 3, 0});
    // Listeners go away here in several ways: cleared, copied after clearing, destroyed with their
    // object, and removed one by one. All of it happens far from the blast, whose own listener
    // must go on being called.
    cleared->triggerEntered.Add([](Collider& /*other*/) {});
    cleared->triggerEntered.Clear();
    const Ref<GameObject> copy = cleared->Owner().Clone();
    cleared->Owner().DestroyImmediate();
    const auto removed = Put<SphereCollider>({30, 3, 0});
    removed->triggerEntered.Remove(removed->triggerEntered.Add([](Collider& /*other*/) {}));
    Tick();
    EXPECT_EQ(entries, 1);

    chicken->Owner().SetPosition({5, 3, 0});
    Tick();
    chicken->Owner().SetPosition({0, 3, 0});
    Tick();
    EXPECT_EQ(entries, 2);
}

TEST_F(World, AShowerOfCoinsComesToRestOnTheGround) {
    std::vector<Handle<Rigidbody>> coins;
    for (int i = 0; i < 200; ++i) {
        const int row = i / 10;
        const int column = i % 10;
        // Coins are 0.5 wide and 0.7 apart, so they start clear of each other. Each starts 0.02
        // higher than the one before, from 1 up to 4.98, so they do not all land at once.
        const auto coin = Put<CylinderCollider>({column * 0.7f, 1 + i * 0.02f, row * 0.7f});
        coin->radius = 0.25f;
        coin->height = 0.1f;
        coins.push_back(coin->Owner().AddComponent<Rigidbody>());
    }
    coins[0]->isKinematic = true;
    coins[1]->velocity = {0, 0, -3};
    RunFor(6000);

    EXPECT_EQ(coins[0]->Owner().Position().y, 1);
    EXPECT_LT(coins[1]->Owner().Position().z, -1);
    for (const Handle<Rigidbody>& coin : coins | std::views::drop(1)) {
        // The range of 0.02 to 0.28 admits a coin lying flat, with its centre at 0.05, as well as
        // one on its edge, at 0.25. The velocity must be exactly zero, not just small.
        EXPECT_NEAR(coin->Owner().Position().y, 0.15f, 0.13f);
        EXPECT_EQ(coin->velocity, Vec3(0));
    }
}

}  // namespace
}  // namespace Engine
