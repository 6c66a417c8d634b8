/*
 * Paints sprites, plain blocks and supplied textures, cut down to the part that is filled.
 * SetFillAmount stores the new target at once and, when the change is to ease, also the fill shown
 * at that moment and the time. Paint derives the fill in between from the clock through ShownFill,
 * so no update has to run every frame. The natural size comes from `sprite` alone, while painting
 * prefers the override.
 */
#include "engine/ui/Image.h"

#include "engine/core/Time.h"
#include "engine/ui/draw/Shapes.h"

namespace Engine {
namespace {

Painter::Ink InkOf(const Graphic& graphic, const Rect& rect, bool grey) {
    return {graphic.color, graphic.bottomColor.value_or(graphic.color), rect.max.y, rect.min.y, grey};
}

}  // namespace

// Without an ease in progress, a bar that is enabled again starts at its stored amount.
void Image::OnEnable() {
    enabledInFrame_ = Time::FrameCount();
    easedSince_.reset();
}

void Image::SetFillAmount(float amount) {
    amount = std::isnan(amount) ? 0 : Clamp01(amount);
    if (amount == fillAmount_) {
        return;
    }
    // The value that a bar opens with is no change.
    if (fillSeconds_ > 0 && IsActive() && Time::FrameCount() != enabledInFrame_) {
        // Starting from the fill on show keeps the bar from jumping when a new target arrives in
        // the middle of an ease. ShownFill reads `fillAmount_`, so this has to come before the
        // assignment below.
        easedFrom_ = ShownFill();
        easedSince_ = Time::UnscaledTime();
    }
    fillAmount_ = amount;
}

float Image::ShownFill() const {
    if (!easedSince_) {
        return fillAmount_;
    }
    // A quadratic ease-out. Going from 1 to 0 in 0.5 seconds, after 0.25 seconds `rest` is 0.5 and
    // the fill shown is 0.25. Later `rest` stays 0, so `easedSince_` need not be cleared.
    const float rest = 1 - Clamp01(static_cast<float>(Time::UnscaledTime() - *easedSince_) / fillSeconds_);
    return std::lerp(fillAmount_, easedFrom_, rest * rest);
}

std::optional<float> Image::PreferredWidth() const {
    if (!sprite || fit != Fit::Contain || Shapes::IsSliced(*sprite)) {
        return std::nullopt;
    }
    return sprite->size.x * spriteScale;
}

// Keeps the sprite's proportions: 200 by 100 at a width of 300 asks for a height of 150.
std::optional<float> Image::PreferredHeight(float width) const {
    return PreferredWidth() ? std::optional(width * sprite->size.y / sprite->size.x) : std::nullopt;
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    const float amount = ShownFill();
    if (amount <= 0 || rect.IsEmpty()) {
        return;
    }
    const Painter::Ink ink = InkOf(*this, rect, grey);
    const Vec2 part = fill == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1);
    const Ref<Sprite>& shown = overrideSprite_ ? overrideSprite_ : sprite;

    if (!shown) {
        painter.AddBlock(Shapes::Part(rect, {Vec2(0), part}), ink);
    } else if (Shapes::IsSliced(*shown)) {
        Shapes::AddSliced(painter, *shown, Shapes::Part(rect, {Vec2(0), part}), spriteScale, ink);
    } else if (fit == Fit::Tile) {
        Shapes::AddTiled(painter, *shown, rect, spriteScale, ink);
    } else {
        const Rect place = fit == Fit::Contain ? Shapes::Contain(shown->size, rect) : rect;
        const Rect uv = fit == Fit::Cover ? Shapes::Crop(shown->uv, shown->size, rect.Size()) : shown->uv;
        if (fill == Fill::Radial) {
            Shapes::AddSector(painter, *shown->texture, place, uv, amount, ink);
        } else {
            // The same fraction cuts both the place and the uv, so a partial fill uncovers the
            // picture instead of squeezing it.
            const Rect filled{Vec2(0), part};
            painter.AddPicture(*shown->texture, Shapes::Part(place, filled), Shapes::Part(uv, filled), ink);
        }
    }
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("spriteScale", spriteScale);
    fields("fit", fit);
    fields("fill", fill);
    fields("fillAmount", fillAmount_);
    fields("fillSeconds", fillSeconds_);
    fields("grey", grey);
    if (fields.IsReading() && spriteScale <= 0) {
        fields.Fail("expected a sprite scale above zero");
    }
}

void RawImage::Paint(Painter& painter, const Rect& rect) const {
    if (texture && !rect.IsEmpty()) {
        const Rect uv = Shapes::Crop(Sprite().uv, Vec2(texture->Width(), texture->Height()), rect.Size());
        if (alphaTexture) {
            painter.AddMaskedPicture(*texture, *alphaTexture, rect, uv, InkOf(*this, rect, grey));
        } else {
            painter.AddPicture(*texture, rect, uv, InkOf(*this, rect, grey));
        }
    }
}

}  // namespace Engine
