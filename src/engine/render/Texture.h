#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/asset/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {

/// Pixels that shaders can sample, filtered and clamped. v = 0 is the top row. They reach the GPU at the first `Bind`.
class Texture : public Asset {
public:
    enum class Format {
        Rgba,
        Rgb,
        Red,  ///< One byte a pixel.
    };

    /// A texture of zeros.
    Texture(int width, int height, Format format = Format::Rgba);

    /// Premultiplies the bitmap, so that filtering leaves no dark fringes.
    explicit Texture(Bitmap bitmap, bool mipmaps = true);

    ~Texture() override;

    /// How many textures exist.
    static int LiveCount();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Format GetFormat() const { return format_; }

    /// Replaces a block, counted from the top left. Colour textures hold premultiplied alpha.
    void SetPixels(const Gpu::PixelRect& block, std::span<const std::uint8_t> pixels);

    /// Tiles the texture in place of clamping it.
    void SetRepeat(bool repeat);

    /// Bind first, then choose the shader, the state and the scissor: a render texture has its camera draw now.
    virtual void Bind(int unit = 0);

    bool IsOnGpu() const { return name_.Exists(); }

    /// Frees the copy in main memory, after a `Bind`, of a texture that never changes. It is blank in a later context.
    void DropPixels() { pixels_ = std::vector<std::uint8_t>(); }

protected:
    Gpu::Name& GpuName() { return name_; }

private:
    std::size_t RowBytes() const;
    void Allocate();
    void UploadChangedRows();
    void UploadMipmaps();

    int width_;
    int height_;
    Format format_;
    bool mipmaps_ = false;
    bool repeat_ = false;
    std::vector<std::uint8_t> pixels_;  ///< Empty until something is written.
    int firstChangedRow_ = 0;
    int endChangedRow_ = 0;
    Gpu::Name name_{Gpu::Name::Kind::Texture};
};

}  // namespace Engine
