#include "engine/render/Bitmap.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {

Bitmap Bitmap::FromPng(std::span<const std::uint8_t> bytes) {
    Bitmap bitmap;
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
    const auto append = [](void* context, void* data, int size) {
        auto& png = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        png.insert(png.end(), bytes, bytes + size);
    };

    // Trying every filter on every row takes most of the time and saves little.
    constexpr int kUpFilter = 2;
    stbi_write_force_png_filter = kUpFilter;

    std::vector<std::uint8_t> png;
    if (stbi_write_png_to_func(append, &png, width, height, kChannels, pixels.data(), width * kChannels) == 0) {
        throw std::runtime_error(fmt::format("cannot encode a picture of {}x{}", width, height));
    }
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> png = ToPng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

std::span<const std::uint8_t, Bitmap::kChannels> Bitmap::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range(fmt::format("pixel {}, {} is outside a picture of {}x{}", x, y, width, height));
    }
    return std::span(pixels).subspan((static_cast<std::size_t>(y) * width + x) * kChannels).first<kChannels>();
}

}  // namespace Engine
