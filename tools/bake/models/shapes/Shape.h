#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace Bake {

struct SurfacePoint {
    glm::vec3 position;
    glm::vec3 normal;
    float blend = 0;  ///< From the first of a pair of colours (0) to the second (1).
};

/// A surface as rows of equally many points. Neighbouring rows are joined by triangles.
struct Grid {
    std::vector<std::vector<SurfacePoint>> rows;
    bool wraps = true;  ///< The last point of a row is joined to the first.

    /// Blends from the lowest point to the highest.
    void BlendUpwards();
};

/// One of the simple solids from which recipes are made, in its own space.
class Shape {
public:
    virtual ~Shape() = default;

    /// The surface with exact normals, straying at most `tolerance` from the true one.
    virtual Grid Tessellate(float tolerance) const = 0;

    /// Negative inside. Zero on the surface; elsewhere an estimate that errs on the small side.
    virtual float Distance(glm::vec3 point) const = 0;
};

using ShapePtr = std::shared_ptr<const Shape>;

/// A zigzag in a lathe's rim.
struct Teeth {
    int count = 0;
    float height = 0;
    float level = 0;  ///< The rim's y.
};

namespace Shapes {

ShapePtr Ball(glm::vec3 radii);
ShapePtr Box(glm::vec3 halfSizes, float round);

/// Around the y axis.
ShapePtr Ring(float radius, float tubeRadius);

/// Along a Bezier curve, with round ends; the radii are spread evenly along it.
ShapePtr Tube(std::vector<glm::vec3> controls, std::vector<float> radii);

/// (radius, y) points spun around the y axis, counter-clockwise: outwards, up, and back in.
/// With `sides` it is a polygon with one face towards +z, and the radii are measured to the faces.
ShapePtr Lathe(std::vector<glm::vec2> profile, float round, int sides, Teeth teeth);

/// An outline in the x-y plane, `thick` deep and domed by `puff` on both faces. Every point of the outline must be
/// visible from its centre.
ShapePtr Slab(std::vector<glm::vec2> outline, float round, float thick, float puff);

/// A level rectangle whose two colours drift into each other in patches about `patch` wide.
ShapePtr Lawn(glm::vec2 halfSizes, float patch);

/// A level band along a Bezier curve, with round ends.
ShapePtr Strip(std::vector<glm::vec3> controls, float halfWidth);

}  // namespace Shapes
}  // namespace Bake
