#pragma once

#include "engine/ui/Image.h"
#include "framework/Game.h"
#include "game/player/Hero.h"
#include "view/stage/PreviewGenerator.h"

namespace Kivo {

/// A still picture of a chicken for a list cell, built on a `heroPreview` widget: its child "chicken" is a raw image
/// with a `PreviewGeneratorComponent`. It belongs to the screen's component.
class UIHeroPreview {
public:
    explicit UIHeroPreview(const Handle<GameObject>& ui);

    Handle<GameObject> ui;
    Handle<Engine::RawImage> chicken;
    Handle<PreviewGeneratorComponent> previewComponent;
    Handle<GameObject> view;  ///< The model stays only in a cell that has no generator.
    Ref<Engine::Texture> texture;

    void Show(const Infos::Hero& hero, bool useAnimator);
    /// Throws when the player has no such chicken.
    void Show(Scene& scene, int heroID, bool useAnimator);

    /// Frees the picture. Harmless when the screen has gone already.
    void Destroy();
};

}  // namespace Kivo
