// What the game's rules need of the shipped scenes and models.

#include "app/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/battle/MapOptions.h"
#include "game/unit/StaticObjects.h"
#include "support/EngineTest.h"
#include "view/model/Bones.h"
#include "view/model/HoleTemplate.h"

namespace {

using namespace Engine;

// Tests that walk this list cover these skeletons only, so a new one has to be added here.
constexpr std::array kSkeletons{"basic", "cursed_cube", "cursed_sphere", "cursed_pyramid"};

/// How high a chicken is carried, and how many may be out at once.
constexpr float kCarryHeight = 1;
constexpr int kLargestFlock = 60;

// Runs on the assets baked for the game instead of a folder of its own. The game's component types
// are registered before a scene or template is made, because those carry components such as Bones
// and MapOptions.
class Shipped : public Testing::EngineTest {
protected:
    Shipped() : EngineTest(Testing::BakedAssets()) { Kivo::GameTypes().RegisterComponents(); }

    static Handle<GameObject> Make(std::string_view path) { return Instantiate(*Assets::Require<Template>(path)); }
    // Works only on an object that has a collider itself.
    static Bounds BoundsOf(const Handle<GameObject>& object) { return object->GetComponent<Collider>()->WorldBounds(); }
};

// The scene must be loaded before its objects and its grid are looked up. The grid is borrowed
// from the active scene, so the pointer is good only while that scene stays loaded.
class Farm : public Shipped {
protected:
    Farm() {
        Scenes::Load("Lobby_3");
        objects = Kivo::StaticObjects::Find();
        grid = &NavigationGrid::Active()->Graph();
    }

    // Being walkable is not enough: the search is tied to the origin's cell, so a walkable cell
    // that is cut off from the origin gets another cell as its answer and fails the comparison.
    bool IsReachable(Vec3 point) const {
        const Cell cell = grid->CellAt(point);
        return grid->IsWalkable(cell) && grid->NearestWalkable(grid->CenterOf(cell), grid->CellAt(Vec3(0))) == cell;
    }

