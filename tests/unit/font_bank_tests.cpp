/*
 * Tests FontBank, which gives the built-in bitmap font or a loaded TrueType font as glyph sets for
 * a text grid. The built-in cell size follows the grid's columns and rows, while a loaded font's
 * cell follows its pixel height and the width of its W. Glyphs returns a GlyphSet whose coverage
 * holds 256 glyphs of width times height bytes each, read here through Picture and HasInk. Load
 * gives a handle of 32 or more, or -1 for a missing, broken or oversized font, or when the frame
 * would exceed the largest size.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "font_bank.h"
#include "temp_folder.h"

namespace {

// A system font file that the TrueType tests read directly.
const std::string kCousine = "/usr/share/fonts/truetype/croscore/Cousine-Regular.ttf";
// Its W is 65535 units wide at 16 units to the em: 4096 cells' width.
const std::string kAbsurdFont = std::string(KOPZENIT_FUZZ_REGRESSIONS) + "/font/w-advance-65535-at-16-units.ttf";

// A glyph as rows of '#' (ink) and '.' (none).
std::vector<std::string> Picture(const GlyphSet& set, int byte)
{
    std::vector<std::string> rows;
    // Coverage bytes run row by row; a byte of 128 or more counts as ink, so half coverage marks a
    // pixel.
    const std::uint8_t* glyph = set.Glyph(byte);
    for (int y = 0; y < set.cell.height; ++y) {
        std::string row;
        for (int x = 0; x < set.cell.width; ++x) {
            row += glyph[y * set.cell.width + x] >= 128 ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

bool HasInk(const GlyphSet& set, int byte)
{
    // Unlike Picture, any nonzero coverage counts here.
    const std::uint8_t* glyph = set.Glyph(byte);
    for (int i = 0; i < set.cell.width * set.cell.height; ++i) {
        if (glyph[i] != 0) {
            return true;
        }
    }
    return false;
}

// A grid size and the cell that size must produce.
struct GridCell {
    int columns;
    int rows;
    CellSize cell;
};

class BuiltInCell : public testing::TestWithParam<GridCell> {};

TEST_P(BuiltInCell, FollowsTheGridSize)
{
    const GridCell& expected = GetParam();
    EXPECT_EQ(FontBank::BuiltInCell(expected.columns, expected.rows), expected.cell);
    FontBank fonts;
    EXPECT_EQ(fonts.Cell(FontBank::kBuiltIn, expected.columns, expected.rows), expected.cell);
}

// In these cases height is 16 up to 42 rows, 14 from 43 to 49 and 8 at 50 and beyond, while width
// is 8 from 41 columns and 16 at 40 or fewer; so 80 by 43 gives 8 by 14.
INSTANTIATE_TEST_SUITE_P(
    Heights, BuiltInCell,
    testing::Values(GridCell{80, 25, {8, 16}}, GridCell{80, 42, {8, 16}}, GridCell{80, 43, {8, 14}},
                    GridCell{80, 49, {8, 14}}, GridCell{120, 50, {8, 8}}, GridCell{120, 55, {8, 8}},
                    GridCell{41, 25, {8, 16}}, GridCell{40, 25, {16, 16}}, GridCell{22, 5, {16, 16}},
                    GridCell{40, 45, {16, 14}}, GridCell{40, 60, {16, 8}}));

// Every size has all 256 glyphs: only the blanks 0, 32 and 255 have no ink.
TEST(BuiltInFonts, HaveAll256Glyphs)
{
    FontBank fonts;
    for (const int rows : {25, 45, 55}) {
        const GlyphSet& set = fonts.Glyphs(FontBank::kBuiltIn, 80, rows);
        // At 8 by 16 this is 256 times 128, 32768 bytes.
        ASSERT_EQ(set.coverage.size(), 256u * set.cell.width * set.cell.height);
        for (int byte = 0; byte < 256; ++byte) {
            const bool blank = byte == 0 || byte == 32 || byte == 255;
            EXPECT_EQ(HasInk(set, byte), !blank) << "byte " << byte << " at " << set.cell.height << " rows";
        }
    }
}

// The 8-row glyph is drawn with its own gaps, not a scaled copy of the taller ones.
TEST(BuiltInFonts, Byte175IsTheRightAngleQuote)
{
    FontBank fonts;
    EXPECT_EQ(Picture(fonts.Glyphs(FontBank::kBuiltIn, 80, 25), 175),
              (std::vector<std::string>{"........", "........", "........", "........", "........", "##.##...",
                                        ".##.##..", "..##.##.", ".##.##..", "##.##...", "........", "........",
                                        "........", "........", "........", "........"}));
    EXPECT_EQ(Picture(fonts.Glyphs(FontBank::kBuiltIn, 80, 45), 175),
              (std::vector<std::string>{"........", "........", "........", "........", "........", "##.##...",
                                        ".##.##..", "..##.##.", ".##.##..", "##.##...", "........", "........",
                                        "........", "........"}));
    EXPECT_EQ(Picture(fonts.Glyphs(FontBank::kBuiltIn, 80, 55), 175),
              (std::vector<std::string>{"........", "##..##..", ".##..##.", "..##..##", ".##..##.", "##..##..",
                                        "........", "........"}));
}

// Compared against fixed pictures at 8 and 14 rows.
TEST(BuiltInFonts, CentAndYenReplaceTheNordicLetters)
{
    FontBank fonts;
    EXPECT_EQ(Picture(fonts.Glyphs(FontBank::kBuiltIn, 80, 55), 0x9B),
              (std::vector<std::string>{"...##...", "...##...", ".######.", "##......", "##......", ".######.",
                                        "...##...", "...##..."}));
    EXPECT_EQ(Picture(fonts.Glyphs(FontBank::kBuiltIn, 80, 45), 0x9D),
              (std::vector<std::string>{"........", "........", "........", ".##..##.", ".##..##.", "..####..",
                                        "...##...", ".######.", "...##...", ".######.", "...##...", "...##...",
                                        "........", "........"}));
}

TEST(BuiltInFonts, DoubleWidthDrawsEveryPixelTwice)
{
    FontBank fonts;
    const GlyphSet& single = fonts.Glyphs(FontBank::kBuiltIn, 80, 25);
    // 40 columns give 16-wide cells and 80 columns 8-wide ones at the same height, so each narrow
    // pixel must appear twice across.
    const GlyphSet& twice = fonts.Glyphs(FontBank::kBuiltIn, 40, 25);
    for (const int byte : {int{'A'}, 175, 0xDB}) {
        const std::vector<std::string> narrow = Picture(single, byte);
        const std::vector<std::string> wide = Picture(twice, byte);
        ASSERT_EQ(wide.size(), narrow.size());
        for (std::size_t y = 0; y < narrow.size(); ++y) {
            std::string doubled;
            for (const char pixel : narrow[y]) {
                doubled += std::string(2, pixel);
            }
            EXPECT_EQ(wide[y], doubled) << "byte " << byte << " row " << y;
        }
    }
}

TEST(TrueTypeFonts, CellIsAsWideAsWAndAsHighAsThePixelHeight)
{
    FontBank fonts;
    // Load takes the path, the pixel height, a style string and the grid the frame must fit.
    const int handle = fonts.Load(kCousine, 16, "MONOSPACE", 120, 55);
    ASSERT_GE(handle, 32);
    EXPECT_TRUE(fonts.IsLoaded(handle));
    // At 16 pixels the advance of 1229/2048 em is 9.6 pixels, which gives a cell 10 wide; the
    // height is the pixel height.
    const CellSize cell = fonts.Cell(handle, 120, 55);
    EXPECT_EQ(cell.height, 16);
    EXPECT_EQ(cell.width, 10);   // Cousine's advance is 1229/2048 em
    const GlyphSet& set = fonts.Glyphs(handle, 120, 55);
    EXPECT_TRUE(HasInk(set, 'W'));
    EXPECT_TRUE(HasInk(set, 175));
    EXPECT_FALSE(HasInk(set, ' '));
}

TEST(TrueTypeFonts, EveryLoadHasItsOwnHandleAndSize)
{
    FontBank fonts;
    // Each load gives a new handle, and the cell height follows that load's pixel size whatever
    // grid is passed to Cell.
    const int small = fonts.Load(kCousine, 12, "MONOSPACE", 120, 55);
    const int large = fonts.Load(kCousine, 24, "MONOSPACE", 120, 55);
    ASSERT_GE(small, 32);
    ASSERT_GE(large, 32);
    EXPECT_NE(small, large);
    EXPECT_EQ(fonts.Cell(small, 80, 25).height, 12);
    EXPECT_EQ(fonts.Cell(large, 80, 25).height, 24);
}

TEST(TrueTypeFonts, UnloadableGivesMinusOne)
{
    FontBank fonts;
    // A missing file, a file that is not a font and a pixel height of 0 all give -1.
    EXPECT_EQ(fonts.Load("/no/such/font.ttf", 16, "MONOSPACE", 120, 55), -1);
    EXPECT_EQ(fonts.Load("/etc/hostname", 16, "MONOSPACE", 120, 55), -1);
    EXPECT_EQ(fonts.Load(kCousine, 0, "MONOSPACE", 120, 55), -1);
    EXPECT_FALSE(fonts.IsLoaded(-1));
    // After only failed loads, handle 32 is not in use.
    EXPECT_FALSE(fonts.IsLoaded(32));
    EXPECT_TRUE(fonts.IsLoaded(FontBank::kBuiltIn));
}

TEST(TrueTypeFonts, CellWiderThanFourTimesItsHeightGivesMinusOne)
{
    FontBank fonts;
    // Its W is far wider than 64, four times the 16-pixel height, so the load fails and takes no
    // handle.
    EXPECT_EQ(fonts.Load(kAbsurdFont, 16, "MONOSPACE", 120, 55), -1);
    EXPECT_FALSE(fonts.IsLoaded(32));
}

// Cousine at 16 pixels has 10 x 16 cells: 819 columns and 512 rows are the
// most that stay within the largest frame.
TEST(TrueTypeFonts, FrameBeyondTheLargestTextureGivesMinusOne)
{
    FontBank fonts;
    // 819 columns of 10 pixels make 8190 and 820 make 8200; 512 rows of 16 make 8192 and 513 make
    // 8208, so the frame's limit lies between these.
    EXPECT_GE(fonts.Load(kCousine, 16, "MONOSPACE", 819, 512), 32);
    EXPECT_EQ(fonts.Load(kCousine, 16, "MONOSPACE", 820, 55), -1);
    EXPECT_EQ(fonts.Load(kCousine, 16, "MONOSPACE", 120, 513), -1);
}

// Its tables are whole, its glyphs run past the end of the file: no glyph
// loads, so none would be drawn.
TEST(TrueTypeFonts, FontCutShortGivesMinusOne)
{
    const TempFolder folder("fonts");
    const std::filesystem::path cut = folder.path() / "cut.ttf";
    std::filesystem::copy_file(kCousine, cut);
    std::filesystem::resize_file(cut, 100000);
    const std::filesystem::path tinyCut = std::string(KOPZENIT_FUZZ_REGRESSIONS) + "/font/glyphs-cut-short.ttf";
    FontBank fonts;
    // A copy cut to 100000 bytes and a small cut font from the regression folder both fail.
    EXPECT_EQ(fonts.Load(cut, 16, "MONOSPACE", 120, 55), -1);
    EXPECT_EQ(fonts.Load(tinyCut, 16, "MONOSPACE", 120, 55), -1);
    EXPECT_FALSE(fonts.IsLoaded(32));
}

TEST(TrueTypeFonts, PixelHeightBeyond256GivesMinusOne)
{
    FontBank fonts;
    // A 20 by 20 grid keeps the frame small, so only the pixel height decides: 256 loads, 257 does
    // not.
    EXPECT_GE(fonts.Load(kCousine, 256, "MONOSPACE", 20, 20), 32);
    EXPECT_EQ(fonts.Load(kCousine, 257, "MONOSPACE", 20, 20), -1);
}

TEST(TrueTypeFonts, OnlyRegularFilesAreRead)
{
    const TempFolder folder("fonts");
    const std::filesystem::path link = folder.path() / "zero.ttf";
    std::filesystem::create_symlink("/dev/zero", link);
    const std::filesystem::path pipe = folder.path() / "pipe.ttf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    FontBank fonts;
    // A device behind a link, a FIFO and a folder each give -1.
    EXPECT_EQ(fonts.Load(link, 16, "MONOSPACE", 120, 55), -1);
    EXPECT_EQ(fonts.Load(pipe, 16, "MONOSPACE", 120, 55), -1);   // neither waits for a writer nor reads
    EXPECT_EQ(fonts.Load(folder.path(), 16, "MONOSPACE", 120, 55), -1);
}

}  // namespace
