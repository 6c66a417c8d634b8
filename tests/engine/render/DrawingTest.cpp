/*
 * Draws small scenes into an off-screen window of 100 by 100 and compares single pixels with the
 * expected colours. The Drawing fixture opens the window and adds a camera whose view puts ten
 * pixels to a unit, so world x and y map to column 50 + 10x and row 50 - 10y. Glowing squares keep
 * their exact colour whatever the light, which lets most checks demand equality. BareCanvas stands
 * in for a screen canvas, both to draw models in screen space and to make a texture count as
 * looked at.
 */
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasSurface.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPreview.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/render/Rendering.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

constexpr int kSize = 100;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

/// A square from -1 to 1 that faces the camera. It glows, so it shows its colour exactly.
Ref<Mesh> Square(Color color, std::vector<Mat4> bindPoses = {}, std::uint8_t glow = 255) {
    // The corners run so that the indices below make both triangles face the camera; the outline
    // test reverses them to get back faces.
    std::vector<Mesh::Vertex> vertices;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const glm::u8vec4 bytes(color.ToVec4() * 255.0f);
        vertices.push_back({.position = {corner, 0},
                            .normal = -kForward,
                            .color = {bytes.r, bytes.g, bytes.b, 255},
                            .surface = {255, 0, glow, 0}});
    }
    return MakeRef<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}, std::move(bindPoses));
}

Color Pixel(const Bitmap& picture, int x, int y) {
    const auto bytes = picture.At(x, y);
    // Full and empty channels become exactly 1 and 0, so pure colours can be compared with
    // equality.
    return Color::FromVec4(Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f);
}

/// A screen canvas that shows nothing but the renderers below it, and looks at one texture.
struct BareCanvas final : CanvasSurface {
    int order = 0;
    Ref<Texture> shown;

    Space GetSpace() const override { return Space::Screen; }
    int SortingOrder() const override { return order; }
    void Draw(const View& view) override {
        if (shown) {
            // Binding is what marks the texture as in use; nothing is drawn with it here.
            shown->Bind();
        }
        for (const Handle<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>()) {
            DrawRenderersOf(renderer->Owner(), view);
        }
    }
};

/// The camera shows x and y from -5 to 5 on blue, ten pixels to a unit.
class Drawing : public Testing::EngineTest {
protected:
    // The screen size is shared by the whole program, so it goes back to the default for whatever
    // test runs next.
    ~Drawing() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    static Handle<Camera> AddCamera(const Handle<GameObject>& parent, Color background) {
        const Handle<Camera> added = GameObject::Create("Camera", parent)->AddComponent<Camera>();
        added->Owner().SetLocalPosition({0, 0, -10});
        added->projection = Camera::Projection::Orthographic;
        added->background = background;
        return added;
    }

    static Handle<MeshRenderer> AddSquare(Color color, Vec3 position, const Handle<GameObject>& parent = nullptr) {
        const Handle<MeshRenderer> square = GameObject::Create("square", parent)->AddComponent<MeshRenderer>();
        square->mesh = Square(color);
        square->Owner().SetLocalPosition(position);
        return square;
    }

    static Color Center() { return Pixel(Rendering::Screenshot(), kSize / 2, kSize / 2); }

    // Members are built in the order they are declared, so the window is there before the camera
    // and outlives it.
    Window window{{.width = kSize, .height = kSize, .offScreen = true}};
    Handle<Camera> camera = AddCamera(nullptr, kBlue);
};

TEST_F(Drawing, ThePictureHasXToTheRightYUpAndTheNearerObjectInFront) {
    AddSquare(kRed, {3, 3, 0});
    // The camera stands at z = -10 and looks towards +z, so the green square at z = 1 is behind
    // the red one at 0.
    AddSquare(kGreen, {3, 3, 1});
    AddSquare(kGreen, {-3, 3, 0})->Owner().layer = Layer::Hidden;
    camera->layers = Layer::Default;

    const Bitmap picture = Bitmap::FromPng(Rendering::Screenshot().ToPng());
    EXPECT_EQ(Pixel(picture, 80, 20), kRed);
    EXPECT_EQ(Pixel(picture, 20, 20), kBlue);
    // Empty, which shows that y points up: a flipped picture would have the squares down here.
    EXPECT_EQ(Pixel(picture, 80, 80), kBlue);
}

TEST_F(Drawing, ASkinnedMeshIsDrawnAndCulledWhereItsBonesAre) {
    const auto skin = GameObject::Create("skin")->AddComponent<SkinnedMeshRenderer>();
    // The object itself is far outside the view, which ends at x = 5. Only the bone, created at
    // the origin, can bring the mesh into the picture.
    skin->Owner().SetPosition({100, 0, 0});
    skin->mesh = Square(kRed, {Mat4(1)});
    EXPECT_EQ(Center(), kBlue);

    skin->bones = {GameObject::Create("bone")};
    EXPECT_EQ(Center(), kRed);
}

