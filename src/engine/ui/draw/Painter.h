#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/ui/text/Font.h"

namespace Engine {

/// Collects the shapes of one canvas and draws them in as few calls as it can: letters and plain colour join any
/// batch, so only another picture texture or another clip starts a new one.
class Painter {
public:
    /// A colour that may change with the height, in the space of the shape that it colours.
    struct Ink {
        Color top;
        Color bottom;
        float topY = 1;
        float bottomY = 0;
        bool grey = false;  ///< Takes the colour out of a picture first.
    };

    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    explicit Painter(const View& view) : view_(view) {}

    /// What follows is in this space and has this opacity.
    void SetPlacement(const Mat4& toWorld, float alpha);
    /// What follows is cut to this rectangle of screen pixels.
    void SetClip(const std::optional<Rect>& clip);

    /// `uv.min` belongs to the bottom left corner.
    void AddPicture(Texture& texture, const Rect& rect, const Rect& uv, const Ink& ink);
    /// The red channel of `mask` is the opacity. It takes a draw call of its own.
    void AddMaskedPicture(Texture& texture, Texture& mask, const Rect& rect, const Rect& uv, const Ink& ink);
    /// Triangles around the first corner.
    void AddFan(Texture& texture, std::span<const Corner> corners, const Ink& ink);
    void AddBlock(const Rect& rect, const Ink& ink);
    /// `thickness` widens the letter by that fraction of its size.
    void AddGlyph(char32_t character, Vec2 pen, float size, float thickness, const Ink& ink);

    /// Draws what has been collected.
    void Flush();

    /// How many draw calls all painters have made.
    static int DrawCount();

private:
    enum class Kind : std::uint8_t { Picture, GreyPicture, Block, Glyph };

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        float edge = 0;  ///< The value of a glyph's distance field at its rim.
        std::array<std::uint8_t, 4> color;
        Kind kind = Kind::Block;
    };

    static std::array<Corner, 4> CornersOf(const Rect& rect, const Rect& uv);
    void Add(std::span<const Corner> corners, const Ink& ink, Kind kind, float edge = 0);
    void ApplyClip() const;

    const View& view_;
    Mat4 toWorld_{1};
    float alpha_ = 1;
    std::optional<Rect> clip_;

    Ref<Texture> picture_;
    Ref<Texture> mask_;
    Ref<Font> font_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
