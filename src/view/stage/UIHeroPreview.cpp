/*
 * Turns a chicken into a still picture for a list cell. Show builds the model below the raw image
 * and hands it to the cell's generator, which draws it and uses it up; the picture then goes onto
 * the image.
 */
#include "view/stage/UIHeroPreview.h"

#include "engine/animation/Animator.h"
#include "view/stage/UIHomeIconUtility.h"
#include "view/stage/ViewParts.h"

namespace Kivo {

UIHeroPreview::UIHeroPreview(const Handle<GameObject>& ui)
    : ui(ui),
      chicken(ViewParts::Require<Engine::RawImage>(*ui, "chicken")),
      previewComponent(chicken->Owner().GetComponent<PreviewGeneratorComponent>()) {}

void UIHeroPreview::Show(const Infos::Hero& hero, bool useAnimator) {
    Engine::Destroy(view);
    view = UIHomeIconUtility::SetHeroIconInfo(chicken->Owner(), hero);
    if (!useAnimator) {
        view->GetComponent<Engine::Animator>()->speed = 0;
    }
    // Without a generator the model itself stays in the cell until the next Show or Destroy
    // removes it.
    if (!previewComponent) {
        return;
    }

    previewComponent->SetRenderView(view);
    texture = previewComponent->GetRenderTexture(true);
    chicken->texture = texture;
}

void UIHeroPreview::Show(Scene& scene, int heroID, bool useAnimator) {
    Show(*ViewParts::RecordOf(scene).Heros.at(heroID), useAnimator);
}

// The image, the generator and this object each refer to the picture, so all three have to let go
// before it can be freed.
void UIHeroPreview::Destroy() {
    Engine::Destroy(std::exchange(view, nullptr));
    if (chicken) {
        chicken->texture = nullptr;
    }
    if (previewComponent) {
        previewComponent->PreviewGenerator.picture = nullptr;
    }
    texture = nullptr;
}

}  // namespace Kivo
