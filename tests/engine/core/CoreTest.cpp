/*
 * Checks the base on which the engine rests: reference-counted pointers, signals, random ranges
 * and rotations. Each test stands alone and aims at an edge, such as the moment an object dies or
 * a listener list that changes while it is being called.
 */
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct Egg final : RefCounted {
    int weight = 50;
};

TEST(Pointers, AWeakPointerTurnsEmptyWithTheLastOwnerAndThenThrows) {
    Ref<Egg> owner = MakeRef<Egg>();
    const Weak weak(owner);
    // Takes a share of its own, so the egg outlives its last named owner until the kept objects
    // are released.
    KeepUntilEndOfFrame(owner);
    owner = nullptr;
    EXPECT_EQ(weak->weight, 50);

    ReleaseKeptObjects();
    EXPECT_FALSE(weak);
    EXPECT_THAT([&] { return weak->weight; }, testing::ThrowsMessage<NullReference>("null reference to Egg"));
    EXPECT_THROW(*owner, NullReference);
}

TEST(Signal, ListenersMayChangeTheListAndThrow) {
    Testing::ExpectedLog log;
    Signal<> signal;
    std::string order;
    // Declared ahead because the first listener needs the id of the second, which is known only
    // after that one has been added.
    ListenerId removed{};
    signal.Add([&] {
        signal.Remove(removed);
        signal.Add([&] { order += "late "; });
        throw std::runtime_error("slip");
    });
    removed = signal.Add([&] { order += "removed "; });
    signal.Add([&] { order += "last"; });

    signal.Emit();
    // The removed listener is skipped in the same round, the new one waits for the next, and the
    // exception is logged without stopping the others.
    EXPECT_EQ(order, "last");
    EXPECT_THAT(log.errors, testing::ElementsAre("slip"));
}

TEST(Random, AnIntegerRangeLeavesOutItsUpperEnd) {
    RandomStream random(7);
    std::set<int> seen;
    // With 200 draws from a fixed seed, all three values turn up and the result repeats on every
    // run.
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-1, 2));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range returns its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Math, EulerAnglesRoundTripAndAgreeWithYaw) {
    const Vec3 angles{20, 250, 330};
    // The angles come back between 0 and 360, so 330 is not returned as -30.
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 1e-3f);
    EXPECT_NEAR(Yaw(FromEuler({0, 90, 0}) * kForward), 90, 1e-3f);
    EXPECT_LT(glm::distance(LookRotation({1, -1, 0}) * kForward, Normalized({1, -1, 0})), 1e-5f);
}

}  // namespace
}  // namespace Engine
