// A font's glyphs as the frame draws them: one cell size and the coverage of
// all 256 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct CellSize {
    int width = 8;
    int height = 16;
    bool operator==(const CellSize&) const = default;
};

// One glyph per byte 0..255, each width x height coverage values 0..255,
// row by row.
struct GlyphSet {
    CellSize cell;
    std::vector<std::uint8_t> coverage;
    const std::uint8_t* Glyph(int byte) const
    {
        return coverage.data() + static_cast<std::size_t>(byte) * cell.width * cell.height;
    }
};
