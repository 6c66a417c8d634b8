/*
 * Works out which part of a sprite goes where, and hands the pieces to a `Painter`. The recurring
 * step is to describe a piece as fractions from 0 to 1 and let `Part` apply them to the sprite's
 * uv. That also works where the uv runs downwards, since `Part` only interpolates between two
 * corners.
 */
#include "engine/ui/draw/Shapes.h"

#include <numbers>

namespace Engine::Shapes {

Rect Part(const Rect& whole, const Rect& fractions) {
    return {glm::mix(whole.min, whole.max, fractions.min), glm::mix(whole.min, whole.max, fractions.max)};
}

Rect Contain(Vec2 size, const Rect& area) {
    const Vec2 ratio = area.Size() / size;
    // The smaller ratio decides: 200 by 100 in an area of 100 by 100 is scaled by 0.5 to 100 by
    // 50.
    const Vec2 half = size * std::min(ratio.x, ratio.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

Rect Crop(const Rect& uv, Vec2 size, Vec2 target) {
    // Fits the target's shape into the picture. For a picture of 200 by 100 and a square target it
    // keeps x from 50 to 150, which is 0.25 to 0.75 of the uv.
    const Rect kept = Contain(target, {Vec2(0), size});
    return Part(uv, {kept.min / size, kept.max / size});
}

bool IsSliced(const Sprite& sprite) {
    return sprite.border != Vec4(0);
}

void AddSliced(Painter& painter, const Sprite& sprite, const Rect& rect, float borderScale, const Painter::Ink& ink) {
    const Vec2 low(sprite.border.x, sprite.border.y);
    const Vec2 high(sprite.border.z, sprite.border.w);
    // How many times the two borders fit along each axis. The floor of 1 avoids a division by zero
    // where there are none.
    const Vec2 room = rect.Size() / glm::max(low + high, 1.0f);
    const bool sidesOnly = low.y + high.y == 0;
    // A sprite 60 high with side borders only, drawn 30 high, gets scale 0.5. In every case
    // `room.x` caps the scale so that left and right borders do not overlap.
    const float scale = std::min(sidesOnly ? rect.Size().y / sprite.size.y : std::min(borderScale, room.y), room.x);

    const std::array<Vec2, 4> cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array<Vec2, 4> fractions{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    // Slices without area, as where a border is zero, are dropped by `AddPicture`.
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const auto slice = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            painter.AddPicture(*sprite.texture, slice(cuts), Part(sprite.uv, slice(fractions)), ink);
        }
    }
}

void AddTiled(Painter& painter, const Sprite& sprite, const Rect& rect, float scale, const Painter::Ink& ink) {
    const Vec2 size = sprite.size * scale;
    const Vec2i count = glm::ceil(rect.Size() / size);
    const Vec2 topLeft(rect.min.x, rect.max.y);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Rect tile{topLeft + Vec2(column, -row - 1) * size, topLeft + Vec2(column + 1, -row) * size};
            // Tiles at the right and bottom are cut, and their uv with them. A tile 40 wide in a
            // width of 100 needs three columns, and the last shows 20, so its fractions end at
            // 0.5.
            const Rect shown = tile.Intersection(rect);
            const Rect fractions{(shown.min - tile.min) / size, (shown.max - tile.min) / size};
            painter.AddPicture(*sprite.texture, shown, Part(sprite.uv, fractions), ink);
        }
    }
}

void AddSector(Painter& painter, Texture& texture, const Rect& rect, const Rect& uv, float turns,
               const Painter::Ink& ink) {
    std::vector<Painter::Corner> corners{{rect.Center(), uv.Center()}};
    const auto addRimPoint = [&](float turn) {
        const float angle = 2 * std::numbers::pi_v<float> * turn;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point from the circle out to the square. An
        // eighth of a turn becomes (1, 1), the top right corner.
        const Vec2 fraction = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        corners.push_back({glm::mix(rect.min, rect.max, fraction), glm::mix(uv.min, uv.max, fraction)});
    };

    // Eighths of a turn meet the corners of the rectangle.
    constexpr float kStep = 0.125f;
    for (float turn = 0; turn < turns; turn += kStep) {
        addRimPoint(turn);
    }
    // Closes the sweep exactly: 0.3 turns give rim points at 0, 0.125, 0.25 and 0.3. Zero turns
    // leave two corners and thus no triangle.
    addRimPoint(turns);
    painter.AddFan(texture, corners, ink);
}

}  // namespace Engine::Shapes
