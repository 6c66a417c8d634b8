#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Shows a sprite, or a block of its colour when it has none. A sprite with borders is sliced to fill the widget.
class Image final : public Graphic, public Measurable {
public:
    /// What becomes of a sprite without borders.
    enum class Fit { Contain, Cover, Stretch, Tile };

    /// How a partly filled image grows: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Ref<Sprite> sprite;
    float spriteScale = 1;  ///< Of the borders, the tiles and the natural size.
    Fit fit = Fit::Contain;
    Fill fill = Fill::Horizontal;
    bool grey = false;

    float FillAmount() const { return fillAmount_; }
    /// Clamped to 0..1; not a number counts as 0. An image with `fillSeconds` is drawn easing towards it.
    void SetFillAmount(float amount);

    /// Drawn in place of `sprite` while it is set.
    void SetOverrideSprite(Ref<Sprite> replacement) { overrideSprite_ = std::move(replacement); }

    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Paint(Painter& painter, const Rect& rect) const override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    float ShownFill() const;

    Ref<Sprite> overrideSprite_;
    float fillAmount_ = 1;
    float fillSeconds_ = 0;
    float easedFrom_ = 1;
    std::optional<double> easedSince_;
    int64_t enabledInFrame_ = 0;
};

inline EnumTable<Image::Fit> EnumNames(Image::Fit) {
    using enum Image::Fit;
    return {{"contain", Contain}, {"cover", Cover}, {"stretch", Stretch}, {"tile", Tile}};
}

inline EnumTable<Image::Fill> EnumNames(Image::Fill) {
    using enum Image::Fill;
    return {{"horizontal", Horizontal}, {"vertical", Vertical}, {"radial", Radial}};
}

/// Shows a texture that code supplies, such as a camera's, undistorted: it covers the widget and loses what sticks out.
/// Without a texture it shows nothing.
class RawImage final : public Graphic {
public:
    Ref<Texture> texture;
    Ref<Texture> alphaTexture;  ///< When set, its red channel replaces the alpha of `texture`.
    bool grey = false;

    void Paint(Painter& painter, const Rect& rect) const override;
};

}  // namespace Engine
