/*
 * Builds meshes from short recipe texts and judges them by measuring volume, distance, colour and
 * number of triangles, so no stored mesh has to be kept up to date. The mesh helpers write a
 * recipe, read it back through a recipe book and hand the solids to a builder. Other tests send
 * meshes through glTF into the engine's loader, run the whole bake to see its messages, or sample
 * a key curve.
 */
#include <glm/gtc/constants.hpp>

#include "BakeFixture.h"
#include "bake/models/Gltf.h"
#include "bake/models/KeyCurve.h"
#include "bake/models/ModelBaker.h"
#include "bake/models/recipes/Mesher.h"
#include "bake/models/recipes/RecipeBook.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gltf/ModelLoader.h"
#include "engine/scene/Template.h"

namespace {

using Bake::Mesh;
using glm::vec3;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kPi = glm::pi<float>();

class Recipes : public Testing::BakeFixture {
protected:
    // The two colours share no channel, so a test can tell blue from red by the blue channel
    // alone. The bead leaves its colour open as main, to be set by whoever uses it.
    Recipes() {
        bakers.push_back(std::make_unique<Bake::ModelBaker>());
        Write("models/palette.yaml", "{red: '#FF0000', blue: '#0000FF'}");
        Write("models/common.yaml", "bead: [{ball: .5, color: main}]");
    }

    Mesh MeshOf(const std::string& solids, float tolerance = 0.002f) const {
        return Build(solids, [&](const auto& read) { return Bake::BuildMesh(read, tolerance, {.hasGround = false}); });
    }

    Mesh HullOf(const std::string& solids, float tolerance, float coarseness) const {
        return Build(solids, [&](const auto& read) {
            return Bake::BuildOutlineHull(read, tolerance, coarseness, {.hasGround = false});
        });
    }

private:
    // The content, the workbench and the book live only inside this call, so the builder must run
    // here and return a finished mesh.
    template <class Mesher>
    Mesh Build(const std::string& solids, Mesher mesher) const {
        Write("thing.yaml", "thing: [" + solids + "]");
        const Bake::ContentFolder content(Content());
        Bake::Workbench bench(content);
        const Bake::RecipeBook book(bench, "thing.yaml");
        return mesher(book.Read(book.File().At("thing")));
    }
};

/// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    // For a closed surface the point makes no difference. It lies off the origin because a missing
    // face whose plane runs through the origin would add nothing there and go unnoticed.
    const vec3 anywhere(3, -2, 5);
    float volume = 0;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](size_t index) {
            return mesh.vertices[mesh.indices[first + index]].position - anywhere;
        };
        // The signed volume of the tetrahedron between the triangle and that point; a triangle
        // that faces the wrong way counts as negative.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Recipes, EveryShapeIsClosedAndFacesOutwardsAlsoWhenMirrored) {
    // The box gives half sizes: 8 * 1 * .5 * .25 = 1. The tube is a cylinder, .25 * pi * 2 = pi /
    // 2, with two half balls of radius .5, together pi / 6. The lathe with 4 sides is 2 * 2 * 1 =
    // 4, so its radius of 1 reaches the middle of a flat side and not a corner.
    const std::pair<const char*, float> cases[] = {
        {"ball: [1, .5, .25]", 4 * kPi / 3 * 0.125f},
        {"box: [1, .5, .25]", 1},
        {"ring: [1, .25]", 2 * kPi * kPi * 0.0625f},
        {"tube: [[0, 0, 0], [0, 1, 0], [0, 2, 0]], r: .5", kPi / 2 + kPi / 6},
        {"lathe: [[0, 0], [1, 0], [0, 3]]", kPi},
        {"lathe: [[0, 0], [1, 0], [1, 1], [0, 1]], sides: 4", 4},
        {"slab: [[0, 0], [0, 1], [2, 1], [2, 0]], thick: .5", 1},
    };
    for (const auto& [shape, volume] : cases) {
        // At x = 5 the shape and its mirror image stay apart, so their volumes add up. A mirrored
        // copy with its triangles left inside out would cancel the first and bring the sum near 0.
        const Mesh pair =
            MeshOf(fmt::format("{{{}, at: [5, 0, 0], turn: [20, 30, 40], mirror: true, color: red}}", shape));
        EXPECT_NEAR(VolumeOf(pair), 2 * volume, 0.05f * volume) << shape;
    }
}

