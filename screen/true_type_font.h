// Renders the 256 code page 437 glyphs of a TrueType font for the text
// screen.
#pragma once

#include <optional>
#include <string>

#include "font_bank.h"

// Every cell is as wide as the advance of the glyph W and pixelHeight high;
// glyphs are placed on a common baseline and clipped to the cell. Nothing
// when the file cannot be read as a font or the height is not positive.
std::optional<GlyphSet> RenderTrueTypeFont(const std::string& path, int pixelHeight);
