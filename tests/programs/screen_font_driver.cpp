// Shows code page 437 in all colours on a 120 x 55 grid at (40, 30) in a
// TrueType font, writes the frame the drawing code makes of it to a PPM
// file, and ends after a key.
//
//   screen_font_driver <font file> <picture.ppm>
#include <mutex>
#include <string>
#include <vector>

#include "driver_main.h"
#include "frame.h"
#include "layer.h"
#include "screen.h"

namespace {

void PrintCodePage()
{
    for (int byte = 32; byte < 256; ++byte) {
        SetTextColor(byte % 16, (byte / 16) % 8);
        PrintText(CharFromCode(byte), byte % 32 == 31 ? LineEnd::Yes : LineEnd::No);
    }
}

void Run(const std::vector<std::string>& arguments)
{
    const std::string& fontFile = arguments[0];
    const std::string& pictureFile = arguments[1];
    SetTextGrid(120, 55);
    PlaceWindow(40, 30);
    SetScreenFont(LoadFont(fontFile, 16, "MONOSPACE"));
    PrintCodePage();
    SetTextColor(14, 1);
    PrintText("Kopzenit \xBB echo", LineEnd::Yes);
    {
        Layer& layer = TheLayer();
        const std::lock_guard lock(layer.gridMutex);
        WriteFramePpm(BuildFrame(layer.grid, layer.fonts, layer.screenFont), pictureFile);
    }
    WaitForKey();
    EndProgram();
}

}  // namespace

const Driver kDriver{2, {}, Run};
