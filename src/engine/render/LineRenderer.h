#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

/// A soft ribbon through points of the world. It shows nothing with fewer than two.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Color color;
    std::optional<Color> endColor;
    float dash = 0;     ///< The length of one dash and its gap; 0 for a solid line.
    float scroll = 0;   ///< How fast the dashes run towards the last point, in units a second.
    bool flat = false;  ///< Lies on the ground in place of facing the camera.
    bool additive = false;

    std::optional<Bounds> MeasureWorldBounds(const View& view) override;
    void Draw(DrawPass pass, const View& view) override;
    void Describe(Fields& fields) override;

private:
    /// From a point of the line to the ribbon's edge.
    Vec3 HalfWidthAt(std::size_t index, const View& view) const;
};

}  // namespace Engine