TEST_F(Recipes, BuriedTrianglesGoExceptOnALegThatMaySwingOut) {
    // The bead of radius .5 lies wholly inside the ball of radius 1, so it must add no triangle.
    // The same ball on a leg bone has to stay, because the leg can carry it into view.
    const size_t body = MeshOf("{ball: 1, color: red}").TriangleCount();
    EXPECT_EQ(MeshOf("{ball: 1, color: red}, {use: bead, with: {main: blue}}").TriangleCount(), body);
    EXPECT_GT(MeshOf("{ball: 1, color: red}, {ball: .5, color: blue, bone: leg}").TriangleCount(), body);
}

TEST_F(Recipes, PaintHasACrispEdgeAndADecalFloatsOnTheSideItIsAimedAt) {
    for (const Bake::Vertex& vertex : MeshOf("{ball: 1, color: red}, {paint: blue, above: .3}", 0.05f).vertices) {
        // The sign turns the test round for red: blue vertices must lie at or above .3 and red
        // ones at or below it. The coarse tolerance makes large triangles, so an edge that merely
        // followed them would stray from the line.
        EXPECT_GE((vertex.color.b > 0 ? 1 : -1) * (vertex.position.y - 0.3f), -1e-3f);
    }

    const Mesh spotted = MeshOf("{ball: 1, at: [0, 2, 0], color: red}, {spot: .2, aim: [90, 0], color: blue}");
    const auto isDecal = [](const Bake::Vertex& vertex) { return vertex.color.b > 0; };
    // Without this the loop below would also pass on a mesh that has no decal.
    EXPECT_TRUE(std::ranges::any_of(spotted.vertices, isDecal));
    for (const Bake::Vertex& vertex : spotted.vertices) {
        if (isDecal(vertex)) {
            // The decal lies .007 above the ball's surface, so the two do not share a depth. Aimed
            // at 90 degrees it sits on the +x side, where a spot of radius .2 stays beyond x =
            // .95.
            EXPECT_NEAR(glm::distance(vertex.position, vec3(0, 2, 0)), 1.007f, 1e-3f);
            EXPECT_GT(vertex.position.x, 0.95f);
        }
    }
}

/// Over the triangles, weighed by their area.
float MeanDistanceFromTheOrigin(const Mesh& mesh) {
    float sum = 0;
    float area = 0;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[first + index]].position; };
        // Half the length of the cross product is the triangle's area; the distance is taken at
        // its centre, the mean of its corners.
        const float own = glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        sum += own * glm::length((corner(0) + corner(1) + corner(2)) / 3.0f);
        area += own;
    }
    return sum / area;
}

TEST_F(Recipes, AnOutlineHullHasOnlyWhatIsOutlinedAndLiesAsDeepAsTheFinerMesh) {
    constexpr float kTolerance = 0.02f;
    const Mesh hull = HullOf(
        "{ball: 1, color: red}, {spot: .2, aim: [90, 0], color: blue},"
        "{ball: .3, at: [0, 1.2, 0], color: blue, outline: false}",
        kTolerance, 2);
    const Mesh mesh = MeshOf("{ball: 1, color: red}", kTolerance);
    // Makes sure that the hull really is the coarser of the two, or the comparison of depths would
    // show nothing.
    ASSERT_LT(hull.TriangleCount(), mesh.TriangleCount() * 2 / 3);
    // The blue spot and the ball marked outline: false would give themselves away here, by their
    // colour or by a distance other than 1.02.
    for (const Bake::Vertex& vertex : hull.vertices) {
        EXPECT_EQ(vertex.color, vec3(1, 0, 0));
        EXPECT_NEAR(glm::length(vertex.position), 1 + kTolerance, 1e-4f);
    }
    EXPECT_NEAR(MeanDistanceFromTheOrigin(hull), MeanDistanceFromTheOrigin(mesh), kTolerance / 4);
}

