// Writes the picture the drawing code makes of the notice's screen, as the
// notice leaves it before its wait, to a binary PPM file. The end-to-end
// tests compare the real window with it pixel for pixel.
#include <cstdio>
#include <mutex>

#include "frame.h"
#include "headless.h"
#include "veda.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture.ppm>\n", argv[0]);
        return 2;
    }
    HeadlessSession session;
    if (session.Run(RunVeda) != 0) {
        std::fprintf(stderr, "the notice did not end by itself\n");
        return 1;
    }
    Layer& layer = session.layer();
    const std::lock_guard lock(layer.gridMutex);
    return WriteFramePpm(BuildFrame(layer.grid, layer.fonts, layer.screenFont), argv[1]) ? 0 : 1;
}
