/*
 * Keeps an optional copy of a texture's pixels in main memory and brings the GPU up to date when
 * the texture is bound. SetPixels only writes to the copy and widens a range of changed rows. Bind
 * then either allocates and uploads everything, if there is no GL name yet, or sends just those
 * rows, and rebuilds the mipmaps after either. GL calls are left to Bind and its helpers, which
 * work on the texture that Bind has just bound.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

int liveCount = 0;

struct GlFormat {
    GLint storage;
    GLenum channels;
    std::size_t bytes;
};

GlFormat ToGl(Texture::Format format) {
    switch (format) {
        case Texture::Format::Rgb:
            return {GL_RGB8, GL_RGB, 3};
        case Texture::Format::Red:
            return {GL_R8, GL_RED, 1};
        case Texture::Format::Rgba:
            break;
    }
    return {GL_RGBA8, GL_RGBA, 4};
}

void Premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += Bitmap::kChannels) {
        const int alpha = pixels[pixel + 3];
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            // Adding 127 rounds to nearest: colour 200 at alpha 128 gives 25727 / 255 = 100. Alpha
            // 255 leaves the colour as it was.
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
        }
    }
}

/// The next level of a mipmap chain: each pixel the mean of up to four, which is right for premultiplied alpha.
/// Done here, it spares a software renderer the shader that it would compile for the job, at each first use.
std::vector<std::uint8_t> HalveBox(const std::vector<std::uint8_t>& pixels, int width, int height, std::size_t bytes,
                                   int halfWidth, int halfHeight) {
    std::vector<std::uint8_t> half(halfWidth * halfHeight * bytes);
    for (int y = 0; y < halfHeight; ++y) {
        // The clamps matter when a side is already 1: both samples then read the same row or
        // column. With an odd side, such as 5 halved to 2, the last column is not read.
        const int top = std::min(2 * y, height - 1);
        const int bottom = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < halfWidth; ++x) {
            const int left = std::min(2 * x, width - 1);
            const int right = std::min(2 * x + 1, width - 1);
            for (std::size_t channel = 0; channel < bytes; ++channel) {
                const auto at = [&](int column, int row) {
                    return int{pixels[(row * width + column) * bytes + channel]};
                };
                const int sum = at(left, top) + at(right, top) + at(left, bottom) + at(right, bottom);
                // Adding 2 rounds the mean: 10, 10, 11 and 11 sum to 42 and give 11.
                half[(y * halfWidth + x) * bytes + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Texture::Texture(int width, int height, Format format) : width_(width), height_(height), format_(format) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a texture needs a positive size");
    }
    // Counted after the check, because a constructor that throws here gets no destructor call to
    // take it back.
    ++liveCount;
}

Texture::~Texture() {
    --liveCount;
}

int Texture::LiveCount() {
    return liveCount;
}

Texture::Texture(Bitmap bitmap, bool mipmaps) : Texture(bitmap.width, bitmap.height) {
    mipmaps_ = mipmaps;
    pixels_ = std::move(bitmap.pixels);
    Premultiply(pixels_);
}

std::size_t Texture::RowBytes() const {
    return width_ * ToGl(format_).bytes;
}

void Texture::SetPixels(const Gpu::PixelRect& block, std::span<const std::uint8_t> pixels) {
    const std::size_t pixelBytes = ToGl(format_).bytes;
    const std::size_t blockRowBytes = block.width * pixelBytes;
    const bool inside = block.x >= 0 && block.y >= 0 && block.width >= 0 && block.height >= 0 &&
                        block.x + block.width <= width_ && block.y + block.height <= height_;
    if (!inside || pixels.size() != blockRowBytes * block.height) {
        throw std::out_of_range("the block does not fit the texture");
    }

    // The first write creates the full copy, with zeros outside the block.
    pixels_.resize(RowBytes() * height_);
    for (int row = 0; row < block.height; ++row) {
        const std::size_t start = (block.y + row) * RowBytes() + block.x * pixelBytes;
        std::ranges::copy(pixels.subspan(row * blockRowBytes, blockRowBytes), pixels_.data() + start);
    }

    // An empty range is stored as 0 to 0, and taking the minimum with that would drag the start to
    // row 0. Blocks at rows 10 to 13 and 40 to 43 merge into 10 up to 44, end excluded, so the
    // rows between are sent too.
    const bool changedBefore = firstChangedRow_ < endChangedRow_;
    firstChangedRow_ = changedBefore ? std::min(firstChangedRow_, block.y) : block.y;
    endChangedRow_ = std::max(endChangedRow_, block.y + block.height);
}

void Texture::SetRepeat(bool repeat) {
    if (repeat != repeat_) {
        repeat_ = repeat;
        // The wrap mode is set in Allocate, so dropping the name makes the next Bind upload the
        // texture anew. Without a copy in main memory it comes back as zeros.
        name_.Release();
    }
}

void Texture::Bind(int unit) {
    // Must be asked before Get, which creates the missing name.
    const bool isNew = !name_.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_.Get());
    if (!isNew && firstChangedRow_ >= endChangedRow_) {
        return;
    }

    if (isNew) {
        Allocate();
    } else {
        UploadChangedRows();
    }
    if (mipmaps_) {
        UploadMipmaps();
    }
    // Allocate has sent all rows, so changes made before it are settled as well.
    firstChangedRow_ = 0;
    endChangedRow_ = 0;
}

void Texture::Allocate() {
    const GlFormat format = ToGl(format_);
    // GL leaves a texture's contents undefined when it is given no pixels, so zeros are passed
    // explicitly.
    const std::vector<std::uint8_t> zeros(pixels_.empty() ? RowBytes() * height_ : 0);
    const std::uint8_t* pixels = pixels_.empty() ? zeros.data() : pixels_.data();
    if (mipmaps_) {
        // All levels at once: a driver that met them one by one would build the chain twice.
        const int levels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width_, height_))));
        // The count runs down to 1 by 1: a longer side of 1170 has a bit width of 11, for 1170,
        // 585, 292 and so on to 1. UploadMipmaps must fill exactly these levels.
        glTexStorage2D(GL_TEXTURE_2D, levels, format.storage, width_, height_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, format.channels, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, format.storage, width_, height_, 0, format.channels, GL_UNSIGNED_BYTE, pixels);
    }

    const GLint wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Software samples one mipmap level in place of blending two, which is less work per pixel.
    const GLint mipFilter = Gpu::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? mipFilter : GL_LINEAR);
}

void Texture::UploadMipmaps() {
    // With no copy to halve, GL builds the chain from the level 0 it holds.
    if (pixels_.empty()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    const GlFormat format = ToGl(format_);
    std::vector<std::uint8_t> level = pixels_;
    int width = width_;
    int height = height_;
    // Each level is made from the one before, and a side stays at 1 once it gets there: 4 by 1
    // becomes 2 by 1, then 1 by 1.
    for (int index = 1; width > 1 || height > 1; ++index) {
        const int halfWidth = std::max(1, width / 2);
        const int halfHeight = std::max(1, height / 2);
        level = HalveBox(level, width, height, format.bytes, halfWidth, halfHeight);
        width = halfWidth;
        height = halfHeight;
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width, height, format.channels, GL_UNSIGNED_BYTE, level.data());
    }
}

void Texture::UploadChangedRows() {
    // Full-width rows lie in one unbroken run in the copy, so a single call with a start offset
    // sends them.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow_, width_, endChangedRow_ - firstChangedRow_,
                    ToGl(format_).channels, GL_UNSIGNED_BYTE, pixels_.data() + firstChangedRow_ * RowBytes());
}

}  // namespace Engine
