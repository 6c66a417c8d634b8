#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/asset/Assets.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A typeface. Lengths are fractions of the font size.
///
/// Glyphs are drawn from distance fields, which serve every size and give outlines for free. They are rendered into
/// one atlas when first drawn; measuring needs none of that.
class Font final : public Asset {
public:
    /// How far a distance field reaches beyond its glyph, and so the widest outline.
    static constexpr float kReach = 10.0f / 56;
    /// From the baseline up to the middle of an ideograph.
    static constexpr float kMiddle = 0.375f;

    struct Glyph {
        Rect box;  ///< From the pen on the baseline, y up. Empty for a blank.
        Rect uv;   ///< `min` belongs to the bottom left corner.
    };

    /// Throws when the bytes are no font.
    explicit Font(std::string file);
    ~Font() override;

    /// The one font of the game, "Fonts/Default".
    static Ref<Font> Default();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;

    /// Nothing when the atlas is full: draw what uses it, then `ClearAtlas` and ask again.
    std::optional<Glyph> FindGlyph(char32_t character);
    void ClearAtlas();
    Texture& Atlas() const { return *atlas_; }
    /// How much a distance field's value changes over one unit of uv.
    static float FieldSlope();

private:
    struct Face;

    std::optional<Vec2i> Reserve(Vec2i size);

    std::unique_ptr<Face> face_;
    mutable std::unordered_map<char32_t, float> advances_;

    Ref<Texture> atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Vec2i shelfCursor_;
    int shelfHeight_ = 0;
};

}  // namespace Engine
