// The picture of the text screen: every cell's background, its glyph in the
// foreground colour, and the line editor's cursor. The window shows it; the
// tests compare it with screenshots pixel for pixel.
#pragma once

#include <string>
#include <vector>

#include "font_bank.h"
#include "image.h"
#include "text_grid.h"

// Glyph coverage from this value up is drawn in the foreground colour, so
// TrueType glyphs come out in the two colours of the cell.
constexpr std::uint8_t kInkThreshold = 128;

// The caller holds the grid's lock.
Image BuildFrame(const TextGrid& grid, const FontBank& fonts, int screenFont);

// A run of whole pixel rows, [first, end).
struct RowBand {
    int first;
    int end;
    bool operator==(const RowBand&) const = default;
};

// The runs of pixel rows in which two frames of the same size differ, top
// down: what the window uploads of a new frame.
std::vector<RowBand> ChangedRowBands(const Image& before, const Image& after);

// The colour of a colour number in the frame's pixel format.
std::uint32_t FramePixel(int colorNumber);

// Writes the frame as a binary PPM picture, for comparison with screenshots.
// The file appears whole or not at all.
bool WriteFramePpm(const Image& frame, const std::string& path);
