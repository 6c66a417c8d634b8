#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

using Engine::Bitmap;

TEST(Bitmap, APictureComesBackFromItsPngByteForByte) {
    // Odd sizes, straight alpha and rows that differ from the one above, where the row filter could slip.
    Bitmap picture{.width = 5, .height = 3};
    for (int i = 0; i < picture.width * picture.height * Bitmap::kChannels; ++i) {
        picture.pixels.push_back(static_cast<std::uint8_t>(i * 37 + (i % 4 == 3 ? 11 : 0)));
    }

    const Bitmap decoded = Bitmap::FromPng(picture.ToPng());
    EXPECT_EQ(decoded.width, 5);
    EXPECT_EQ(decoded.height, 3);
    EXPECT_EQ(decoded.pixels, picture.pixels);
}

TEST(Bitmap, APictureWithoutPixelsIsRefused) {
    EXPECT_THROW(Bitmap{}.ToPng(), std::runtime_error);
    EXPECT_THROW((Bitmap{.width = 2, .height = 2, .pixels = {1, 2, 3}}.ToPng()), std::runtime_error);
}
