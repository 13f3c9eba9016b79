#include <gtest/gtest.h>

#include <cstdint>

#include "icon_scale.h"

namespace {

Image Filled(int width, int height, std::uint32_t pixel)
{
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width) * height, pixel);
    return image;
}

struct Scaling {
    int width;
    int height;
    int iconWidth;
    int iconHeight;
};

class IconScaling : public testing::TestWithParam<Scaling> {};

TEST_P(IconScaling, FitsOneRequestWithItsAspectKept)
{
    const Scaling scaling = GetParam();
    const Image icon = IconForDesktop(Filled(scaling.width, scaling.height, 0xFF336699));
    EXPECT_EQ(icon.width, scaling.iconWidth);
    EXPECT_EQ(icon.height, scaling.iconHeight);
    ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(icon.width) * icon.height);
    EXPECT_LE(icon.rgba.size(), kMostIconPixels);
    for (const std::uint32_t pixel : icon.rgba) {
        ASSERT_EQ(pixel, 0xFF336699u);   // an even colour stays that colour
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconScaling,
                         testing::Values(Scaling{32, 32, 32, 32},        // the icon file: unchanged
                                         Scaling{256, 200, 256, 200},    // within both bounds
                                         Scaling{256, 256, 255, 255},    // a pixel more than one request
                                         Scaling{2048, 2048, 255, 255},  // the largest decoded
                                         Scaling{2048, 2047, 256, 255},
                                         Scaling{4096, 1024, 256, 64},
                                         Scaling{1, 4096, 1, 256},
                                         Scaling{4096, 1, 256, 1}));

// Each pixel is the average of the pixels it covers; transparent pixels
// lend it no colour.
TEST(IconScaling, AveragesTheCoveredPixels)
{
    Image stripes = Filled(512, 256, 0);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 512; x += 2) {
            stripes.rgba[static_cast<std::size_t>(y) * 512 + x] = 0xFF0000FF;   // opaque red beside transparent
        }
    }
    const Image icon = IconForDesktop(stripes);
    ASSERT_EQ(icon.width, 256);
    ASSERT_EQ(icon.height, 128);
    EXPECT_EQ(icon.rgba.front(), 0x800000FFu);   // red, half opaque
    EXPECT_EQ(icon.rgba.back(), 0x800000FFu);
}

}  // namespace
