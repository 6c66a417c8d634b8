/*
 * Walks agents through a small scene and checks where they end up and how close they come to each
 * other. BuildYard() makes the ground, the walls and the grid, AddWalker() puts in a body with a
 * path agent, and WalkAll() alternates engine ticks with explicit steps, because a tick alone does
 * not move an agent. Tests that skip BuildYard() have no walls, so they show only how bodies deal
 * with one another. The last test works on a bare Crowd without a scene.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/navigation/PathAgent.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

constexpr float kRadius = 0.4f;

class NavigationTest : public Testing::EngineTest {
protected:
    /// A yard of 20 by 20 at height 1. A wall at x = 0 leaves a gap at the far end, and one at x = 7 leaves none.
    void BuildYard() {
        // The grid's 40 cells of 0.5 span -10 to 10, and the ground box, 2 high around height 0,
        // has its top at 1. The first wall covers z from -10 to 6, so the way round it leads
        // through z from 6 to 10.
        Instantiate(*ReadTemplate(R"({
            "NavigationGrid": {"width": 40, "depth": 40, "nodeSize": 0.5, "clearance": 0.3},
            "children": [
                {"layer": "Ground", "BoxCollider": {"size": [20, 2, 20]}},
                {"layer": "Obstacles", "position": [0, 1, -2], "BoxCollider": {"size": [1, 2, 16]}},
                {"layer": "AirWall", "position": [7, 1, 0], "BoxCollider": {"size": [1, 2, 20]}}]})"));
    }

    // Without a destination the walker merely stands, but it still has an avoidance body that
    // others must get past.
    static Handle<PathAgent> AddWalker(Vec3 position, std::optional<Vec3> destination = {}) {
        const auto object = GameObject::Create("walker");
        object->SetPosition(position);
        object->AddComponent<AvoidanceAgent>()->radius = kRadius;
        const auto agent = object->AddComponent<PathAgent>();
        agent->maxSpeed = 3;
        if (destination) {
            agent->SetDestination(*destination);
        }
        return agent;
    }

    /// Steps each walker until it is at the end of its path; false when that takes too long.
    bool WalkAll(std::vector<Handle<PathAgent>> walkers, const std::function<void()>& afterStep = [] {}) {
        // The tick comes first because the steps read its DeltaTime(). A walker that arrives
        // leaves this copy of the list and is stepped no more, but its body stays in the way of
        // the rest.
        for (int tick = 0; tick < 45 * Time::kTicksPerSecond && !walkers.empty(); ++tick) {
            Tick();
            for (const auto& walker : walkers) {
                walker->Step(Time::DeltaTime());
            }
            afterStep();
            std::erase_if(walkers, [](const auto& walker) { return walker->ReachedEndOfPath(); });
        }
        return walkers.empty();
    }

    static float Gap(const Handle<PathAgent>& a, const Handle<PathAgent>& b) {
        // Negative when the bodies overlap: centres 0.7 apart give -0.1.
        return glm::distance(a->Owner().Position(), b->Owner().Position()) - 2 * kRadius;
    }
};

TEST_F(NavigationTest, TheScanFindsGroundAndObstacles) {
    BuildYard();
    const GridGraph& grid = NavigationGrid::Active()->Graph();

    EXPECT_EQ(grid.ToGrid(Vec3(-10, 1, -9)), Vec3(0, 1, 2));
    EXPECT_EQ(grid.ToWorld(Bounds{{0, 0, 0}, {2, 1, 2}}).max, Vec3(-9, 1, -9));
    // The wall's face is at x = -0.5. The cell at -1.2 has its centre 0.75 away from it; the one
    // at -0.7 has it only 0.25 away, less than the clearance of 0.3. The point at -11 is off the
    // grid, which counts as not walkable.
    EXPECT_TRUE(grid.IsWalkable(grid.CellAt({-1.2f, 0, 0})));
    EXPECT_FALSE(grid.IsWalkable(grid.CellAt({-0.7f, 0, 0})));
    EXPECT_FALSE(grid.IsWalkable(grid.CellAt({-11, 0, 0})));
    EXPECT_NEAR(grid.CenterOf({3, 3}).y, 1, 0.01f);
}

TEST_F(NavigationTest, AnAgentMovesOnlyWhenSteppedAndGoesAroundWalls) {
    BuildYard();
    const GridGraph& grid = NavigationGrid::Active()->Graph();
    const auto walker = AddWalker({-4, 1, -8}, Vec3(4, 1, -8));
    Tick(10);
    EXPECT_EQ(walker->Owner().Position(), Vec3(-4, 1, -8));

    ASSERT_TRUE(WalkAll({walker}, [&] { ASSERT_TRUE(grid.IsWalkable(grid.CellAt(walker->Owner().Position()))); }));
    EXPECT_TRUE(walker->ReachedDestination());
}

TEST_F(NavigationTest, AnAgentPutDownInsideAWallWalksOutAndStopsShortOfWhatItCannotReach) {
    BuildYard();
    const auto walker = AddWalker({3, 1, 0}, Vec3(9, 1, 0));
    walker->Step(Time::kTickSeconds);
    walker->Owner().SetPosition({-0.2f, 1, 0});

    ASSERT_TRUE(WalkAll({walker}));
    EXPECT_FALSE(walker->ReachedDestination());
    // The closed wall's face is at x = 6.5. Cells centred on 6.25 fall within the clearance, so
    // 5.75 is the last column that can be walked.
    EXPECT_NEAR(walker->Owner().Position().x, 5.75f, 0.3f);
}

TEST_F(NavigationTest, WalkersPassEachOtherAndThoseWhoStand) {
    const auto left = AddWalker({-5, 0, 0}, Vec3(5, 0, 0));
    const auto right = AddWalker({4, 0, 0}, Vec3(-6, 0, 0));
    const auto standing = AddWalker({-3, 0, 0});

    ASSERT_TRUE(WalkAll({left, right}, [&] {
        ASSERT_GT(std::min({Gap(left, right), Gap(left, standing), Gap(right, standing)}), -0.05f);
    }));
    EXPECT_TRUE(left->ReachedDestination() && right->ReachedDestination());
    EXPECT_EQ(standing->Owner().Position(), Vec3(-3, 0, 0));
}

TEST_F(NavigationTest, AWalkerClosesInOnABodyAtItsDestination) {
    const auto standing = AddWalker({0, 0, 3});
    const auto walker = AddWalker({0, 0, 0}, standing->Owner().Position());

    ASSERT_TRUE(WalkAll({walker}));
    EXPECT_NEAR(Gap(walker, standing), 0.03f, 0.06f);
}

TEST_F(NavigationTest, TwoWhoStandOnEachOtherPartWithoutEitherGettingFartherFromItsDestination) {
    // Just past the end of a wall, one is pushed along the wall's end: straight on is blocked, sideways is not.
    BuildYard();
    const Vec3 goal(-2, 1, 4.6f);
    // The centres are about 0.5 apart where 0.8 is needed. The push points towards +x and -z; the
    // wall blocks -z, and sliding along +x alone would lead away from the goal at x = -2.
    const auto pushed = AddWalker({0.1f, 1, 6.55f}, goal);
    const auto pushing = AddWalker({-0.25f, 1, 6.9f});
    for (int tick = 0; tick < Time::kTicksPerSecond; ++tick) {
        Tick();
        const float before = glm::distance(pushed->Owner().Position(), goal);
        pushed->MakeRoom(Time::DeltaTime());
        pushing->MakeRoom(Time::DeltaTime());
        ASSERT_LE(glm::distance(pushed->Owner().Position(), goal), before + 1e-5f) << "at tick " << tick;
    }
    EXPECT_GT(Gap(pushed, pushing), -0.01f);
}

TEST_F(NavigationTest, EveryWalkOfACrowdEnds) {
    BuildYard();
    const auto anywhere = [] { return Vec3(Random::Range(-9.0f, 6.0f), 1, Random::Range(-9.0f, 9.0f)); };
    std::vector<Handle<PathAgent>> walkers;
    for (int i = 0; i < 120; ++i) {
        // Drawn in a statement of its own, since C++ leaves the order in which arguments are
        // evaluated open and the same random numbers could otherwise give different walks.
        const Vec3 start = anywhere();
        walkers.push_back(AddWalker(start, anywhere()));
    }

    EXPECT_TRUE(WalkAll(walkers));
}

TEST(CrowdTest, EachBodyIsPushedApartFromAllThatItOverlapsWhicheverSquareTheyStandOn) {
    // A ring around one in the middle, astride the squares' edges and both sides of zero. Each overlaps the middle one
    // and those next to it on the ring.
    const Vec2 middle(1.4f, -0.1f);
    Crowd crowd;
    // Added first, the middle body has index 0 and the ring has 1 to 12, which the checks below
    // count on.
    crowd.Add({.position = middle});
    for (int i = 0; i < 12; ++i) {
        const float angle = glm::radians(30.0f * static_cast<float>(i));
        crowd.Add({.position = middle + 0.8f * Vec2(std::cos(angle), std::sin(angle))});
    }

    EXPECT_LT(glm::length(crowd.PushApart(0)), 1e-4f) << "the ring pushes the middle one from all sides alike";
    for (int i = 1; i <= 12; ++i) {
        // A ring body's two neighbours push it sideways by equal and opposite amounts, so only the
        // outward part may remain.
        const Vec2 outwards = glm::normalize(crowd.At(i).position - middle);
        const Vec2 shift = crowd.PushApart(i);
        EXPECT_GT(glm::dot(shift, outwards), 0.1f) << i;
        EXPECT_NEAR(glm::dot(shift, Vec2(-outwards.y, outwards.x)), 0, 1e-4f) << i << " has its two sides alike";
    }
}

}  // namespace
}  // namespace Engine
