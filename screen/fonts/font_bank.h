// The fonts of the text screen: the built-in code page 437 fonts (8 x 8,
// 8 x 14, 8 x 16) and TrueType fonts loaded with LoadFont.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "glyph_set.h"

class FontBank {
public:
    static constexpr int kBuiltIn = 0;

    FontBank();
    ~FontBank();

    // The built-in cell for a grid: 8 x 8 above 49 rows, 8 x 14 for 43 to 49,
    // 8 x 16 up to 42, at double width up to 40 columns.
    static CellSize BuiltInCell(int columns, int rows);

    // The widest and highest frame drawn: every graphics card takes a
    // texture of this size.
    static constexpr int kMaxFrameSide = 8192;

    // A TrueType font; gives a handle of 32 or more, or -1. Every cell is
    // as wide as the glyph W and as high as the pixel height, as the text
    // screen needs a fixed cell; the style ("MONOSPACE") changes nothing more.
    // -1 too for a file that is not a regular one or beyond
    // kMaxFontFileBytes, for a cell beyond the bounds of RenderTrueTypeFont,
    // and for a cell that would make the grid of columns x rows wider or
    // higher than kMaxFrameSide.
    // Loaded from the logic thread while the frame builder reads the fonts.
    int Load(const std::string& path, int pixelHeight, const std::string& style, int columns, int rows);
    bool IsLoaded(int handle) const;

    // The glyphs a grid of that size is drawn with in that font; an unknown
    // handle gives the built-in glyphs.
    const GlyphSet& Glyphs(int handle, int columns, int rows) const;
    CellSize Cell(int handle, int columns, int rows) const { return Glyphs(handle, columns, rows).cell; }

private:
    static constexpr int kFirstLoadedHandle = 32;

    // 8 x 8, 8 x 14, 8 x 16, then the same at double width.
    std::array<GlyphSet, 6> builtIn_;
    mutable std::mutex mutex_;
    std::map<int, GlyphSet> loaded_;   // never shrinks, so references stay valid
    int nextHandle_ = kFirstLoadedHandle;
};