TEST_F(Drawing, AMeshThatFollowsOneBoneThroughoutIsDrawnWhereThatBoneIs) {
    std::vector<Mesh::Vertex> vertices = Square(kRed)->Vertices();
    for (Mesh::Vertex& vertex : vertices) {
        // Each vertex names the second bone, so the mesh as a whole moves with it and counts as
        // rigid.
        vertex.joints[0] = 1;
    }
    const auto skin = GameObject::Create("skin")->AddComponent<SkinnedMeshRenderer>();
    skin->mesh = MakeRef<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}, std::vector<Mat4>(2, Mat4(1)));
    ASSERT_EQ(skin->mesh->GetSkinning(), Mesh::Skinning::Rigid);

    skin->bones = {GameObject::Create("aside"), GameObject::Create("centre")};
    // Moving the first bone out of view must change nothing, as no vertex follows it.
    skin->bones[0]->SetPosition({100, 0, 0});
    EXPECT_EQ(Center(), kRed);
    skin->bones[1]->SetPosition({100, 0, 0});
    EXPECT_EQ(Center(), kBlue);
}

TEST_F(Drawing, TheWorldDrawsOutlinesFromTheCoarserHullWhereTheGpuIsSlow) {
    // The hull is a larger square that turns its back to the camera, as the far side of a solid does.
    std::vector<Mesh::Vertex> corners = Square(kRed)->Vertices();
    for (Mesh::Vertex& corner : corners) {
        corner.position *= 3.0f;
        corner.surface[3] = 255;
    }
    const auto hull = MakeRef<Mesh>(corners, std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
    const Handle<MeshRenderer> square = AddSquare(kRed, {});
    square->mesh = MakeRef<Mesh>(square->mesh->Vertices(), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3},
                                 std::vector<Mat4>(), nullptr, hull);
    square->SetMaterial(MakeRef<Material>());
    square->GetMaterial()->SetColor("_OutlineColor", kGreen);
    // Column 70 is x = 2: outside the square, which ends at 1, but inside the hull, which ends at
    // 3.
    const auto pixelBeside = [] { return Pixel(Rendering::Screenshot(), 70, 50); };

    // Quality::Current() hands out shared settings, so a copy is kept and put back at the end.
    const Quality before = Quality::Current();
    Quality::Current().fullOutlines = false;
    EXPECT_EQ(pixelBeside(), kGreen);
    Quality::Current().fullOutlines = true;
    EXPECT_EQ(pixelBeside(), kBlue);
    Quality::Current() = before;
}

TEST_F(Drawing, ASecondMaterialFlashesOverTheFirstOnlyWhileItHasPower) {
    const auto flash = MakeRef<Material>();
    flash->shader = Material::Shader::Rim;
    flash->blend = Gpu::Blend::Additive;
    flash->SetColor("_InnerColor", kGreen);
    AddSquare(kRed, {})->materials.push_back(flash);
    EXPECT_EQ(Center(), kRed);

    flash->SetFloat("_AllPower", 5);
    // Red stays full because the blend adds the flash to what is there instead of replacing it.
    EXPECT_EQ(Center().r, 1);
    EXPECT_GT(Center().g, 0.5f);
}

TEST_F(Drawing, AStageIsDrawnOnlyByItsCameraAndOnlyWhileItsTextureIsShown) {
    const auto canvas = GameObject::Create("screen")->AddComponent<BareCanvas>();
    const Handle<GameObject> stage = GameObject::Create("stage", canvas->Owner());
    // The centre of the screen, in pixels. The stage's camera hangs below the same scaled object,
    // so the scale cancels out in its picture: the red square, 3 units up, is still at row 20.
    stage->SetLocalPose({50, 50, 0}, kNoRotation, Vec3(3));
    AddSquare(kRed, {0, 3, 0}, stage);
    AddSquare(kGreen, {}, stage);
    const auto texture = MakeRef<RenderTexture>(kSize, kSize);
    const Handle<Camera> stageCamera = AddCamera(stage, kClear);
    stageCamera->stage = stage;
    stageCamera->SetTargetTexture(texture);

    // The canvas draws all renderers below it, the stage's included, so blue here means that the
    // stage is left out of the screen's picture. With no one binding the texture, it gets no
    // storage either.
    EXPECT_EQ(Center(), kBlue);
    EXPECT_FALSE(texture->HasStorage());

    canvas->shown = texture;
    EXPECT_EQ(Center(), kBlue);
    EXPECT_EQ(Pixel(texture->ReadPixels(), 50, 20), kRed);
    EXPECT_EQ(Pixel(texture->ReadPixels(), 50, 80), kClear);

    canvas->shown = nullptr;
    // Storage may outlast the last use by some pictures, so a number of them are drawn before it
    // must be gone.
    for (int picture = 0; picture < Time::kTicksPerSecond; ++picture) {
        Rendering::DrawPicture();
    }
    EXPECT_FALSE(texture->HasStorage());
}

TEST_F(Drawing, ModelsInScreensFollowTheSortingOrderWhateverTheirDepth) {
    const auto top = GameObject::Create("top")->AddComponent<BareCanvas>();
    top->order = 1;
    // At depth 100 the red square is behind the green one, so it can only win through its canvas's
    // order of 1 against the default 0.
    AddSquare(kRed, {50, 50, 100}, top->Owner());
    AddSquare(kGreen, {50, 50, 0}, GameObject::Create("bottom")->AddComponent<BareCanvas>()->Owner());
    EXPECT_EQ(Center(), kRed);

    top->order = -1;
    EXPECT_EQ(Center(), kGreen);
}

