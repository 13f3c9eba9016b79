#include "frame.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
// The cursor is an underline two pixel rows thick, one row above the cell's
// bottom, as the text screens of PCs show it.
constexpr int kCursorThickness = 2;
constexpr int kCursorGapBelow = 1;

std::uint32_t* CellOrigin(Image& frame, CellSize cell, int row, int column)
{
    return frame.rgba.data() + static_cast<std::size_t>(row - 1) * cell.height * frame.width
        + static_cast<std::size_t>(column - 1) * cell.width;
}

void DrawCell(Image& frame, const GlyphSet& glyphs, int row, int column, const Cell& content)
{
    const CellSize cell = glyphs.cell;
    const std::uint32_t ink = FramePixel(content.foreground);
    const std::uint32_t paper = FramePixel(content.background);
    const std::uint8_t* coverage = glyphs.Glyph(content.byte);
    std::uint32_t* line = CellOrigin(frame, cell, row, column);
    for (int y = 0; y < cell.height; ++y, line += frame.width) {
        for (int x = 0; x < cell.width; ++x) {
            line[x] = coverage[y * cell.width + x] >= kInkThreshold ? ink : paper;
        }
    }
}

void DrawCursor(Image& frame, const TextGrid& grid, CellSize cell)
{
    const int row = grid.CursorRow();
    const int column = grid.CursorColumn();
    if (row < 1 || row > grid.Rows() || column < 1 || column > grid.Columns()) {
        return;
    }
    const int bottom = cell.height - kCursorGapBelow;
    const int top = std::max(0, bottom - kCursorThickness);
    const std::uint32_t ink = FramePixel(grid.Foreground());
    std::uint32_t* origin = CellOrigin(frame, cell, row, column);
    for (int y = top; y < bottom; ++y) {
        std::fill_n(origin + static_cast<std::size_t>(y) * frame.width, cell.width, ink);
    }
}

}  // namespace

std::uint32_t FramePixel(int colorNumber)
{
    const std::uint32_t rgb = ColorRgb(colorNumber);
    const std::uint32_t red = (rgb >> 16) & 0xFF;
    const std::uint32_t green = (rgb >> 8) & 0xFF;
    const std::uint32_t blue = rgb & 0xFF;
    return kOpaque | blue << 16 | green << 8 | red;
}

Image BuildFrame(const TextGrid& grid, const FontBank& fonts, int screenFont)
{
    const GlyphSet& glyphs = fonts.Glyphs(screenFont, grid.Columns(), grid.Rows());
    Image frame;
    frame.width = grid.Columns() * glyphs.cell.width;
    frame.height = grid.Rows() * glyphs.cell.height;
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height);
    for (int row = 1; row <= grid.Rows(); ++row) {
        for (int column = 1; column <= grid.Columns(); ++column) {
            DrawCell(frame, glyphs, row, column, grid.At(row, column));
        }
    }
    if (grid.CursorShown()) {
        DrawCursor(frame, grid, glyphs.cell);
    }
    return frame;
}

std::vector<RowBand> ChangedRowBands(const Image& before, const Image& after)
{
    const std::size_t rowPixels = static_cast<std::size_t>(after.width);
    const auto rowChanged = [&](int y) {
        const auto start = static_cast<std::ptrdiff_t>(y * rowPixels);
        return !std::equal(after.rgba.begin() + start, after.rgba.begin() + start + after.width,
                           before.rgba.begin() + start);
    };
    std::vector<RowBand> bands;
    for (int y = 0; y < after.height; ++y) {
        if (!rowChanged(y)) {
            continue;
        }
        if (!bands.empty() && bands.back().end == y) {
            bands.back().end = y + 1;
        } else {
            bands.push_back({y, y + 1});
        }
    }
    return bands;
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
            const char rgb[] = {static_cast<char>(pixel & 0xFF), static_cast<char>((pixel >> 8) & 0xFF),
                                static_cast<char>((pixel >> 16) & 0xFF)};
            out.write(rgb, sizeof rgb);
        }
        out.close();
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
