#pragma once

#include <array>
#include <optional>
#include <vector>

#include "bake/models/shapes/Shape.h"

namespace Bake {

/// How a surface looks. Colours are sRGB.
struct Finish {
    std::array<glm::vec3, 2> colors;  ///< Blended from bottom to top, or from start to end.
    float gloss = 0.25f;
    float glow = 0;
    bool outline = true;

    glm::vec3 ColorAt(float blend) const { return glm::mix(colors[0], colors[1], blend); }
};

/// A shape at its place in the model.
class PlacedShape {
public:
    PlacedShape(ShapePtr shape, const glm::mat4& placement);

    Grid Tessellate(float tolerance) const;

    /// Negative inside; an estimate away from the surface.
    float Distance(glm::vec3 point) const;

    glm::vec3 Origin() const { return placement_[3]; }

private:
    ShapePtr shape_;
    glm::mat4 placement_;
    glm::mat4 inverse_;
    glm::vec3 scale_;
};

/// Recolours the part of a solid that lies in a region.
struct Paint {
    glm::vec3 color;
    PlacedShape region;
    float soft = 0;  ///< How far the colour fades out; 0 gives a crisp edge.
};

/// A flat drawing that is projected onto a solid, such as an eye.
struct Decal {
    /// A spot is an ellipse; a stroke follows `stroke` and is twice `radii.x` wide; a badge fills `badge`.
    glm::vec2 radii;
    std::vector<glm::vec3> stroke;
    std::vector<glm::vec2> badge;
    std::optional<glm::vec2> lid;  ///< Height and slope of a line that cuts the top off a spot.

    glm::mat4 frame;  ///< The drawing lies in its x-y plane and is projected along its -z.
    int layer = 1;
    Finish finish;
};

struct Solid {
    PlacedShape shape;
    Finish finish;
    float detail = 1;  ///< Divides the tolerance.
    bool isLeg = false;
    std::vector<Paint> paints;
    std::vector<Decal> decals;
};

}  // namespace Bake