TEST_F(Drawing, EveryAntiAliasingModeSoftensASlantedEdge) {
    AddSquare(kGreen, {})->Owner().SetLocalPose({}, FromEuler({0, 0, 10}), Vec3(3));
    const auto blendedPixels = [] {
        // Two pictures come before the one that is read, because temporal smoothing builds on
        // earlier pictures.
        Rendering::DrawPicture();
        Rendering::DrawPicture();
        const Bitmap picture = Rendering::Screenshot();
        EXPECT_EQ(Pixel(picture, 50, 50), kGreen);
        // Green on blue has only channels of 0 and 255, so any value well between them comes from
        // a softened edge. The count is of channels, not of whole pixels.
        return std::ranges::count_if(picture.pixels, [](std::uint8_t value) { return value > 10 && value < 245; });
    };
    EXPECT_EQ(blendedPixels(), 0);

    for (const auto mode : {AntiAliasingMode::Fast, AntiAliasingMode::Morphological, AntiAliasingMode::Temporal}) {
        camera->antiAliasing.mode = mode;
        EXPECT_GT(blendedPixels(), 100) << static_cast<int>(mode);
    }
    // The camera's own smoothing is switched off again so that multisampling alone has to soften
    // the edge.
    camera->antiAliasing = {};
    Quality::Current().multisamples = 4;
    EXPECT_GT(blendedPixels(), 100);
}

TEST_F(Drawing, TheShadowMapDarkensWhatLiesBehindACaster) {
    // Turned 45 degrees about y, the light travels equally far along +x and +z. The shadow of the
    // caster at (-3, 0, -3) therefore falls on the origin, while the caster itself stays clear of
    // the centre of the picture.
    Instantiate(*ReadTemplate(R"({"rotation": [0, 45, 0], "Light": {}})"));
    const Handle<MeshRenderer> wall = AddSquare(kGreen, {});
    // Without glow the wall takes its brightness from the light, so a shadow can show on it.
    wall->mesh = Square(kGreen, {}, 0);
    AddSquare(kRed, {-3, 0, -3});
    const float lit = Center().g;

    Quality::Current().shadowMap = true;
    EXPECT_LT(Center().g, lit - 0.1f);
    // At z = 4 the shadow has moved on to x = 4 and covers 3 to 5, so the centre is lit again.
    wall->Owner().SetPosition({0, 0, 4});
    EXPECT_NEAR(Center().g, lit, 0.02f);
}

TEST_F(Drawing, LinesParticlesAndBlobsShow) {
    // Looking straight down, the picture has +z at its top: z = 3 is row 20 and z = -3 is row 80.
    camera->Owner().SetLocalPose({0, 10, 0}, FromEuler({90, 0, 0}), Vec3(1));
    Instantiate(*ReadTemplate(R"({"children": [
        {"LineRenderer": {"points": [[-5, 0, 3], [5, 0, 3]], "width": 1, "color": "#FF0000", "flat": true}},
        {"ParticleSystem": {"burst": 1, "look": "disc", "size": 2, "colors": ["#00FF00"]}},
        {"position": [0, 5, -3], "BlobShadow": {"radius": 2}}]})"));
    Tick();

    const Bitmap picture = Rendering::Screenshot();
    EXPECT_EQ(Pixel(picture, 50, 20), kRed);
    EXPECT_EQ(Pixel(picture, 50, 50), kGreen);
    EXPECT_LT(Pixel(picture, 50, 80).b, 0.9f);
}

TEST_F(Drawing, APreviewFramesItsModelAloneAndIsDrawnOnlyWhenLookedAt) {
    // Nearer to the viewer than the model and right in front of it, but not part of it, so it must
    // not show.
    AddSquare(kGreen, {7, 7, -1});
    const Handle<GameObject> cell = GameObject::Create("cell");
    // Neither the inactive parent nor its scale of zero may keep the model out of its preview.
    cell->SetActive(false);
    cell->SetLocalScale({});
    GameObject& model = AddSquare(kRed, {7, 7, 0}, cell)->Owner();

    const Ref<RenderTexture> preview = ModelPreview{.viewDirection = kForward}.Render(model, 64, 32);
    // The model is gone before the preview is first drawn, so the preview cannot depend on it any
    // more.
    model.DestroyImmediate();
    Tick();
    EXPECT_FALSE(preview->HasStorage());

    const Bitmap picture = preview->ReadPixels();
    // The square fills the height of 32 and so takes up about columns 16 to 48 of the 64; column 8
    // lies beside it.
    EXPECT_EQ(Pixel(picture, 32, 2), kRed);
    EXPECT_EQ(Pixel(picture, 32, 29), kRed);
    EXPECT_EQ(Pixel(picture, 8, 16), kClear);
}

}  // namespace
}  // namespace Engine
