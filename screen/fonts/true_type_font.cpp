#include "true_type_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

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
    return static_cast<int>((value26Dot6 + 32) >> 6);
}

// FreeType drops a table that runs past the end of the file, and a
// TrueType font without its glyph table still loads: every glyph then
// comes out empty. So a font cut short inside its glyphs is refused here.
bool HasTable(FT_Face face, FT_ULong tag)
{
    FT_ULong length = 0;   // 0 asks only for the length: nothing is read
    return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) == 0;
}

bool HasItsGlyphTable(FT_Face face)
{
    return !HasTable(face, TTAG_loca) || HasTable(face, TTAG_glyf);
}

std::optional<int> AdvanceOfW(FT_Face face)
{
    if (FT_Load_Char(face, 'W', FT_LOAD_DEFAULT) != 0) {
        return std::nullopt;
    }
    const int advance = RoundedPixels(face->glyph->advance.x);
    return advance > 0 ? std::optional<int>(advance) : std::nullopt;
}

// The font's ascent and descent are scaled together into the cell, so the
// baseline divides the cell as it divides the font's line.
int BaselineRow(FT_Face face, int pixelHeight)
{
    const double ascender = face->size->metrics.ascender;
    const double descender = -static_cast<double>(face->size->metrics.descender);
    if (ascender + descender <= 0) {
        return pixelHeight;
    }
    return static_cast<int>(std::lround(ascender * pixelHeight / (ascender + descender)));
}

// Draws the glyph's outline straight into its cell, so that however large
// the outline claims to be, nothing beyond the cell is ever drawn or
// allocated; false when it cannot be drawn.
bool DrawGlyphInto(FT_Library library, FT_GlyphSlot slot, int baseline, GlyphSet& set, int byte)
{
    FT_Bitmap cell{};
    cell.rows = static_cast<unsigned>(set.cell.height);
    cell.width = static_cast<unsigned>(set.cell.width);
    cell.pitch = set.cell.width;
    cell.buffer = set.coverage.data() + static_cast<std::size_t>(byte) * set.cell.width * set.cell.height;
    cell.pixel_mode = FT_PIXEL_MODE_GRAY;
    cell.num_grays = 256;
    // The cell's bottom edge lies (height - baseline) pixels below the
    // baseline; a 26.6 fixed-point shift puts it at the bitmap's origin.
    FT_Outline_Translate(&slot->outline, 0, static_cast<FT_Pos>(set.cell.height - baseline) * 64);
    return FT_Outline_Get_Bitmap(library, &slot->outline, &cell) == 0;
}

// A character the font lacks shows the font's own missing-glyph sign, which
// renders as well; a glyph that cannot be loaded or drawn (a table cut
// short) shows the font is damaged.
bool DrawEveryGlyph(FT_Library library, FT_Face face, int baseline, GlyphSet& set)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t character = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
        if (FT_Load_Char(face, character, FT_LOAD_NO_BITMAP) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE
            || !DrawGlyphInto(library, face->glyph, baseline, set, byte)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<GlyphSet> RenderTrueTypeFont(std::string_view fontBytes, int pixelHeight)
{
    if (pixelHeight <= 0 || pixelHeight > kMaxCellHeight) {
        return std::nullopt;
    }
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        return std::nullopt;
    }
    LibraryHandle library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte*>(fontBytes.data()),
                           static_cast<FT_Long>(fontBytes.size()), 0, &rawFace)
        != 0) {
        return std::nullopt;
    }
    FaceHandle face(rawFace);
    if (!HasItsGlyphTable(face.get()) || FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelHeight)) != 0) {
        return std::nullopt;
    }
    const std::optional<int> width = AdvanceOfW(face.get());
    if (!width || *width > kMaxCellWidthPerHeight * pixelHeight) {
        return std::nullopt;
    }
    GlyphSet set;
    set.cell = CellSize{*width, pixelHeight};
    set.coverage.assign(static_cast<std::size_t>(256) * set.cell.width * set.cell.height, 0);
    if (!DrawEveryGlyph(library.get(), face.get(), BaselineRow(face.get(), pixelHeight), set)) {
        return std::nullopt;
    }
    return set;
}
