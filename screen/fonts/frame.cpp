/*
 * Turns the text grid into pixels. ScreenFrame keeps a copy of the cells and cursor it last drew;
 * TakeChanges refreshes that copy from the grid and lists changed rows, then DrawRow and
 * DrawRowsInto paint from the copy alone, one cell row into row_ at a time. BuildFrame uses a
 * fresh ScreenFrame, so every row is drawn.
 */
#include "frame.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <span>

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
// The cursor is an underline two pixel rows thick, one row above the cell's
// bottom, as the text screens of PCs show it.
constexpr int kCursorThickness = 2;
constexpr int kCursorGapBelow = 1;

// Draws into a picture of one cell row.
void DrawCell(Image& row, const GlyphSet& glyphs, int column, const Cell& content)
{
    const CellSize cell = glyphs.cell;
    const std::uint32_t ink = FramePixel(content.foreground);
    const std::uint32_t paper = FramePixel(content.background);
    const std::uint8_t* coverage = glyphs.Glyph(content.byte);
    // Columns count from 1, so a cell's first pixel lies (column - 1) cell widths in; each glyph
    // line steps one whole row picture width.
    std::uint32_t* line = row.rgba.data() + static_cast<std::size_t>(column - 1) * cell.width;
    for (int y = 0; y < cell.height; ++y, line += row.width) {
        for (int x = 0; x < cell.width; ++x) {
            // Coverage 128 or more is ink, 127 is paper: no blending.
            line[x] = coverage[y * cell.width + x] >= kInkThreshold ? ink : paper;
        }
    }
}

void DrawCursor(Image& row, CellSize cell, int column, int ink)
{
    // For a 16-pixel cell, bottom is 15 and top 13, so pixel rows 13 and 14 are filled; a 2-pixel
    // cell fills only row 0.
    const int bottom = cell.height - kCursorGapBelow;
    const int top = std::max(0, bottom - kCursorThickness);
    std::uint32_t* origin = row.rgba.data() + static_cast<std::size_t>(column - 1) * cell.width;
    for (int y = top; y < bottom; ++y) {
        std::fill_n(origin + static_cast<std::size_t>(y) * row.width, cell.width, FramePixel(ink));
    }
}

void MarkRow(std::vector<bool>& rows, int row)
{
    // Row 0 is the mark of no cursor and marks nothing.
    if (row >= 1) {
        rows[static_cast<std::size_t>(row - 1)] = true;
    }
}

}  // namespace

std::uint32_t FramePixel(int colorNumber)
{
    const std::uint32_t rgb = ColorRgb(colorNumber);
    const std::uint32_t red = (rgb >> 16) & 0xFF;
    const std::uint32_t green = (rgb >> 8) & 0xFF;
    const std::uint32_t blue = rgb & 0xFF;
    // Red moves to the low byte: 0x102030 becomes 0xFF302010.
    return kOpaque | blue << 16 | green << 8 | red;
}

std::vector<int> ScreenFrame::TakeChanges(const TextGrid& grid, const FontBank& fonts, int screenFont)
{
    // TakeNewShape runs first, since it resizes the kept cells and clears the cursor that the
    // steps below compare against.
    const bool newShape = TakeNewShape(grid, fonts.Glyphs(screenFont, grid.Columns(), grid.Rows()));
    std::vector<bool> changed = TakeChangedRows(grid, newShape);
    // A cursor outside the grid is treated as not drawn, so DrawCursor never writes past the row
    // picture.
    const bool cursorInGrid = grid.CursorRow() >= 1 && grid.CursorRow() <= rows_ && grid.CursorColumn() >= 1
        && grid.CursorColumn() <= columns_;
    const CursorMark cursor = grid.CursorShown() && cursorInGrid
        ? CursorMark{grid.CursorRow(), grid.CursorColumn(), grid.Foreground()}
        : CursorMark{};
    // Both the old and new rows are redrawn, erasing the old underline; a change of ink alone
    // redraws its row too.
    if (cursor != cursor_) {
        MarkRow(changed, cursor_.row);
        MarkRow(changed, cursor.row);
        cursor_ = cursor;
    }
    std::vector<int> rows;
    for (int row = 1; row <= rows_; ++row) {
        if (changed[static_cast<std::size_t>(row - 1)]) {
            rows.push_back(row);
        }
    }
    return rows;
}

