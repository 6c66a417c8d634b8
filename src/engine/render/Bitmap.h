#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Engine {

/// A picture in memory: RGBA bytes with straight alpha, the top row first.
struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Throws when the bytes are no PNG.
    static Bitmap FromPng(std::span<const std::uint8_t> bytes);

    std::vector<std::uint8_t> ToPng() const;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// The four bytes of a pixel, counted from the top left.
    std::span<const std::uint8_t, kChannels> At(int x, int y) const;
};

}  // namespace Engine
