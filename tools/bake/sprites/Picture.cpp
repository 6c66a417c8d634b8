/*
 * Draws SVG documents into pixel buffers with librsvg and cairo, then copies, halves or encodes
 * those buffers. A Picture owns its pixels, and cairo works directly on that memory through the
 * surface from SurfaceOver, so a surface must not outlive the buffer it covers. No conversion is
 * needed between the two, because cairo's ARGB32 is also a 32-bit word with premultiplied alpha.
 */
#include "bake/sprites/Picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace Bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A drawing surface over the picture's own pixels.
Surface SurfaceOver(const Picture& picture) {
    // cairo asks for a mutable pointer even where it only reads, as it does for ToPng.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data()));
    // Rows follow each other without padding, at four bytes a pixel.
    const int stride = picture.width * static_cast<int>(sizeof(std::uint32_t));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width, picture.height, stride),
            cairo_surface_destroy};
}

[[noreturn]] void Fail(GError* error) {
    // Copied first, because g_error_free releases the message too.
    const std::string reason = error->message;
    g_error_free(error);
    throw std::runtime_error(reason);
}

}  // namespace

Picture Picture::FromSvg(std::string_view svg, float scale) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document) {
        Fail(error);
    }

    double width = 0;
    double height = 0;
    // Sizes such as percentages cannot be turned into pixels and are refused here, as is anything
    // below one pixel.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &width, &height) || width < 1 || height < 1) {
        throw std::runtime_error("expected a width and a height in pixels on the <svg> element");
    }

    // Rounds to whole pixels: a width of 12.3 at scale 2 is 24.6 and becomes 25. The viewport
    // below takes the rounded size.
    Picture picture(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)));
    const Surface surface = SurfaceOver(picture);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    if (!rsvg_handle_render_document(document.get(), pen.get(), &viewport, &error)) {
        Fail(error);
    }
    // Makes cairo finish its drawing in memory before the pixels are used without it.
    cairo_surface_flush(surface.get());
    return picture;
}

void Picture::Paste(const Picture& source, int x, int y, int margin) {
    for (int row = -margin; row < source.height + margin; ++row) {
        // Clamping repeats the edge. With 10 rows and a margin of 8, `row` runs from -8 to 17; -8
        // to -1 read row 0, and 10 to 17 read row 9. The source needs at least one pixel.
        const int sourceRow = std::clamp(row, 0, source.height - 1);
        for (int column = -margin; column < source.width + margin; ++column) {
            const int sourceColumn = std::clamp(column, 0, source.width - 1);
            // The caller must leave room for the margin on both sides: `at` checks the index in
            // the whole buffer, not the end of a row.
            pixels.at((y + row) * width + x + column) = source.pixels[sourceRow * source.width + sourceColumn];
        }
    }
}

Picture Picture::Halved() const {
    // An odd last row or column is dropped. The new pixels start at 0, so the channels can be put
    // in with |= one by one.
    Picture half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint32_t* upper = &pixels[2 * y * width + 2 * x];
            const std::uint32_t* lower = upper + width;
            for (int shift = 0; shift < 32; shift += 8) {
                const auto channel = [shift](std::uint32_t pixel) { return pixel >> shift & 0xFF; };
                const std::uint32_t sum = channel(upper[0]) + channel(upper[1]) + channel(lower[0]) + channel(lower[1]);
                // Adding 2 rounds to the nearest value: 10, 11, 11 and 11 sum to 43, and 45 / 4
                // gives 11. Four times 255 gives 255 again, so no channel spills into the next.
                half.pixels[y * half.width + x] |= (sum + 2) / 4 << shift;
            }
        }
    }
    return half;
}

std::string Picture::ToPng() const {
    // cairo hands over the file in pieces and passes `&file` back as the first argument. The
    // lambda captures nothing, so it can serve as a plain function pointer.
    const auto append = [](void* file, const unsigned char* bytes, unsigned int length) {
        static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string file;
    const cairo_status_t status = cairo_surface_write_to_png_stream(SurfaceOver(*this).get(), append, &file);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return file;
}

}  // namespace Bake
