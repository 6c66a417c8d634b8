/*
 * Drives a small tree of entities through adding, updating, disposal, pooling and restoring, and
 * checks the order in which their systems run. The systems write to one shared list of calls,
 * which the fixture empties before each test. Tests hang actions on a bird's update and destroy
 * hooks to change the tree while it is being walked. What is disposed is freed only some ticks
 * later, so several tests tick before they look at what is left.
 */
#include "engine/core/Time.h"
#include "support/FrameworkTest.h"

namespace Drom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;

struct Bird : Entity, IAwake<std::string>, IUpdate, IDestroy {
    std::string name;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
};

// Has no system of its own. Systems go by exact class, so the awake system of Bird does not run
// for it and its name stays empty.
struct Chick final : Bird {};

struct Perch final : Entity, IDeserialize, ISerializeToEntity {};

struct BirdAwake final : AwakeSystem<Bird, std::string> {
    void Awake(Bird& self, std::string name) override { self.name = std::move(name); }
};

struct BirdUpdate final : UpdateSystem<Bird> {
    void Update(Bird& self) override {
        calls.push_back(self.name);
        // The action is taken out before it runs, so it runs in one pass only, even when it
        // throws.
        if (const auto action = std::exchange(self.onUpdate, nullptr)) {
            action();
        }
    }
};

struct BirdDestroy final : DestroySystem<Bird> {
    void Destroy(Bird& self) override {
        // Tells whether the entity could still reach its scene when its destroy system ran: "gone"
        // if so, "lost" if not.
        calls.push_back(self.name + (self.DomainScene() ? " gone" : " lost"));
        if (self.onDestroy) {
            self.onDestroy();
        }
    }
};

struct PerchDeserialize final : DeserializeSystem<Perch> {
    void Deserialize(Perch& self) override { calls.push_back(fmt::format("perch {}", self.Id)); }
};

struct Entities : Testing::FrameworkTest {
    Entities()
        : FrameworkTest([](TypeList& types) { types.Add<BirdAwake, BirdUpdate, BirdDestroy, PerchDeserialize>(); }) {
        calls.clear();
    }
};

TEST_F(Entities, ComponentsAreKeptByExactClassAndWakeOnce) {
    const auto bird = scene->AddComponent<Bird>("first");
    // A second component of the same class is not made: the first one comes back and the new name
    // is dropped.
    EXPECT_EQ(scene->AddComponent<Bird>("second"), bird);
    EXPECT_EQ(bird->name, "first");
    // A component carries the id of its owner.
    EXPECT_EQ(bird->Id, scene->Id);
    EXPECT_EQ(bird->DomainScene(), scene);
    EXPECT_EQ(SceneHelper::ZoneScene(*bird), zoneScene);

    EXPECT_EQ(zoneScene->AddComponent<Chick>("chick")->name, "");
    EXPECT_FALSE(zoneScene->GetComponent<Bird>());
}

TEST_F(Entities, DisposalGoesComponentsThenChildrenThenSelfAndSurvivesItsHooks) {
    const auto parent = scene->AddChild<Bird>("parent");
    const auto first = parent->AddChild<Bird>("first");
    const Weak second(parent->AddChild<Bird>("second"));
    parent->AddComponent<Bird>("component");
    // Runs in the middle of the parent's disposal. It disposes a sibling whose turn has not come,
    // disposes the parent again, which must not give a second "parent gone", and adds a child that
    // has to go before the parent does.
    first->onDestroy = [&] {
        second->Dispose();
        parent->Dispose();
        parent->AddChild<Bird>("late");
    };

    parent->Dispose();
    EXPECT_THAT(calls, ElementsAre("component gone", "first gone", "second gone", "late gone", "parent gone"));
    EXPECT_EQ(scene->ChildCount(), 0);
    // A disposed entity can still be read until the ticks below free it, although only a weak
    // handle is left here.
    EXPECT_EQ(second->name, "second");
    Tick(2);
    EXPECT_FALSE(second);
    // The parent is still held but belongs to no scene any more, so it refuses children.
    EXPECT_THAT([&] { parent->AddChild<Bird>("x"); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("domain")));
}

TEST_F(Entities, WhatIsAddedDuringDisposalGoesWithTheEntity) {
    const auto host = scene->AddChild<Bird>("host");
    const auto guest = host->AddChild<Bird>("guest");
    // A child's hook adds to its owner after the owner's components are gone, and the owner's hook to itself.
    guest->onDestroy = [&] { host->AddComponent<Bird>("late component"); };
    host->onDestroy = [&] {
        host->onDestroy = nullptr;
        host->AddChild<Bird>("kid")->AddComponent<Bird>("kid's own");
    };

    host->Dispose();
    Tick(3);
    // Components go before their owner at each level, so the kid's component comes before the kid.
    // Both follow "host gone" because the host's hook adds them after that line is written.
    EXPECT_THAT(calls, ElementsAre("guest gone", "late component gone", "host gone", "kid's own gone", "kid gone"));
    EXPECT_EQ(host->ChildCount(), 0);
    EXPECT_TRUE(host->Components().empty());
}

