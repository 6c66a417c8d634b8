/*
 * Checks the entity layer under the fights: update and destroy order, mirrored game objects,
 * action point listeners, work flows and a battle that is cut off. Entities are made directly or
 * seated through the fixture, changed, and then judged by a log, a count or a handle.
 */
#include "FightTest.h"
#include "combat/core/EntityComponents.h"
#include "combat/core/MasterEntity.h"
#include "combat/core/WorkFlow.h"

namespace Fraymo::Combat {
namespace {

using testing::ElementsAre;

using EntityTest = FightTest;

// Writes its updates and its end into a list of the test, so it has to be destroyed before that
// list goes out of scope.
struct Noisy final : Entity {
    void Awake(std::vector<std::string>* heard, std::string name) {
        log = heard;
        SetName(std::move(name));
        AddComponent<UpdateComponent>();
    }
    void Update() override { log->push_back("update " + Name()); }
    void OnDestroy() override { log->push_back("destroy " + Name()); }

    std::vector<std::string>* log = nullptr;
};

TEST_F(EntityTest, TheLatestIsUpdatedFirstAndChildrenAreDestroyedLastToFirst) {
    std::vector<std::string> log;
    const auto parent = Entity::Create<Noisy>(&log, "parent");
    parent->CreateChild<Noisy>(&log, "old");
    parent->CreateChild<Noisy>(&log, "young");
    EXPECT_THROW(parent->AddComponent<UpdateComponent>(), std::logic_error);

    Tick();
    Entity::Destroy(*parent);
    // A second call must not log a second end. The Ref still owns the object, so it can be
    // reached, and the tick that follows shows that nothing destroyed is updated.
    Entity::Destroy(*parent);
    Tick();

    EXPECT_THAT(log, ElementsAre("update young", "update old", "update parent", "destroy parent", "destroy young",
                                 "destroy old"));
}

TEST_F(EntityTest, TheSceneMirrorsTheTreeAndEachComponent) {
    const auto views = [](const Entity& entity) {
        std::vector<std::string> types;
        for (const Ref<Engine::Component>& component :
             entity.GetComponent<GameObjectComponent>()->Mirror->ComponentList()) {
            if (const auto* view = component->As<ComponentView>()) {
                // Keeps what follows the last colon. Without one, npos plus one wraps to 0 and the
                // whole name stays.
                types.push_back(view->Type.substr(view->Type.rfind(':') + 1));
            }
        }
        return types;
    };
    std::vector<std::string> log;
    const auto parent = Entity::Create<Noisy>(&log, "parent");
    const auto child = parent->CreateChild<Noisy>(&log, "child");
    const Handle<GameObject> mirror = parent->GetComponent<GameObjectComponent>()->Mirror;

    EXPECT_THAT(mirror->name, testing::EndsWith("Noisy: parent"));
    EXPECT_EQ(child->GetComponent<GameObjectComponent>()->Mirror->Parent(), mirror.Get());
    EXPECT_THAT(views(*child), ElementsAre("Noisy", "GameObjectComponent", "UpdateComponent"));
    child->RemoveComponent<UpdateComponent>();
    EXPECT_THAT(views(*child), ElementsAre("Noisy", "GameObjectComponent"));

    Entity::Destroy(*parent);
    EXPECT_FALSE(mirror);
}

TEST_F(EntityTest, AListenerMayRemoveAnOlderOneWhileAnActionPointIsWalked) {
    CombatEntity& unit = AddHero({.idle = true});
    std::vector<std::string> calls;
    const auto listen = [&](const std::string& name, const ListenerHandle& victim = nullptr) {
        return unit.ListenActionPoint(ActionPointType::PostReceiveDamage, [&calls, name, victim](ActionExecution&) {
            calls.push_back(name);
            if (victim) {
                victim->Remove();
            }
        });
    };
    listen("oldest");
    // The inner call runs first, so the order of adding is oldest, removed, newest. The walk goes
    // the other way: newest takes out its neighbour before its turn, and oldest must still be
    // reached.
    listen("newest", listen("removed"));

    Hurt(unit, unit, 1);

    EXPECT_THAT(calls, ElementsAre("newest", "oldest"));
}

TEST_F(EntityTest, AWorkFlowGoesFromStepToStepAndCanStartOver) {
    struct Step final : WorkFlow {
        void Startup() override { ++starts; }

        int starts = 0;
    };
    const auto source = Entity::Create<WorkFlowSource>();
    Step& first = source->ToEnter<Step>();
    Step& second = first.ToEnter<Step>();
    second.ToEnter<WorkRestartFlow>();

    // Startup enters first (1 start), its Finish enters second, and second's Finish goes back to
    // first (2 starts). The end flow set below then takes the place of second.
    source->Startup();
    EXPECT_EQ(second.starts, 0);
    first.Finish();
    second.Finish();
    EXPECT_EQ(first.starts, 2);

    first.ToEnter<WorkEndFlow>();
    first.Finish();
    EXPECT_EQ(second.starts, 1);
    EXPECT_FALSE(source->CurrentWorkFlow);
}

TEST_F(EntityTest, EndingTheBattleMidFightDropsEveryPendingWaitAndObject) {
    for (const bool destroyTheRoot : {false, true}) {
        const int objectsBefore = static_cast<int>(GameObject::Stage().ChildCount());
        // The two stand 6 metres apart, just the ranged reach of 4 cells, and the fight is cut off
        // after 400 ms, before a shot has done damage.
        const Ref<CombatEntity> archer = AddHero({.position = {0, 0, -3}, .ranged = true});
        const Ref<CombatEntity> victim = AddMonster({.position = {0, 0, 3}, .idle = true});
        context->StartBattle();
        RunFor(400);

        if (destroyTheRoot) {
            MasterEntity::Destroy();
        } else {
            NextFight();
        }
        // Gives a wait that outlived the battle two seconds to show itself, as damage, as another
        // owner of the archer or as an object left on the stage.
        RunFor(2000);

        EXPECT_TRUE(archer->IsDisposed());
        EXPECT_EQ(archer->OwnerCount(), 1u);
        EXPECT_EQ(Lost(*victim), 0);
        EXPECT_LE(GameObject::Stage().ChildCount(), objectsBefore);
    }
}

}  // namespace
}  // namespace Fraymo::Combat
