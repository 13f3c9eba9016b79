// Fitting a window to the desktop's work area: whether the natural size
// fits, the scaled size, the corner kept inside, and the frame's rectangle
// in a client area of any size.
#include <gtest/gtest.h>

#include "window_fit.h"

namespace {

const PixelSize kCousineGrid{1200, 880};
const FrameExtents kOpenboxResizable{1, 1, 20, 5};
const PixelArea kLaptop{0, 0, 1366, 768};

TEST(WindowFit, ANaturalSizeFitsWithItsFrameOrNot)
{
    EXPECT_TRUE(FitsArea(kCousineGrid, kOpenboxResizable, {0, 0, 1920, 1080}));
    EXPECT_TRUE(FitsArea({1364, 743}, kOpenboxResizable, kLaptop));
    EXPECT_FALSE(FitsArea({1365, 743}, kOpenboxResizable, kLaptop));
    EXPECT_FALSE(FitsArea({1364, 744}, kOpenboxResizable, kLaptop));
    EXPECT_FALSE(FitsArea(kCousineGrid, kOpenboxResizable, kLaptop));
}

TEST(WindowFit, ScalesByTheLargestFactorThatFitsKeepingTheAspect)
{
    // 743 of 880 rows: the factor 0.8443 makes 1013 columns of 1200.
    EXPECT_EQ(ScaledToFit(kCousineGrid, kOpenboxResizable, kLaptop), (PixelSize{1013, 743}));
    // A panel takes 40 rows off the work area.
    EXPECT_EQ(ScaledToFit(kCousineGrid, kOpenboxResizable, {0, 40, 1366, 728}), (PixelSize{958, 703}));
    // Too wide rather than too high: the width limits.
    EXPECT_EQ(ScaledToFit({2000, 500}, FrameExtents{}, {0, 0, 1000, 768}), (PixelSize{1000, 250}));
    // Never larger than natural, never empty.
    EXPECT_EQ(ScaledToFit({640, 400}, FrameExtents{}, kLaptop), (PixelSize{640, 400}));
    EXPECT_EQ(ScaledToFit({8192, 8192}, FrameExtents{}, {0, 0, 2, 2}), (PixelSize{2, 2}));
    EXPECT_EQ(ScaledToFit({8192, 8}, FrameExtents{}, {0, 0, 100, 100}), (PixelSize{100, 1}));
}

TEST(WindowFit, TheCornerMovesOnlyAsFarAsTheWindowNeeds)
{
    const PixelSize outer{1015, 768};
    EXPECT_EQ(CornerInside({40, 30}, outer, kLaptop), (PixelPoint{40, 0}));
    EXPECT_EQ(CornerInside({40, 0}, outer, kLaptop), (PixelPoint{40, 0}));
    EXPECT_EQ(CornerInside({500, 0}, outer, kLaptop), (PixelPoint{351, 0}));
    EXPECT_EQ(CornerInside({-20, -5}, {100, 100}, kLaptop), (PixelPoint{0, 0}));
    EXPECT_EQ(CornerInside({40, 30}, {100, 100}, {200, 300, 800, 400}), (PixelPoint{200, 300}));
    // Larger than the area: its top-left corner.
    EXPECT_EQ(CornerInside({40, 30}, {2000, 2000}, {10, 20, 800, 400}), (PixelPoint{10, 20}));
}

TEST(WindowFit, TheFrameFillsTheLargestRectangleOfItsAspectCentred)
{
    EXPECT_EQ(FrameRectangle(kCousineGrid, kCousineGrid), (PixelArea{0, 0, 1200, 880}));
    EXPECT_EQ(FrameRectangle(kCousineGrid, {1013, 743}), (PixelArea{0, 0, 1013, 743}));
    EXPECT_EQ(FrameRectangle(kCousineGrid, {900, 660}), (PixelArea{0, 0, 900, 660}));
    EXPECT_EQ(FrameRectangle(kCousineGrid, {900, 900}), (PixelArea{0, 120, 900, 660}));
    EXPECT_EQ(FrameRectangle(kCousineGrid, {1000, 440}), (PixelArea{200, 0, 600, 440}));
    EXPECT_EQ(FrameRectangle(kCousineGrid, {2400, 1760}), (PixelArea{0, 0, 2400, 1760}));
    EXPECT_EQ(FrameRectangle(kCousineGrid, {1, 1}), (PixelArea{0, 0, 1, 1}));
}

}  // namespace
