#pragma once

#include <string_view>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Game.h"
#include "game/player/Player.h"

// Chickens and eggs shown live in a screen. Each view is built on a `modelView` widget and belongs to the screen's
// component; the ids that they take must be in the player's record.

namespace Kivo {

/// A raw image that shows what the widget's "Camera" sees. It is drawn only while it is on the screen.
class LiveView {
public:
    /// The texture has `size` pixels. Throws when the widget lacks the raw image or the camera.
    LiveView(const Handle<GameObject>& ui, std::string_view imageName, Engine::Vec2i size);
    /// For a square widget of a fixed size, with the pixels that it covers.
    LiveView(const Handle<GameObject>& ui, std::string_view imageName);

    Handle<GameObject> ui;
    Handle<Engine::RawImage> image;  ///< The model hangs below it.
    Handle<Engine::Camera> camera;
    Handle<GameObject> view;  ///< The model; empty while none is shown.
    Ref<Engine::RenderTexture> texture;

    void SetActive(bool active) const { ui->SetActive(active); }

    /// Frees the model and the texture. Harmless when the screen has gone already.
    void Destroy();

protected:
    void Hide();

    /// A chicken that is not animated stands still in its farm materials.
    Handle<GameObject> ShowHero(const Infos::Hero& hero, bool animated);
};

/// On the child "chicken", at half the screen's resolution.
class UIHero2D final : public LiveView {
public:
    explicit UIHero2D(const Handle<GameObject>& ui);

    void Show2D(const Infos::Hero& hero, bool useAnimator) { ShowHero(hero, useAnimator); }
    void Show2D(Scene& scene, int heroID, bool useAnimator);
    void Show2D(const Infos::DNA& dna, bool useAnimator);
    void Hide2D() { Hide(); }

    /// Grows the model in from a tenth of its size.
    void DoScale() const;
};

/// On the child "3dshow", at the screen's resolution.
class UIHero3D final : public LiveView {
public:
    explicit UIHero3D(const Handle<GameObject>& ui);

    Handle<GameObject> Show3D(const Infos::Hero& hero, bool animator) { return ShowHero(hero, animator); }
    Handle<GameObject> Show3D(Scene& scene, int heroID, bool animator);
    void Hide3D() { Hide(); }

    /// `axis` is in the model's own space.
    void Rotate(Vec3 axis, float degrees) const;
};

/// On the child "egg", with the egg's name in the text "name".
class UIEgg2D final : public LiveView {
public:
    explicit UIEgg2D(const Handle<GameObject>& ui);

    Handle<Engine::Text> name;

    void Show2D(const Infos::Egg& egg);
    void Show2D(Scene& scene, int eggID);
    void Hide2D() { Hide(); }
};

}  // namespace Kivo
