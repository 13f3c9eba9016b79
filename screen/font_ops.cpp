// The font operations: the text screen may be drawn in a TrueType font.
#include "layer.h"
#include "screen.h"

namespace {

constexpr int kInvalidHandle = 258;

}  // namespace

int LoadFont(const Text& path, int pixelHeight, const Text& style)
{
    return TheLayer().fonts.Load(path, pixelHeight, style);
}

// The grid keeps its columns and rows; its cells take the font's size, so
// the window takes a new pixel size.
void SetScreenFont(int fontHandle, std::source_location where)
{
    Layer& layer = TheLayer();
    if (!layer.fonts.IsLoaded(fontHandle)) {
        ReportRuntimeError(kInvalidHandle, where);
        return;
    }
    {
        std::lock_guard lock(layer.gridMutex);
        layer.screenFont = fontHandle;
    }
    layer.backend.GridResized();
}