bool ScreenFrame::TakeNewShape(const TextGrid& grid, const GlyphSet& glyphs)
{
    // Compared by address: another font, or another built-in set chosen for the grid size, is
    // another glyph set.
    if (&glyphs == glyphs_ && grid.Columns() == columns_ && grid.Rows() == rows_) {
        return false;
    }
    glyphs_ = &glyphs;
    columns_ = grid.Columns();
    rows_ = grid.Rows();
    row_.width = columns_ * glyphs.cell.width;
    row_.height = glyphs.cell.height;
    row_.rgba.assign(static_cast<std::size_t>(row_.width) * row_.height, 0);
    cells_.assign(static_cast<std::size_t>(columns_) * rows_, Cell{});
    cursor_ = CursorMark{};
    return true;
}

// The rows whose cells differ from the ones shown, which then take the
// grid's cells; every row when asked.
std::vector<bool> ScreenFrame::TakeChangedRows(const TextGrid& grid, bool everyRow)
{
    std::vector<bool> changed(static_cast<std::size_t>(rows_), everyRow);
    for (int row = 1; row <= rows_; ++row) {
        const std::span<const Cell> cells = grid.Row(row);
        const auto shown = cells_.begin() + static_cast<std::ptrdiff_t>(row - 1) * columns_;
        // A row differing from the kept copy is copied in and marked, so the next call compares
        // against what was drawn.
        if (!std::equal(cells.begin(), cells.end(), shown)) {
            std::copy(cells.begin(), cells.end(), shown);
            changed[static_cast<std::size_t>(row - 1)] = true;
        }
    }
    return changed;
}

const Image& ScreenFrame::DrawRow(int row)
{
    const auto cells = cells_.begin() + static_cast<std::ptrdiff_t>(row - 1) * columns_;
    for (int column = 1; column <= columns_; ++column) {
        DrawCell(row_, *glyphs_, column, cells[column - 1]);
    }
    // The cursor is drawn after the cells so that it lies over the glyph.
    if (cursor_.row == row) {
        DrawCursor(row_, glyphs_->cell, cursor_.column, cursor_.ink);
    }
    return row_;
}

void ScreenFrame::DrawRowsInto(Image& picture, const std::vector<int>& rows)
{
    for (const int row : rows) {
        const Image& pixels = DrawRow(row);
        // The picture must have Width() pixels per line, as the row is copied whole at its Top.
        std::copy(pixels.rgba.begin(), pixels.rgba.end(),
                  picture.rgba.begin() + static_cast<std::ptrdiff_t>(Top(row)) * picture.width);
    }
}

Image BuildFrame(const TextGrid& grid, const FontBank& fonts, int screenFont)
{
    ScreenFrame frame;
    const std::vector<int> rows = frame.TakeChanges(grid, fonts, screenFont);
    Image picture;
    picture.width = frame.Width();
    picture.height = frame.Height();
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height);
    frame.DrawRowsInto(picture, rows);
    return picture;
}

bool WriteFramePpm(const Image& frame, const std::string& path)
{
    // Written beside and renamed at the end, so that a program waiting for
    // the picture never reads half of it.
    const std::string partPath = path + ".part";
    {
        std::ofstream out(partPath, std::ios::binary);
        out << "P6\n" << frame.width << ' ' << frame.height << "\n255\n";
        for (const std::uint32_t pixel : frame.rgba) {
            // Bytes go out red, green, blue, the P6 order, taken from the low byte up.
            const char rgb[] = {static_cast<char>(pixel & 0xFF), static_cast<char>((pixel >> 8) & 0xFF),
                                static_cast<char>((pixel >> 16) & 0xFF)};
            out.write(rgb, sizeof rgb);
        }
        out.close();
        // Checked after close, so a failed final flush also counts.
        if (!out) {
            std::remove(partPath.c_str());
            return false;
        }
    }
    if (std::rename(partPath.c_str(), path.c_str()) != 0) {
        std::remove(partPath.c_str());
        return false;
    }
    return true;
}
