// The time to build one frame of the trainer's screen (120 x 55 cells in
// Cousine at 16 pixels, 1200 x 880 pixels, and in the built-in 8 x 8 font),
// against the service loop's interval of 32 ms.
#include <chrono>
#include <cstdio>

#include "font_bank.h"
#include "frame.h"
#include "text_grid.h"

namespace {

constexpr int kFrames = 200;
constexpr double kServiceIntervalMs = 32;
const char* const kCousine = "/usr/share/fonts/truetype/croscore/Cousine-Regular.ttf";

void FillGrid(TextGrid& grid)
{
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.SetColor(row % 16, row % 8);
        grid.MoveCursor(row, 1);
        for (int column = 1; column < grid.Columns(); ++column) {
            grid.Print(std::string(1, static_cast<char>(32 + (row * column) % 224)), false);
        }
    }
}

void Measure(const char* name, const TextGrid& grid, const FontBank& fonts, int font)
{
    std::uint64_t checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        checksum += BuildFrame(grid, fonts, font).rgba[static_cast<std::size_t>(frame) * 997];
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
        / kFrames;
    std::printf("%-28s %7.3f ms a frame, %5.1f %% of the service interval (checksum %llu)\n", name, ms,
                100 * ms / kServiceIntervalMs, static_cast<unsigned long long>(checksum));
}

}  // namespace

int main()
{
    FontBank fonts;
    TextGrid grid(120, 55);
    FillGrid(grid);
    Measure("120 x 55, built-in 8 x 8", grid, fonts, FontBank::kBuiltIn);
    const int cousine = fonts.Load(kCousine, 16, "MONOSPACE", 120, 55);
    if (cousine < 0) {
        std::fprintf(stderr, "cannot load %s\n", kCousine);
        return 1;
    }
    Measure("120 x 55, Cousine 16 px", grid, fonts, cousine);
    return 0;
}
