/*
 * Shrinks an image too large for a desktop icon by box averaging. IconForDesktop returns a fitting
 * image unchanged. Otherwise FittingSize picks the target size, and for each target pixel
 * SourceSpan maps its column and row to a range of source pixels, which AveragePixel blends by
 * opacity.
 */
#include "icon_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct Size {
    int width;
    int height;
};

bool Fits(Size size)
{
    return size.width <= kLargestIconSide && size.height <= kLargestIconSide
        && static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) <= kMostIconPixels;
}

// The largest size of the image's aspect within both bounds.
Size FittingSize(Size size)
{
    // The stricter bound wins: for 1000x500, by side gives 0.256 and by area sqrt(65527/500000)
    // gives about 0.362, so roughly 256x128.
    const double bySide = static_cast<double>(kLargestIconSide) / std::max(size.width, size.height);
    const double byArea = std::sqrt(static_cast<double>(kMostIconPixels) / size.width / size.height);
    const double scale = std::min(bySide, byArea);
    // Each side is kept to at least one pixel, so a very thin image still has a row or column.
    Size scaled{std::max(1, static_cast<int>(size.width * scale)), std::max(1, static_cast<int>(size.height * scale))};
    while (!Fits(scaled)) {   // rounding may leave it a pixel too large
        // Both sides drop together; a side already at 1 stays there.
        scaled = Size{std::max(1, scaled.width - 1), std::max(1, scaled.height - 1)};
    }
    return scaled;
}

// The source pixels [first, end) that target pixel `index` of `count` covers.
struct Span {
    int first;
    int end;
};

Span SourceSpan(int index, int count, int sourceCount)
{
    const auto first = static_cast<int>(static_cast<std::int64_t>(index) * sourceCount / count);
    const auto end = static_cast<int>(static_cast<std::int64_t>(index + 1) * sourceCount / count);
    // E.g. 4 target pixels over 10 source pixels cover [0,2), [2,5), [5,7), [7,10); the max keeps
    // a span at least one pixel wide.
    return Span{first, std::max(end, first + 1)};
}

// Colours weighed by their opacity, so that transparent pixels lend the
// average no colour.
std::uint32_t AveragePixel(const Image& image, Span columns, Span rows)
{
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    std::uint64_t alpha = 0;
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = columns.first; x < columns.end; ++x) {
            const std::uint32_t pixel = image.rgba[static_cast<std::size_t>(y) * image.width + x];
            // Opacity is the top byte, as Image stores 0xAABBGGRR.
            const std::uint32_t opacity = pixel >> 24;
            red += (pixel & 0xFF) * opacity;
            green += ((pixel >> 8) & 0xFF) * opacity;
            blue += ((pixel >> 16) & 0xFF) * opacity;
            alpha += opacity;
        }
    }
    const auto count = static_cast<std::uint64_t>(columns.end - columns.first) * (rows.end - rows.first);
    if (alpha == 0) {
        // A fully transparent block becomes transparent black.
        return 0;
    }
    const auto channel = [alpha](std::uint64_t sum) { return static_cast<std::uint32_t>((sum + alpha / 2) / alpha); };
    // Colour is divided by total opacity and alpha by pixel count, both rounded: opaque red beside
    // a clear pixel gives red at opacity 128.
    const auto opacity = static_cast<std::uint32_t>((alpha + count / 2) / count);
    return channel(red) | channel(green) << 8 | channel(blue) << 16 | opacity << 24;
}

}  // namespace

Image IconForDesktop(const Image& image)
{
    if (image.width < 1 || image.height < 1 || Fits(Size{image.width, image.height})) {
        return image;
    }
    const Size size = FittingSize(Size{image.width, image.height});
    Image icon;
    icon.width = size.width;
    icon.height = size.height;
    icon.rgba.reserve(static_cast<std::size_t>(size.width) * size.height);
    for (int y = 0; y < size.height; ++y) {
        const Span rows = SourceSpan(y, size.height, image.height);
        for (int x = 0; x < size.width; ++x) {
            icon.rgba.push_back(AveragePixel(image, SourceSpan(x, size.width, image.width), rows));
        }
    }
    return icon;
}
