#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace Engine {

/// Textured, tinted quads in the world, drawn in one call: particles, lines and blob shadows. They are hidden by what
/// is in front of them and hide nothing themselves.
class QuadBatch {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    /// The texture coordinates of the bottom left and the top right.
    static constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

    /// The corners go round the quad.
    void Add(const std::array<Corner, 4>& corners);

    /// `right` and `up` reach from the centre to the edges.
    void Add(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color, const Rect& uv = kWholeTexture);

    void Draw(Texture& texture, bool additive, const View& view) const;

private:
    std::vector<Corner> corners_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
