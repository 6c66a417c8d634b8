/*
 * Puts the chickens of the yard through building, strolling, dragging, landing, flying and
 * housing, and checks the camera's pan as well. The tests act from outside, by publishing touch
 * and world events or by calling the component systems, then let ticks pass and look at where the
 * chicken stands and what state it is in. Two sets of data matter: `record` holds what is stored
 * of heroes and eggs, and `units` holds what was built from it. Many checks ask whether a chicken
 * stands free, so any path that ends a movement has to leave it on open ground.
 */
#include "engine/navigation/NavigationGrid.h"
#include "engine/navigation/PathAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/player/Eggs.h"
#include "game/player/HeroUtility.h"
#include "game/world/FarmTest.h"
#include "game/world/UnitBuilders.h"
#include "game/world/WorldEvents.h"
#include "game/world/breeding/Match.h"
#include "game/world/movement/Fly.h"
#include "game/world/movement/Move.h"
#include "game/world/movement/Wander.h"
#include "game/world/touch/Drag.h"
#include "view/unit/TouchEvents.h"

namespace Kivo {
namespace {

using Yard = FarmTest;

TEST_F(Yard, WhatCannotBeBuiltIsLeftOutAndKeepsItsRecord) {
    PlayerComponentSystem::AddEgg(*player, {1}, 99);
    // Neither egg is expected to be built, and hero 1 is spoiled through one of its parts. That
    // leaves one hero and no eggs in `units`, while the record still counts two of each.
    PlayerComponentSystem::AddEgg(*player, {1}, 0)->ConfigId = -1;
    record->Heros.at(1)->Parts.at(2).Id = -1;

    // This has to live before Enter(), because it collects only what is logged during its
    // lifetime.
    const Testing::ExpectedLog log;
    Enter();
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_EQ(log.warnings.size(), 3u);
    EXPECT_EQ(std::pair(units->Heros.size(), units->Eggs.size()), std::pair(1ul, 0ul));
    EXPECT_EQ(std::pair(record->Heros.size(), record->Eggs.size()), std::pair(2ul, 2ul));
    EXPECT_EQ(Coop()->state, UnitState::Idle);
}

TEST_F(Yard, ChickensStrollOnOpenGroundUntilTheyArePressed) {
    float travelled = 0;
    for (int second = 0; second < 120; ++second) {
        const Vec3 before = Chicken()->Position();
        RunFor(1000);
        // Adds up the distance second by second, so a chicken that walks out and back still counts
        // as having travelled.
        travelled += glm::distance(before, Chicken()->Position());
        ASSERT_TRUE(StandsFree(*Chicken())) << second;
    }
    EXPECT_GT(travelled, 10);

    Game::EventSystem().Publish(Events::TouchDown{Chicken()});
    // The position is read after the press and compared exactly, so even a slight drift in the
    // next 15 seconds fails.
    const Vec3 pressedAt = Chicken()->Position();
    RunFor(15'000);
    EXPECT_EQ(Chicken()->Position(), pressedAt);
}

/// How far a point of the ground lies from what a prop's models cover, seen from above.
float DistanceFrom(const GameObject& prop, Vec3 point) {
    // Stays infinite for a prop without renderers, which then is near no point at all.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Handle<Engine::MeshRenderer>& renderer : prop.GetComponentsInChildren<Engine::MeshRenderer>()) {
        // In the model's own frame its footprint is a rectangle, however it is turned.
        const GameObject& model = renderer->Owner();
        const Engine::Bounds& bounds = renderer->mesh->GetBounds();
        const Vec3 local = model.InverseTransformPoint(point);
        // Clamping gives the closest point of the box, which is the point itself when it lies
        // inside, so the distance there is 0. Height is left out of the comparison below.
        const Vec3 inside = glm::clamp(local, bounds.min, bounds.max);
        // Brings the local distance back to world units by the length of the model's x axis, which
        // suits models scaled evenly. With bounds from -1 to 1, a local point at x = 3 and z = 0
        // is 2 away; at scale 2 that makes 4.
        const float scale = glm::length(Vec3(model.WorldMatrix()[0]));
        nearest = std::min(nearest, glm::distance(Vec2(local.x, local.z), Vec2(inside.x, inside.z)) * scale);
    }
    return nearest;
}

TEST_F(Yard, NoGroundThatChickensWalkOnLiesUnderTheScenery) {
    // Each is one prop, or the group of those of its name.
    const std::string_view scenery[] = {"Scenery/bush",        "Scenery/hay",       "Scenery/rock", "Scenery/mushrooms",
                                        "Scenery/pumpkin_bed", "Scenery/scarecrow", "Hole/Lamp1",   "Hole/Lamp2",
                                        "Hole/Lamp3",          "Hole/Lamp4",        "Hole/Lamp5"};
    const Engine::GridGraph& grid = Engine::NavigationGrid::Active()->Graph();
    const Handle<GameObject> chicken = ObjectOf(*Chicken());
    // The agent's radius is in the chicken's own units, so its scale is applied before comparing
    // it with world distances.
    const float body = chicken->GetComponent<Engine::PathAgent>()->radius * chicken->LocalScale().x;

    for (const std::string_view path : scenery) {
        const Handle<GameObject> found = Engine::Scenes::Find(path);
        ASSERT_TRUE(found) << path;
        std::vector<Handle<GameObject>> props = found->Children();
        // Children that share the name of their parent are the props of a group. Other children
        // are dropped, and when none remain the found object is itself the prop.
        std::erase_if(props, [&](const Handle<GameObject>& child) { return child->name != found->name; });
        if (props.empty()) {
            props = {found};
        }
        for (const Handle<GameObject>& prop : props) {
            for (int index = 0; index < grid.Width() * grid.Depth(); ++index) {
                const Engine::Cell cell = grid.CellOf(index);
                // A cell fails only if it is walkable and its centre is closer to the prop than
                // the chicken's radius. A centre exactly one radius away passes.
                EXPECT_FALSE(grid.IsWalkable(cell) && DistanceFrom(*prop, grid.CenterOf(cell)) < body)
                    << path << " at " << prop->Position().x << ", " << prop->Position().z << ": the cell at "
                    << grid.CenterOf(cell).x << ", " << grid.CenterOf(cell).z;
            }
        }
    }
}

TEST_F(Yard, ANewMoveEndsTheOldAndACancelEndsBoth) {
    // With the AI off, the moves below are the ones the test starts itself.
    Chicken()->GetComponent<AiComponent>()->enable = false;
    MoveComponent& move = *Chicken()->GetComponent<MoveComponent>();
    DromTask<bool> run = MoveComponentSystem::RunTo(move, {0, 0, -5});
    const auto token = MakeRef<DromCancellationToken>();
    DromTask<bool> walk = MoveComponentSystem::WalkTo(move, {0, 0, 5}, token);
    // No tick runs between the second move and this line, so the first task must be completed with
    // false by the very call that replaces it. The cancel below has to take effect just as
    // directly.
    EXPECT_FALSE(run.GetResult());
    token->Cancel();
    EXPECT_FALSE(walk.GetResult());
    EXPECT_FALSE(Chicken()->aiState);

    // The target's height of 3 is not kept: the chicken is expected at height 0 on arrival.
    EXPECT_TRUE(Await(MoveComponentSystem::RawRunTo(move, {0, 3, -1})));
    EXPECT_LT(glm::distance(Chicken()->Position(), Vec3(0, 0, -1)), 0.01f);
}

TEST_F(Yard, AWalkingChickenFollowsTheFingerAtOnce) {
    // Waits until the AI is at work, so that the drag has to interrupt it.
    ASSERT_TRUE(RunUntil([&] { return Chicken()->aiState; }));
    Game::EventSystem().Publish(Events::TouchBeginDrag{Chicken()});
    Game::EventSystem().Publish(Events::TouchDrag{Chicken(), {1, 0.4f, -1}});
    Tick();
    // A single tick must bring the model under the finger. The finger's height of 0.4 does not
    // carry over; the model hangs at height 1.
    EXPECT_LT(glm::distance(ObjectOf(*Chicken())->Position(), Vec3(1, 1, -1)), 0.01f);
}

TEST_F(Yard, ADroppedChickenAlwaysFindsFreeGround) {
    // Sets the coop to its matching state before a chicken is dropped on it.
    Coop()->state = UnitState::Match;
    const Vec3 house = UnitComponentSystem::GetHouse(*units)->Position();
    // The points are open ground, a spot far out, the house, the coop and the place of another
    // chicken. The same chicken is carried each time, so each round must end with it idle and its
    // drag over before the next begins.
    for (const Vec3& point : {Vec3(0, 0, -1), Vec3(40, 0, 40), house, Coop()->Position(), Chicken(2)->Position()}) {
        Carry(*Chicken(), point);
        ASSERT_TRUE(RunUntil([&] { return Chicken()->state == UnitState::Idle; }));
        EXPECT_TRUE(StandsFree(*Chicken())) << point.x << ' ' << point.z;
        EXPECT_EQ(Chicken()->GetComponent<DragComponent>()->state, DragComponent::DragState::None);
    }
}

TEST_F(Yard, AChickenLandsWhenTheCoopIsTakenAsItTucksIn) {
    Chicken()->GetComponent<MoveComponent>()->height = 0.2f;
    Carry(*Chicken(), Coop()->Position());
    // No tick runs between the drop and this match, so the coop goes to chicken 2 while the first
    // is still on its way in. The first must then come down on free ground, with its root bone
    // back at the height of 0.2 set above.
    ASSERT_TRUE(MatchComponentSystem::MatchFull(*Coop()->GetComponent<MatchComponent>(), *Chicken(2)));
    EXPECT_TRUE(RunUntil([&] { return StandsFree(*Chicken()); }));
    EXPECT_FLOAT_EQ(Farm::TemplateOf(*Chicken()).RootBone->LocalPosition().y, 0.2f);
}

TEST_F(Yard, AFlightEndsWithItsChicken) {
    // The target is far enough away that one tick leaves the flight unfinished. Removing the hero
    // must complete the task with false, or whoever awaits it would wait on.
    DromTask<bool> flight = FlyComponentSystem::FlyTo(*Chicken()->GetComponent<FlyComponent>(), {50, 0, 0});
    Tick();
    UnitComponentSystem::RemoveHero(*units, 1);
    EXPECT_FALSE(flight.GetResult());
}

TEST_F(Yard, AChickenRunsIntoTheHouseUnlessItIsCalledBack) {
    // The flag in the record is changed before the event is published, so handlers of the event
    // find the new state. `callBack` keeps the same order.
    const auto send = [&] {
        HeroUtility::SetFlag(*record->Heros.at(1), HeroFlagType::Housing);
        Game::EventSystem().Publish(Events::HeroEnterHouse{scene, 1});
    };
    const auto callBack = [&] {
        HeroUtility::ResetFlag(*record->Heros.at(1), HeroFlagType::Housing);
        Game::EventSystem().Publish(Events::HeroLeaveHouse{scene, 1});
    };
    const Handle<GameObject> model = ObjectOf(*Chicken());
    const Vec3 scale = model->LocalScale();

    send();
    // A changed scale shows that the chicken is on its way in but not gone yet, which is the
    // moment to call it back.
    ASSERT_TRUE(RunUntil([&] { return model->LocalScale() != scale; }));
    callBack();
    RunFor(1000);
    EXPECT_EQ(model->LocalScale(), scale);

    for (int round = 0; round < 20; ++round) {
        send();
        // Here the chicken goes all the way in and its unit disappears. After the call back it
        // must exist and stand free without a tick in between, in each of the twenty rounds.
        ASSERT_TRUE(RunUntil([&] { return !Chicken(); })) << round;
        callBack();
        EXPECT_TRUE(StandsFree(*Chicken()));
    }
}

TEST_F(Yard, TheViewPansSidewaysUpToItsLimit) {
    const GameObject& camera = Engine::Camera::Main()->Owner();
    const Vec3 start = camera.Position();
    // Only the sideways part of the drag counts: of (1, 5, 5) the camera takes 1, and moves
    // against the finger. The drag of -100 then runs into the rightmost position and stops there.
    Game::EventSystem().Publish(Events::TouchDragScreen{{1, 5, 5}});
    EXPECT_EQ(camera.Position(), start - Engine::kRight);
    Game::EventSystem().Publish(Events::TouchDragScreen{{-100, 0, 0}});
    EXPECT_EQ(camera.Position().x, StaticObjects::Find()->RightMostCameraPos->Position().x);
}

}  // namespace
}  // namespace Kivo
