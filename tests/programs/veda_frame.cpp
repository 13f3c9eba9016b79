// Writes the picture the drawing code makes of the notice's screen, as the
// notice leaves it before its wait, to a binary PPM file. The end-to-end
// tests compare the real window with it pixel for pixel.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "frame.h"
#include "headless.h"
#include "veda.h"

namespace {

bool WritePpm(const Image& image, const char* path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image.width << ' ' << image.height << "\n255\n";
    for (const std::uint32_t pixel : image.rgba) {
        // Memory order R, G, B, A: the low byte is red.
        const char rgb[] = {static_cast<char>(pixel & 0xFF), static_cast<char>((pixel >> 8) & 0xFF),
                            static_cast<char>((pixel >> 16) & 0xFF)};
        out.write(rgb, sizeof rgb);
    }
    return static_cast<bool>(out);
}

}  // namespace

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
    return WritePpm(BuildFrame(layer.grid, layer.fonts, layer.screenFont), argv[1]) ? 0 : 1;
}
