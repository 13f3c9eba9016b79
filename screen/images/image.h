// A decoded picture: the icon, and the frames drawn of the text screen.
#pragma once

#include <cstdint>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;  // 0xAABBGGRR in memory order R, G, B, A
};
