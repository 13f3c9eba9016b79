// The picture of the text screen: every cell's background, its glyph in the
// foreground colour, and the line editor's cursor. The window shows it; the
// tests compare it with screenshots pixel for pixel.
#pragma once

#include <string>

#include "font_bank.h"
#include "image_bank.h"
#include "text_grid.h"

// Glyph coverage from this value up is drawn in the foreground colour, so
// TrueType glyphs come out in the two colours of the cell.
constexpr std::uint8_t kInkThreshold = 128;

// The caller holds the grid's lock.
Image BuildFrame(const TextGrid& grid, const FontBank& fonts, int screenFont);

// The colour of a colour number in the frame's pixel format.
std::uint32_t FramePixel(int colorNumber);

// Writes the frame as a binary PPM picture, for comparison with screenshots.
bool WriteFramePpm(const Image& frame, const std::string& path);
