/*
 * Shows models live in a screen: the widget's camera draws into a texture that the widget's raw
 * image displays. The constructor joins the three, and Destroy takes them apart again. Each Show
 * call first removes the previous model through Hide and then hangs a new one below the image, so
 * a view holds one model at a time. The overloads that take an id look up the player's record and
 * pass it to the overload that does the work.
 */
#include "view/stage/LiveViews.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "view/stage/UIHomeIconUtility.h"
#include "view/stage/ViewParts.h"

namespace Kivo {
namespace {

constexpr float kPopInScale = 0.1f;
constexpr float kPopInSeconds = 0.5f;

Engine::Vec2i ScreenSize() {
    return {Engine::Screen::Width(), Engine::Screen::Height()};
}

}  // namespace

// Each side has at least one pixel: a widget that measures 0 by 140 gets a texture of 1 by 140.
LiveView::LiveView(const Handle<GameObject>& ui, std::string_view imageName, Engine::Vec2i size)
    : ui(ui),
      image(ViewParts::Require<Engine::RawImage>(*ui, imageName)),
      camera(ViewParts::Require<Engine::Camera>(*ui, "Camera")),
      texture(MakeRef<Engine::RenderTexture>(std::max(size.x, 1), std::max(size.y, 1))) {
    image->texture = texture;
    camera->SetTargetTexture(texture);
}

// The size is read once, here. The texture does not follow a widget that is resized later.
LiveView::LiveView(const Handle<GameObject>& ui, std::string_view imageName)
    : LiveView(ui, imageName, Engine::Vec2i(ui->GetComponent<Engine::RectTransform>()->ScreenRect().Size())) {}

void LiveView::Destroy() {
    Hide();
    // The image and the camera may have gone with the screen, so each is tested before it lets go
    // of the texture.
    if (image) {
        image->texture = nullptr;
    }
    if (camera) {
        camera->SetTargetTexture(nullptr);
    }
    texture = nullptr;
}

void LiveView::Hide() {
    // `view` is already empty when the model is destroyed, so a second Hide cannot destroy the
    // same model again.
    Engine::Destroy(std::exchange(view, nullptr));
}

Handle<GameObject> LiveView::ShowHero(const Infos::Hero& hero, bool animated) {
    Hide();
    view = UIHomeIconUtility::SetHeroIconInfo(image->Owner(), hero);
    if (animated) {
        UIHomeIconUtility::SetHeroMaterials(*view);
    } else {
        // Speed 0 freezes the pose but leaves the animator enabled, unlike the overload for DNA,
        // which switches the animator itself.
        view->GetComponent<Engine::Animator>()->speed = 0;
    }
    return view;
}

// The division is in whole pixels: a screen of 1080 by 2341 gives a texture of 540 by 1170.
UIHero2D::UIHero2D(const Handle<GameObject>& ui) : LiveView(ui, "chicken", ScreenSize() / 2) {}

void UIHero2D::Show2D(Scene& scene, int heroID, bool useAnimator) {
    Show2D(*ViewParts::RecordOf(scene).Heros.at(heroID), useAnimator);
}

void UIHero2D::Show2D(const Infos::DNA& dna, bool useAnimator) {
    Hide();
    view = UIHomeIconUtility::SetHeroIconInfo(image->Owner(), dna);
    view->GetComponent<Engine::Animator>()->SetEnabled(useAnimator);
}

void UIHero2D::DoScale() const {
    if (view) {
        // The full scale is read before the model shrinks, because it is where the tween ends: a
        // scale of 2 drops to 0.2 and grows back to 2 in half a second.
        const Vec3 scale = view->LocalScale();
        view->SetLocalScale(scale * kPopInScale);
        Engine::Tweens::Scale(*view, scale, kPopInSeconds);
    }
}

UIHero3D::UIHero3D(const Handle<GameObject>& ui) : LiveView(ui, "3dshow", ScreenSize()) {}

Handle<GameObject> UIHero3D::Show3D(Scene& scene, int heroID, bool animator) {
    return Show3D(*ViewParts::RecordOf(scene).Heros.at(heroID), animator);
}

void UIHero3D::Rotate(Vec3 axis, float degrees) const {
    if (view) {
        // The turn is multiplied on the right, which makes `axis` one of the model's own axes.
        // Normalizing keeps rounding errors from building up over many small turns.
        view->SetLocalRotation(
            glm::normalize(view->LocalRotation() * glm::angleAxis(glm::radians(degrees), Engine::Normalized(axis))));
    }
}

UIEgg2D::UIEgg2D(const Handle<GameObject>& ui)
    : LiveView(ui, "egg", ScreenSize()), name(ViewParts::Require<Engine::Text>(*ui, "name")) {}

void UIEgg2D::Show2D(const Infos::Egg& egg) {
    Hide();
    view = UIHomeIconUtility::SetEggIconInfo(image->Owner(), egg);
    view->GetComponent<Engine::Animator>()->SetEnabled(false);
    name->SetText(Language::GetString(EggConfigUtility::GetConfig(egg.ConfigId)->EggName));
}

void UIEgg2D::Show2D(Scene& scene, int eggID) {
    Show2D(*ViewParts::RecordOf(scene).Eggs.at(eggID));
}

}  // namespace Kivo
