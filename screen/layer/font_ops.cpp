// The font operations: the text screen may be drawn in a TrueType font.
#include <utility>

#include "layer.h"
#include "screen.h"

// The font must fit the grid as it is now.
int LoadFont(const Text& path, int pixelHeight, const Text& style)
{
    const auto [columns, rows] = WithGrid([](const TextGrid& grid) { return std::pair(grid.Columns(), grid.Rows()); });
    return TheLayer().fonts.Load(path, pixelHeight, style, columns, rows);
}

// The grid keeps its columns and rows; its cells take the font's size, so
// the window takes a new pixel size.
void SetScreenFont(int fontHandle, std::source_location where)
{
    Layer& layer = TheLayer();
    if (!layer.fonts.IsLoaded(fontHandle)) {
        ReportRuntimeError(run_time_error::kInvalidHandle, where);
        return;
    }
    {
        std::lock_guard lock(layer.gridMutex);
        layer.screenFont = fontHandle;
    }
    layer.backend.GridResized();
}