TEST_F(Recipes, AModelCarriesTheMeshesForCloseUpsAndOutlinesBesideItsOwn) {
    const std::string ball = "{ball: 1, color: red}";
    // The order is coarse, fine, hull. Each is built with its own settings, so the triangle counts
    // tell them apart after loading.
    const Bake::Gltf::Meshes meshes{MeshOf(ball, 0.02f), MeshOf(ball, 0.005f), HullOf(ball, 0.02f, 2)};
    const auto load = [](const Bake::Gltf::Meshes& baked) {
        const Engine::Ref<Engine::Template> model = Engine::LoadModel("Models/ball", Bake::Gltf::Prop("ball", baked));
        return model->Root().GetComponent<Engine::MeshRenderer>()->mesh;
    };

    const Engine::Ref<Engine::Mesh> world = load(meshes);
    EXPECT_EQ(world->TriangleCount(), meshes.coarse.TriangleCount());
    EXPECT_EQ(world->ForCloseUp().TriangleCount(), meshes.fine.TriangleCount());
    EXPECT_EQ(world->ForOutline().TriangleCount(), meshes.hull.TriangleCount());

    // With no fine mesh or no hull, the mesh answers for itself, so the addresses are compared and
    // not just the counts.
    const Engine::Ref<Engine::Mesh> alone = load({.coarse = meshes.coarse, .hull = meshes.hull});
    EXPECT_EQ(&alone->ForCloseUp(), alone.Get());
    EXPECT_EQ(alone->ForOutline().TriangleCount(), meshes.hull.TriangleCount());
    const Engine::Ref<Engine::Mesh> plain = load({.coarse = meshes.coarse});
    EXPECT_EQ(&plain->ForOutline(), plain.Get());
}

TEST_F(Recipes, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ball: 1, color: mauve}", "no colour 'mauve'"},
        {"{ball: 1, color: red, shine: 1}", "unknown key 'shine'"},
        {"{ball: 0, color: red}", "more than 0"},
        {"{tube: [[0, 0, 0], [0, 0, 0]], r: 1, color: red}", "repeats"},
        {"{slab: [[0, 0], [1, 1], [2, 2]], puff: 1, color: red}", "no area"},
        {"{spot: .1, color: red}", "no solid before"},
        {"{use: thing}", "uses itself"},
        {"{use: nothing}", "no recipe 'nothing'"},
    };
    for (const auto& [entry, reason] : cases) {
        Write("models/props/wrong.yaml", std::string("tolerance: .01\nthing:\n  - ") + entry);
        EXPECT_THAT(RunBake().errors, ElementsAre(AllOf(HasSubstr("models/props/wrong.yaml:3"), HasSubstr(reason))));
    }
}

TEST(KeyCurve, PassesThroughItsKeysWithoutOvershootAndClosesALoop) {
    // The keys at .3 and .9 are both 10, so a smooth curve that kept its slope from the steep
    // climb between .2 and .3 would rise above 10. As a loop it runs from .9 past the end to the
    // key at .2, so times 0 and 1 must agree.
    const Bake::KeyCurve curve(Bake::Value::ParseYaml("{.2: 0, .3: 10, .9: 10}", {}), 1, true);
    EXPECT_FLOAT_EQ(curve.At(0.3f), 10);
    EXPECT_NEAR(curve.At(0), curve.At(1), 1e-4f);
    for (float time = 0; time < 1; time += 0.01f) {
        EXPECT_THAT(curve.At(time), AllOf(testing::Ge(-1e-4f), testing::Le(10.0001f)));
    }
}

}  // namespace
