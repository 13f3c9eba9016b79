/*
 * Tests that turn a TextGrid into pixels. FramePixel maps a colour number to a packed RGBA value,
 * BuildFrame draws each cell's glyph in its ink and paper colours at the FontBank's cell size, and
 * WriteFramePpm saves a frame as binary PPM. The FrameOfGrid fixture owns a grid and a font bank.
 * Its tests change the grid first and only then build a frame. They check the pixels against the
 * glyph bitmaps the same bank hands out, so the expectations follow the font and not fixed pixel
 * patterns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "font_bank.h"
#include "frame.h"
#include "text_grid.h"

namespace {

// Red sits in the low byte and alpha in the high byte, so 0xFF0000AA is red 0xAA with no green or
// blue, fully opaque.
constexpr std::uint32_t kRed = 0xFF0000AAu;        // colour 4
constexpr std::uint32_t kLightGrey = 0xFFAAAAAAu;  // colour 7
constexpr std::uint32_t kBlue = 0xFFAA0000u;       // colour 1
constexpr std::uint32_t kBrightWhite = 0xFFFFFFFFu;

class FrameOfGrid : public testing::Test {
protected:
    // Frames are stored row by row, width pixels to a row, so pixel (x, y) is at y * width + x;
    // the product is taken in size_t.
    std::uint32_t Pixel(const Image& frame, int x, int y) const
    {
        return frame.rgba[static_cast<std::size_t>(y) * frame.width + x];
    }

    // Checks the cell at (row, column) pixel by pixel against the glyph.
    void ExpectCell(const Image& frame, int row, int column, int byte, std::uint32_t ink, std::uint32_t paper)
    {
        // Asks for the built-in font at the grid's current size, so the cell matches the one
        // BuildFrame used: 8 x 16 for 80 x 25, and 16 x 16 for the 22 x 5 grid below.
        const GlyphSet& glyphs = fonts_.Glyphs(FontBank::kBuiltIn, grid_.Columns(), grid_.Rows());
        const CellSize cell = glyphs.cell;
        const std::uint8_t* glyph = glyphs.Glyph(byte);
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                // Glyph bytes are coverage values laid out row by row; a byte at or above
                // kInkThreshold is drawn in ink, anything below in paper.
                const std::uint32_t expected = glyph[y * cell.width + x] >= kInkThreshold ? ink : paper;
                // Rows and columns count from 1, so cell (2, 3) with 8 x 16 cells starts at pixel
                // x 16, y 16.
                ASSERT_EQ(Pixel(frame, (column - 1) * cell.width + x, (row - 1) * cell.height + y), expected)
                    << "cell " << row << "," << column << " pixel " << x << "," << y;
            }
        }
    }

    TextGrid grid_;
    FontBank fonts_;
};

TEST(FramePixel, IsTheColourInMemoryOrderRgba)
{
    EXPECT_EQ(FramePixel(4), kRed);
    EXPECT_EQ(FramePixel(7), kLightGrey);
    EXPECT_EQ(FramePixel(1), kBlue);
    EXPECT_EQ(FramePixel(15), kBrightWhite);
    // By the same byte order, colour 6 is red 0xAA, green 0x55 and no blue.
    EXPECT_EQ(FramePixel(6), 0xFF0055AAu);
}

TEST_F(FrameOfGrid, CellsShowTheirGlyphsInTheirColours)
{
    // Clear fills the grid with spaces in these colours, which is why the untouched bottom-right
    // cell is expected red on grey.
    grid_.SetColor(4, 7);
    grid_.Clear();
    grid_.MoveCursor(2, 1);
    // False leaves the cursor right after the text, so Z lands at column 3; 0xAF checks that a
    // byte above 127 is drawn from the same glyph table.
    grid_.Print("A\xAF", false);
    grid_.SetColor(15, 1);
    grid_.Print("Z", false);
    const Image frame = BuildFrame(grid_, fonts_, FontBank::kBuiltIn);
    // 80 columns of 8 pixels and 25 rows of 16 pixels give 640 x 400.
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 400);
    ExpectCell(frame, 2, 1, 'A', kRed, kLightGrey);
    ExpectCell(frame, 2, 2, 0xAF, kRed, kLightGrey);
    ExpectCell(frame, 2, 3, 'Z', kBrightWhite, kBlue);
    ExpectCell(frame, 25, 80, ' ', kRed, kLightGrey);
}

TEST_F(FrameOfGrid, FortyColumnsDrawDoubleWidth)
{
    // At this size the cells are 16 pixels wide, twice the font's 8, as the 352 x 80 frame shows:
    // 22 x 16 by 5 x 16.
    grid_.Resize(22, 5);
    grid_.SetColor(4, 7);
    grid_.Clear();
    grid_.Print("VEDA", false);
    const Image frame = BuildFrame(grid_, fonts_, FontBank::kBuiltIn);
    ASSERT_EQ(frame.width, 352);
    ASSERT_EQ(frame.height, 80);
    ExpectCell(frame, 1, 1, 'V', kRed, kLightGrey);
    ExpectCell(frame, 1, 4, 'A', kRed, kLightGrey);
    // The left half of V's first row is two pixels per font pixel.
    EXPECT_EQ(Pixel(frame, 0, 2), Pixel(frame, 1, 2));
}

TEST_F(FrameOfGrid, LineEditorCursorIsAnUnderlineInTheTextColour)
{
    grid_.SetColor(14, 1);
    grid_.Clear();
    grid_.MoveCursor(3, 5);
    // The same grid is drawn without and then with the cursor, so any pixel that differs belongs
    // to the cursor alone.
    const Image hidden = BuildFrame(grid_, fonts_, FontBank::kBuiltIn);
    grid_.ShowCursor(true);
    const Image shown = BuildFrame(grid_, fonts_, FontBank::kBuiltIn);
    int changed = 0;
    for (std::size_t i = 0; i < shown.rgba.size(); ++i) {
        if (shown.rgba[i] != hidden.rgba[i]) {
            ++changed;
            const int x = static_cast<int>(i % shown.width);
            const int y = static_cast<int>(i / shown.width);
            // The cursor at row 3, column 5 lies in the cell at x index 4 and y index 2, counted
            // from 0, and covers only pixel rows 13 and 14 of it, in text colour 14.
            EXPECT_EQ(x / 8, 4);
            EXPECT_EQ(y / 16, 2);
            EXPECT_TRUE(y % 16 == 13 || y % 16 == 14) << "row " << y % 16;
            EXPECT_EQ(shown.rgba[i], FramePixel(14));
        }
    }
    // Two pixel rows across one 8-pixel-wide cell make 16 changed pixels.
    EXPECT_EQ(changed, 2 * 8);
}

TEST_F(FrameOfGrid, TrueTypeFontSetsTheCellSize)
{
    // Load is given the font file, the size 16 and the grid size it will serve; the test treats a
    // handle under 32 as no font loaded.
    const int font = fonts_.Load("/usr/share/fonts/truetype/croscore/Cousine-Regular.ttf", 16, "MONOSPACE", 120, 55);
    ASSERT_GE(font, 32);
    grid_.Resize(120, 55);
    grid_.SetColor(15, 0);
    grid_.Print("W", false);
    const Image frame = BuildFrame(grid_, fonts_, font);
    const CellSize cell = fonts_.Cell(font, 120, 55);
    EXPECT_EQ(frame.width, 120 * cell.width);
    // The width follows the font's measured cell, while each row stays 16 pixels high, the size
    // asked for in Load.
    EXPECT_EQ(frame.height, 55 * 16);
    int ink = 0;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const std::uint32_t pixel = Pixel(frame, x, y);
            // The W cell holds only pure ink or paper colour 0, with no blended shades, and more
            // than 10 of its pixels are ink.
            EXPECT_TRUE(pixel == kBrightWhite || pixel == FramePixel(0));
            ink += pixel == kBrightWhite ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 10);
}

TEST(WriteFramePpm, WritesTheRgbOfEveryPixel)
{
    Image frame;
    frame.width = 2;
    frame.height = 1;
    // Colours 4 and 11 come out in the file as AA 00 00 and 55 FF FF: red, green and blue for each
    // pixel, with alpha dropped.
    frame.rgba = {FramePixel(4), FramePixel(11)};
    const std::string path = testing::TempDir() + "frame_test.ppm";
    ASSERT_TRUE(WriteFramePpm(frame, path));
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The header P6, the size 2 1 and the maximum 255 take 11 bytes, then come 3 bytes a pixel, 17
    // in all; the length is passed because the data holds zero bytes.
    EXPECT_EQ(bytes, std::string("P6\n2 1\n255\n\xAA\x00\x00\x55\xFF\xFF", 17));
    // After a successful write, no file with .part added to the name may be left.
    EXPECT_FALSE(std::ifstream(path + ".part").is_open());
    std::remove(path.c_str());
}

TEST(WriteFramePpm, AnUnwritableFolderIsAFailureAndLeavesNothing)
{
    Image frame;
    frame.width = 1;
    frame.height = 1;
    frame.rgba = {FramePixel(4)};
    const std::string path = testing::TempDir() + "no_such_folder/frame_test.ppm";
    // A missing folder is not created; the write reports failure and no file appears at the path.
    EXPECT_FALSE(WriteFramePpm(frame, path));
    EXPECT_FALSE(std::ifstream(path).is_open());
}

}  // namespace
