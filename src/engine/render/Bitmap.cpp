/*
 * Reads pictures into RGBA bytes through stb_image and writes them back as PNG files that it
 * assembles itself. For writing, ToPng filters the rows, packs them with zlib and wraps the result
 * in chunks, and SavePng puts those bytes on disk. The size and the pixels are public fields that
 * can be changed apart, so ToPng checks that they agree before it indexes anything. Failures are
 * reported by exceptions.
 */
#include "engine/render/Bitmap.h"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <stb_image.h>
#include <zlib.h>

namespace Engine {
namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitsPerChannel = 8;
constexpr std::uint8_t kColourWithAlpha = 6;
constexpr std::uint8_t kUpFilter = 2;

// PNG stores its numbers with the highest byte first: 258 is appended as 0, 0, 1, 2.
void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

/// A chunk is its length, its four-letter type, its data and a checksum of type and data.
void AppendChunk(std::vector<std::uint8_t>& png, std::string_view type, std::span<const std::uint8_t> data) {
    // The length counts the data alone, without the type or the checksum.
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // Kept as an index, because the inserts below may move the vector's storage.
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    const uLong checksum = crc32(0, &png[typeAt], static_cast<uInt>(png.size() - typeAt));
    AppendBigEndian(png, static_cast<std::uint32_t>(checksum));
}

}  // namespace

Bitmap Bitmap::FromPng(std::span<const std::uint8_t> bytes) {
    Bitmap bitmap;
    // Asking for kChannels makes stb_image deliver four bytes a pixel whatever the file holds, and
    // the size computed below relies on that. The unique_ptr frees its buffer even when the copy
    // throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &bitmap.width, &bitmap.height, nullptr,
                              kChannels),
        &stbi_image_free);
    if (!decoded) {
        throw std::runtime_error(fmt::format("not a PNG picture: {}", stbi_failure_reason()));
    }

    const std::size_t size = static_cast<std::size_t>(bitmap.width) * bitmap.height * kChannels;
    bitmap.pixels.assign(decoded.get(), decoded.get() + size);
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::ToPng() const {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * kChannels) {
        throw std::runtime_error(fmt::format("cannot encode a picture of {}x{}", width, height));
    }

    // Each row is stored as its difference from the row above, which the fastest level of zlib packs well; the
    // slower levels took most of the time of a screenshot and saved little.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    // Each row has one extra byte in front for its filter: a picture of 2x3 takes (8 + 1) * 3 = 27
    // bytes.
    std::vector<std::uint8_t> rows((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &rows[(rowBytes + 1) * y];
        const std::size_t start = rowBytes * y;
        row[0] = kUpFilter;
        for (std::size_t x = 0; x < rowBytes; ++x) {
            // The row above the first counts as zeros, so the first row is stored as it is. The
            // difference wraps at 256: 10 below 250 is stored as 16, and a reader gets 250 + 16 =
            // 266, which wraps back to 10.
            const std::uint8_t above = y > 0 ? pixels[start - rowBytes + x] : 0;
            row[1 + x] = static_cast<std::uint8_t>(pixels[start + x] - above);
        }
    }
    // The bound is the worst case, so data that does not shrink still fits. compress2 then
    // replaces packedSize with the length it used, and the buffer is cut to that before it goes
    // into a chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error(fmt::format("cannot encode a picture of {}x{}", width, height));
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> png(std::begin(kSignature), std::end(kSignature));
    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // The three zeros are the compression method, the filter method and no interlacing, which
    // matches rows stored from top to bottom.
    header.insert(header.end(), {kBitsPerChannel, kColourWithAlpha, 0, 0, 0});
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> png = ToPng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the test below. A file that could not be opened is caught there too.
    out.close();
    if (!out) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

std::span<const std::uint8_t, Bitmap::kChannels> Bitmap::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range(fmt::format("pixel {}, {} is outside a picture of {}x{}", x, y, width, height));
    }
    // In a picture 10 wide, pixel 3, 2 starts at byte (2 * 10 + 3) * 4 = 92. The span points into
    // pixels and holds only until that vector is reallocated or destroyed.
    return std::span(pixels).subspan((static_cast<std::size_t>(y) * width + x) * kChannels).first<kChannels>();
}

}  // namespace Engine
