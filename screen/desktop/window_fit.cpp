/*
 * Arithmetic on pixel rectangles: the outer size adds the frame to the client, scaling takes the
 * tighter axis ratio capped at 1, and placement clamps a corner into the area.
 */
#include "window_fit.h"

#include <algorithm>
#include <cmath>

namespace {

PixelSize Outer(PixelSize client, const FrameExtents& frame)
{
    return {client.width + frame.left + frame.right, client.height + frame.top + frame.bottom};
}

int Scaled(int length, double factor)
{
    // Flooring keeps the scaled window from overshooting the area; 801 at 0.5 gives 400.
    return std::max(1, static_cast<int>(std::floor(length * factor)));
}

int PlaceInside(int asked, int length, int areaStart, int areaLength)
{
    // The min keeps the far edge inside; the max then pins a larger window to the area's start.
    // Asked 900, length 300, area 0 to 1000 gives 700.
    return std::max(areaStart, std::min(asked, areaStart + areaLength - length));
}

}  // namespace

bool FitsArea(PixelSize natural, const FrameExtents& frame, const PixelArea& area)
{
    const PixelSize outer = Outer(natural, frame);
    return outer.width <= area.width && outer.height <= area.height;
}

PixelSize ScaledToFit(PixelSize natural, const FrameExtents& frame, const PixelArea& area)
{
    const double across = static_cast<double>(area.width - frame.left - frame.right) / natural.width;
    const double down = static_cast<double>(area.height - frame.top - frame.bottom) / natural.height;
    // The cap at 1.0 keeps a window that already fits at its natural size.
    const double factor = std::min({across, down, 1.0});
    return {Scaled(natural.width, factor), Scaled(natural.height, factor)};
}

PixelPoint CornerInside(PixelPoint asked, PixelSize outer, const PixelArea& area)
{
    return {PlaceInside(asked.x, outer.width, area.x, area.width),
            PlaceInside(asked.y, outer.height, area.y, area.height)};
}

PixelArea FrameRectangle(PixelSize frame, PixelSize client)
{
    if (frame == client) {
        return {0, 0, client.width, client.height};
    }
    const double factor = std::min(static_cast<double>(client.width) / frame.width,
                                   static_cast<double>(client.height) / frame.height);
    // Rounded, then clamped so rounding cannot exceed the client: frame 640×480 in 1000×600 gives
    // factor 1.25, 800×600 at x 100.
    const int width = std::max(1, std::min(static_cast<int>(std::lround(frame.width * factor)), client.width));
    const int height = std::max(1, std::min(static_cast<int>(std::lround(frame.height * factor)), client.height));
    return {(client.width - width) / 2, (client.height - height) / 2, width, height};
}
