// The time the window's thread spends on the trainer's screen (120 x 55
// cells in Cousine at 16 pixels, 1200 x 880 pixels, and in the built-in
// 8 x 8 font): drawing a whole frame afresh, as for a new size or font, and
// bringing the kept frame up to one typed letter (taking the grid's changes
// and drawing the one cell row they touch), as for a key; against the
// 16 ms between two frames.
#include <chrono>
#include <cstdio>
#include <string>

#include "font_bank.h"
#include "frame.h"
#include "text_grid.h"

namespace {

constexpr int kFrames = 200;
constexpr double kFrameIntervalMs = 16;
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

template <class Work>
void Time(const char* name, Work&& work)
{
    std::uint64_t checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        checksum += work(frame);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
        / kFrames;
    std::printf("%-44s %7.3f ms, %5.1f %% of a frame interval (checksum %llu)\n", name, ms,
                100 * ms / kFrameIntervalMs, static_cast<unsigned long long>(checksum));
}

void Measure(const std::string& name, TextGrid& grid, const FontBank& fonts, int font)
{
    Time((name + ", whole frame").c_str(),
         [&](int frame) { return BuildFrame(grid, fonts, font).rgba[static_cast<std::size_t>(frame) * 997]; });
    ScreenFrame kept;
    kept.TakeChanges(grid, fonts, font);
    Time((name + ", one letter").c_str(), [&](int frame) {
        grid.MoveCursor(20, 1 + frame % 100);
        grid.Print(std::string(1, static_cast<char>('A' + frame % 26)), false);
        std::uint64_t sum = 0;
        for (const int row : kept.TakeChanges(grid, fonts, font)) {
            sum += kept.DrawRow(row).rgba[static_cast<std::size_t>(frame) * 97];
        }
        return sum;
    });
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