TEST_F(Entities, AnUpdatePassReachesNewcomersSkipsTheDisposedAndOutlivesAFailure) {
    Testing::ExpectedLog log;
    const auto first = scene->AddChild<Bird>("first");
    const auto second = scene->AddChild<Bird>("second");
    first->onUpdate = [&] {
        second->Dispose();
        scene->AddChild<Bird>("third");
        throw std::runtime_error("slip");
    };
    Tick(2);
    // The first pass goes on after the exception and reaches the third bird, which was added
    // during that pass. The second pass has no action left to run and finds only the first and the
    // third.
    EXPECT_THAT(calls, ElementsAre("first", "second gone", "third", "first", "third"));
    EXPECT_THAT(log.errors, ElementsAre("slip"));
}

TEST_F(Entities, ManyChildrenAreFoundByIdAndListedOldestFirst) {
    std::vector<int64_t> kept;
    // Ids run downwards, so the order of creation is the reverse of the order of ids and a listing
    // sorted by id would fail.
    for (int64_t id = 1000; id > 0; --id) {
        scene->AddChildWithId<Perch>(id);
    }
    for (int64_t id = 1000; id > 0; --id) {
        if (id % 3 == 0) {
            kept.push_back(id);
        } else {
            scene->GetChild<Perch>(id)->Dispose();
        }
    }
    std::vector<int64_t> listed;
    for (const Ref<Entity>& child : scene->Children()) {
        listed.push_back(scene->GetChild<Perch>(child->Id)->Id);
    }
    EXPECT_EQ(listed, kept);
    // Id 3 is a multiple of 3 and was kept, so it is still taken.
    EXPECT_THROW(scene->AddChildWithId<Perch>(3), std::logic_error);
}

TEST_F(Entities, ThePoolHandsOutTheLongestIdleEntityButNeverOneStillHeld) {
    // Plain pointers, so that the test itself does not count as a holder and keep the entities out
    // of reuse.
    std::array<Entity*, 3> disposed{};
    for (Entity*& entity : disposed) {
        entity = scene->AddChild<Perch>(FromPool{}).Get();
    }
    for (Entity* entity : disposed) {
        entity->Dispose();
    }
    // The first one has been idle longest, but this reference makes the pool pass over it. Once
    // the other two are handed out, the third request has to get a new entity.
    const Ref<Entity> held(disposed[0]);
    EXPECT_EQ(scene->AddChild<Perch>(FromPool{}).Get(), disposed[1]);
    EXPECT_EQ(scene->AddChild<Perch>(FromPool{}).Get(), disposed[2]);
    const Ref<Perch> fresh = scene->AddChild<Perch>(FromPool{});
    EXPECT_NE(fresh.Get(), disposed[0]);
    EXPECT_FALSE(fresh->IsDisposed());
}

TEST_F(Entities, ASceneMadeWithoutAParentMovesUnderAnother) {
    const Ref<Scene> lone = EntitySceneFactory::CreateScene(7, SceneType::Current, "lone");
    scene->AddChild(lone);
    EXPECT_TRUE(lone->Parent() == scene);
    EXPECT_TRUE(scene->GetChild<Scene>(lone->Id) == lone);
}

TEST_F(Entities, ARestoredTreeWakesWhenItIsAttached) {
    const Ref<Entity> top = Entity::Restore(EntityTypeOf<Perch>(), 1);
    top->AdoptRestored(Entity::Restore(EntityTypeOf<Perch>(), 2), false);
    scene->AddChild(top);
    // Restoring and adopting call nothing. The deserialize systems run on attaching, the child's
    // before its parent's.
    EXPECT_THAT(calls, ElementsAre("perch 2", "perch 1"));
    EXPECT_THAT(scene->SerializedParts(), ElementsAre(top));
}

TEST_F(Entities, IdsNeverRepeatWhenTheClockStepsBackOrTheCountRunsOut) {
    std::set<int64_t> ids;
    for (const int64_t step : {0, 2000, -2000, 1000}) {
        Engine::Time::ShiftDeviceClock(step);
        for (int i = 0; i < 70'000; ++i) {
            // The set refuses an id it already has, so the first repeat stops the test.
            ASSERT_TRUE(ids.insert(IdGenerater::GenerateId()).second);
        }
    }
}

}  // namespace
}  // namespace Drom