    Handle<Kivo::StaticObjects> objects;
    const GridGraph* grid = nullptr;
};

TEST_F(Farm, IsOneLevelAreaAroundTheOriginWithRoomForTheLargestFlock) {
    // Every other check measures reachability from the origin, so nothing below means much if this
    // fails.
    ASSERT_TRUE(IsReachable(Vec3(0)));
    int cells = 0;
    for (int index = 0; index < std::ssize(grid->Nodes()); ++index) {
        if (grid->Nodes()[index].walkable) {
            const Vec3 centre = grid->CenterOf(grid->CellOf(index));
            EXPECT_TRUE(IsReachable(centre)) << "an island at " << centre.x << ", " << centre.z;
            EXPECT_NEAR(centre.y, 0, 1e-3);
            ++cells;
        }
    }

    // Wherever it stands, a chicken covers at most this many cells each way.
    const float side = std::ceil(BoundsOf(Make("Skeletons/basic")).Size().x / grid->NodeSize()) + 1;
    // For example, a chicken 1.2 wide on cells of .5 gives ceil(2.4) + 1 = 4, so 16 cells for each
    // of the 60. The extra cell allows for a chicken that straddles a border.
    EXPECT_GE(cells, kLargestFlock * side * side);
}

TEST_F(Farm, AChickenCanWalkUpToEveryCoopAndTheHouse) {
    const Handle<GameObject> chicken = Make("Skeletons/basic");
    std::vector<Handle<GameObject>> targets = objects->Coops;
    targets.push_back(objects->House);
    for (const Handle<GameObject>& target : targets) {
        // Stands the chicken as near to the target as walking can bring it. The colliders must
        // touch from there, so a blocked rim around a coop must not be wider than the chicken's
        // reach.
        chicken->SetPosition(grid->CenterOf(grid->NearestWalkable(target->Position(), grid->CellAt(Vec3(0))).value()));
        EXPECT_TRUE(BoundsOf(chicken).Intersects(BoundsOf(target))) << target->name;
    }
}

TEST_F(Farm, CoopsAreLowKeepTheirOrderAndHaveRoomOnBothSides) {
    const Handle<GameObject> egg = Make("Eggs/white");
    ASSERT_GE(objects->Coops.size(), 4U);
    int number = 0;
    for (const Handle<GameObject>& coop : objects->Coops) {
        // The list must run Coop1, Coop2 and so on without a gap, so a position in it can stand
        // for the coop's number.
        EXPECT_EQ(coop->name, fmt::format("Coop{}", ++number));
        const Bounds bounds = BoundsOf(coop);
        // A chicken carried at this height has to pass over the coop.
        EXPECT_LT(bounds.max.y, kCarryHeight);
        for (const float beside : {-2.0f, -1.5f, 1.5f, 2.0f}) {
            EXPECT_TRUE(IsReachable(coop->Position() + kRight * beside)) << coop->name;
        }

        egg->SetPosition(coop->Position());
        const Vec3 eye = Camera::Main()->Owner().Position();
        // The first thing that a ray from the camera meets on its way to the egg must be the egg,
        // so nothing, not even the coop, may hide it.
        EXPECT_EQ(Physics::Raycast({eye, Normalized(BoundsOf(egg).Center() - eye)}).value().object, egg);
    }
    // Only the first coop has to be in view from where the camera starts.
    const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(objects->Coops.front()->Position());
    EXPECT_TRUE((Rect{Vec2(0), Vec2(Screen::Width(), Screen::Height())}.Contains(onScreen)));
}

TEST_F(Farm, TheHoleIsLowAndNotWalkableAndItsCoinsLandOnGround) {
    const auto hole = objects->Hole->GetComponent<Kivo::HoleTemplate>();
    EXPECT_LT(BoundsOf(objects->Hole).max.y, kCarryHeight);
    // Twelve directions, 30 degrees apart, at two distances from the hole's centre.
    for (float yaw = 0; yaw < 360; yaw += 30) {
        const auto at = [&](float radius) {
            return objects->Hole->Position() + FromEuler({0, yaw, 0}) * kForward * radius;
        };
        // The ring on which coins come out must lie within the blocked ground, so no chicken can
        // stand there.
        EXPECT_FALSE(IsReachable(at(hole->GetEmitterRadius())));
        const auto hit =
            Physics::Raycast({at(hole->GetLanRadius()) + kUp * 10.0f, -kUp}, 100, {Layer::Ground, Layer::Obstacles});
        // The ray falls from 10 above and also stops at obstacles, so anything standing where a
        // coin lands would be hit above 0.
        EXPECT_NEAR(hit.value().point.y, 0, 1e-3);
    }
}

TEST_F(Shipped, EveryCellOfTheArenaIsWalkableGroundAndInEveryView) {
    Scenes::Load("Lobby_Battle");
    const auto map = Scenes::Find("Data/Map")->GetComponent<Kivo::MapOptions>();
    const GridGraph& grid = NavigationGrid::Active()->Graph();
    for (const Handle<GameObject>& view : Scenes::Find("Data/Camera")->Children()) {
        // Each child of Data/Camera is the pose of one view; the main camera is put into it in
        // turn.
        Camera::Main()->Owner().SetLocalPose(view->Position(), view->Rotation(), Vec3(1));
        for (int cell = 0; cell < map->GridXSize * map->GridZSize; ++cell) {
            // Turns a running number into a place in the grid: with 5 cells in x, cell 7 is x = 2,
            // z = 1. The added half leads to the middle of the cell and counts for y too, so the
            // height check below applies to that sum.
            const Vec3 centre = map->MinPos->Position() +
                                map->UnitSize * (Vec3(cell % map->GridXSize, 0, cell / map->GridXSize) + 0.5f);
            EXPECT_NEAR(centre.y, 0, 1e-3);
            EXPECT_TRUE(grid.IsWalkable(grid.CellAt(centre)));
            const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(centre);
            EXPECT_TRUE((Rect{Vec2(0), Vec2(Screen::Width(), Screen::Height())}.Contains(onScreen))) << view->name;
        }
    }
}

TEST_F(Shipped, AChickenReturnsToItsPoseAfterEveryOneShotButDeath) {
    for (const char* skeleton : kSkeletons) {
        const auto animator = Make(std::string("Skeletons/") + skeleton)->GetComponent<Animator>();
        // These two parameters make Run the state that a finished one-shot falls back to.
        animator->SetInteger("State", 1);
        animator->SetInteger("State1", 101);
        for (const std::string state :
             {"Attack01", "Attack02", "Spell", "Skill01", "Skill02", "Skill03", "Skill04", "Die"}) {
            animator->Play(state);
            EXPECT_EQ(animator->CurrentState(), state);
            // Longer than any of the one-shots may last, so a clip that outgrows this time fails
            // here. Die has no way back and must hold its last state.
            RunFor(1200);
            EXPECT_EQ(animator->CurrentState(), state == "Die" ? "Die" : "Run");
        }
    }
}

TEST_F(Shipped, EverySkeletonHasAChestBelowItsFaceForEffectsToHoldOnTo) {
    for (const char* skeleton : kSkeletons) {
        const Handle<GameObject> model = Make(std::string("Skeletons/") + skeleton);
        const Handle<GameObject> chest = model->GetComponent<Kivo::Bones>()->Get(Kivo::UnitAttachType::Bone05);
        const Handle<GameObject> face = model->GetComponent<Kivo::Bones>()->Get(Kivo::UnitAttachType::Bone01);
        // Both bones must be there before their heights are compared, or the lines below would
        // follow an empty handle.
        ASSERT_TRUE(chest && face) << skeleton;
        EXPECT_GT(chest->Position().y, model->Position().y) << skeleton;
        EXPECT_LT(chest->Position().y, face->Position().y) << skeleton;
    }
}

TEST_F(Shipped, AChickenWaitingWithItsBackToTheCameraTurnsSideOnButMovesStraight) {
    Scenes::Load("Lobby_Battle");
    const Handle<GameObject> chicken = Make("Skeletons/basic");
    chicken->SetPosition({-3, 0, -3});
    RunFor(1000);
    // Only the Avatar child turns; the chicken itself keeps facing forward, so rules that read its
    // direction are not affected by the pose.
    EXPECT_NEAR(Yaw(chicken->Find("Avatar")->Forward()), 65, 1);
    EXPECT_EQ(chicken->Forward(), kForward);

    // Moving must bring the Avatar back in line with the chicken, or it would run sideways.
    chicken->GetComponent<Animator>()->SetInteger("State", 1);
    RunFor(1000);
    EXPECT_NEAR(Yaw(chicken->Find("Avatar")->Forward()), 0, 1);
}

TEST_F(Shipped, EveryTuneLastsFortySeconds) {
    for (const char* tune : {"01", "02", "03", "Battle_01", "Battle_02", "Battle_03"}) {
        // Forty seconds is the least; a longer tune passes too.
        EXPECT_GE(Make(std::string("Sound/Sound_BGM_") + tune)->GetComponent<AudioSource>()->clip->Length(), 40)
            << tune;
    }
}

}  // namespace
