// Renders the 256 code page 437 glyphs of a TrueType font for the text
// screen.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "glyph_set.h"

// No screen font comes near these; a font beyond them is refused.
constexpr std::size_t kMaxFontFileBytes = 32 * 1024 * 1024;
constexpr int kMaxCellHeight = 256;
constexpr int kMaxCellWidthPerHeight = 4;

// Every cell is as wide as the advance of the glyph W and pixelHeight high;
// glyphs are placed on a common baseline and drawn clipped to the cell.
// Nothing when the bytes cannot be read as a font, the height is not
// positive or beyond kMaxCellHeight, the W is more than
// kMaxCellWidthPerHeight times as wide as the cell is high, or any of the
// 256 glyphs cannot be loaded and drawn.
std::optional<GlyphSet> RenderTrueTypeFont(std::string_view fontBytes, int pixelHeight);
