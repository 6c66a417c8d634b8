#include "engine/animation/Animator.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "view/ViewTest.h"
#include "view/behaviours/RenderTextureIndepAlpha.h"
#include "view/model/HeroTemplate.h"
#include "view/stage/LiveViews.h"
#include "view/stage/UIHeroPreview.h"

namespace Kivo {
namespace {

class ModelViews : public ViewTest {
protected:
    /// How much of the picture is covered.
    static float Coverage(const Engine::Bitmap& picture) {
        float sum = 0;
        for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += Engine::Bitmap::kChannels) {
            sum += static_cast<float>(picture.pixels[alpha]) / 255;
        }
        return sum / static_cast<float>(picture.width * picture.height);
    }

    static Ref<Engine::Material> MaterialOf(const Handle<GameObject>& model) {
        return model->GetComponentInChildren<Engine::SkinnedMeshRenderer>()->GetMaterial();
    }

    Handle<GameObject> widget = Engine::Instantiate(*ReadTemplate(R"({"Canvas": {}, "RectTransform": {}, "children": [
        {"name": "chicken", "RectTransform": {}, "RawImage": {}, "PreviewGeneratorComponent": {}},
        {"name": "Camera", "position": [0, 1, -12], "Camera": {"stage": ".."}}]})"));
    Ref<Infos::Hero> hero = NewHero();
};

TEST_F(ModelViews, AChickenMovesInItsScreenMaterialsOrStandsStillInItsOwn) {
    UIHero2D view(widget);
    view.Show2D(*scene, hero->Id, true);
    const Handle<GameObject> moving = view.view;
    const Ref<Engine::Material> screenMaterial = moving->GetComponent<HeroTemplate>()->uiMaterial;
    EXPECT_EQ(MaterialOf(moving), screenMaterial);

    view.Show2D(*hero, false);
    const Vec3 fullSize = view.view->LocalScale();
    view.DoScale();
    EXPECT_EQ(view.view->LocalScale(), fullSize * 0.1f);
    RunFor(520);
    EXPECT_EQ(view.view->LocalScale(), fullSize);
    EXPECT_FALSE(moving);
    EXPECT_NE(MaterialOf(view.view), screenMaterial);
    EXPECT_EQ(view.view->GetComponent<Engine::Animator>()->speed, 0);
    EXPECT_ANY_THROW(view.Show2D(*scene, 999, true));
}

TEST_F(ModelViews, ALiveViewShowsItsChickenAndFreesItsTextureWithTheScreen) {
    const Engine::Window window({.offScreen = true});
    UIHero2D view(widget);
    view.Show2D(*hero, true);
    Tick();
    Engine::Rendering::DrawPicture();
    const Engine::Bitmap picture = view.texture->ReadPixels();
    EXPECT_EQ(picture.width, Engine::Screen::Width() / 2);
    EXPECT_THAT(Coverage(picture), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.6f)));

    const Weak<Engine::RenderTexture> texture = view.texture;
    widget->DestroyImmediate();
    view.Destroy();
    Tick();
    EXPECT_FALSE(texture);
}

TEST_F(ModelViews, APreviewLeavesAPictureAndNoModelWithOrWithoutAContext) {
    UIHeroPreview preview(widget);
    preview.Show(*hero, false);
    EXPECT_TRUE(preview.chicken->texture);

    const Engine::Window window({.offScreen = true});
    preview.Show(*hero, false);
    EXPECT_EQ(preview.chicken->Owner().ChildCount(), 0);
    EXPECT_THAT(Coverage(preview.texture.As<Engine::RenderTexture>()->ReadPixels()),
                testing::AllOf(testing::Gt(0.2f), testing::Lt(0.8f)));
}

TEST_F(ModelViews, ColourAndCoverageDrawnApartGiveTheSameChicken) {
    const Engine::Window window({.offScreen = true});
    UIHero2D view(widget);
    view.Show2D(*hero, false);
    Tick();
    const Engine::Bitmap together = Engine::Rendering::Screenshot();

    view.camera->SetTargetTexture(nullptr);
    view.camera->Owner().AddComponent<RenderTextureIndepAlpha>()->Init(view.image, view.texture->Width(),
                                                                       view.texture->Height());
    Tick();
    const Engine::Bitmap apart = Engine::Rendering::Screenshot();
    const auto brightness = [](const Engine::Bitmap& picture) {
        return std::ranges::count_if(picture.pixels, [](uint8_t value) { return value > 100 && value < 255; });
    };
    EXPECT_GT(brightness(together), 10'000);
    EXPECT_NEAR(brightness(apart), brightness(together), brightness(together) / 10.0);
}

}  // namespace
}  // namespace Kivo
