// The largest picture the icon loader decodes, checked on the sizes a file's
// header declares before any decoder sees it.
#pragma once

#include <cstdint>

struct ImageBounds {
    std::uint32_t maxSide = 0;
    std::uint64_t maxPixels = 0;

    bool Allow(std::uint64_t width, std::uint64_t height) const
    {
        return width >= 1 && height >= 1 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
    }
};
