#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Pixels in rows from the top, each 0xAARRGGBB with premultiplied alpha.
struct Picture {
    Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    /// Draws an SVG document at `scale` times its stated size. Throws std::runtime_error when it cannot be read.
    static Picture FromSvg(std::string_view svg, float scale);

    /// Copies `source` to (x, y) and repeats its edges `margin` pixels outwards, so that filtering never reaches a
    /// neighbour.
    void Paste(const Picture& source, int x, int y, int margin);

    /// At half the size: each pixel is the mean of four.
    Picture Halved() const;

    /// As a PNG file, which has straight alpha.
    std::string ToPng() const;

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

}  // namespace Bake
