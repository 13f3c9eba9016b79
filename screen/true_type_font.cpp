/*
 * Renders the 256 code page 437 bytes as grey coverage cells from a FreeType face.
 * RenderTrueTypeFont sizes every cell from W's advance and the font's ascent and descent. It then
 * maps each byte to Unicode and copies the rendered glyph into that byte's slot of one flat array.
 * The handles close the face and library on every return.
 */
#include "true_type_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <memory>

#include "code_page.h"

namespace {

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryHandle = std::unique_ptr<FT_LibraryRec_, LibraryCloser>;
using FaceHandle = std::unique_ptr<FT_FaceRec_, FaceCloser>;

int RoundedPixels(FT_Pos value26Dot6)
{
    // The value is 26.6 fixed point, so adding half a pixel (32) before dropping the six fraction
    // bits rounds to the nearest pixel: 608 (9.5 px) gives 10.
    return static_cast<int>((value26Dot6 + 32) >> 6);
}

std::optional<int> AdvanceOfW(FT_Face face)
{
    if (FT_Load_Char(face, 'W', FT_LOAD_DEFAULT) != 0) {
        return std::nullopt;
    }
    const int advance = RoundedPixels(face->glyph->advance.x);
    // A failed load or a zero advance makes the whole render fail, since the cell would have no
    // width.
    return advance > 0 ? std::optional<int>(advance) : std::nullopt;
}

// The font's ascent and descent are scaled together into the cell, so the
// baseline divides the cell as it divides the font's line.
int BaselineRow(FT_Face face, int pixelHeight)
{
    const double ascender = face->size->metrics.ascender;
    // FreeType gives the descender as negative, so negating it makes both parts distances. With
    // ascender 800, descender -200 and height 20, the baseline row is 16.
    const double descender = -static_cast<double>(face->size->metrics.descender);
    if (ascender + descender <= 0) {
        return pixelHeight;
    }
    return static_cast<int>(std::lround(ascender * pixelHeight / (ascender + descender)));
}

void CopyGlyphInto(const FT_GlyphSlot slot, int baseline, GlyphSet& set, int byte)
{
    const FT_Bitmap& bitmap = slot->bitmap;
    std::uint8_t* cell = set.coverage.data() + static_cast<std::size_t>(byte) * set.cell.width * set.cell.height;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // bitmap_top is how far the glyph's top row lies above the baseline, so rows count down
        // from there. Pixels outside the cell are dropped.
        const int y = baseline - slot->bitmap_top + static_cast<int>(row);
        if (y < 0 || y >= set.cell.height) {
            continue;
        }
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int x = slot->bitmap_left + static_cast<int>(column);
            if (x < 0 || x >= set.cell.width) {
                continue;
            }
            cell[y * set.cell.width + x] = bitmap.buffer[row * bitmap.pitch + column];
        }
    }
}

}  // namespace

std::optional<GlyphSet> RenderTrueTypeFont(const std::string& path, int pixelHeight)
{
    if (pixelHeight <= 0) {
        return std::nullopt;
    }
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        return std::nullopt;
    }
    LibraryHandle library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &rawFace) != 0) {
        return std::nullopt;
    }
    // Declared after the library so it is destroyed first, as a face must be closed before its
    // library.
    FaceHandle face(rawFace);
    if (FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelHeight)) != 0) {
        return std::nullopt;
    }
    const std::optional<int> width = AdvanceOfW(face.get());
    if (!width) {
        return std::nullopt;
    }
    GlyphSet set;
    set.cell = CellSize{*width, pixelHeight};
    set.coverage.assign(static_cast<std::size_t>(256) * set.cell.width * set.cell.height, 0);
    const int baseline = BaselineRow(face.get(), pixelHeight);
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t character = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
        // Bytes whose glyph fails to load or is not 8-bit grey keep their zeroed cell.
        if (FT_Load_Char(face.get(), character, FT_LOAD_RENDER) == 0
            && face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            CopyGlyphInto(face->glyph, baseline, set, byte);
        }
    }
    return set;
}
