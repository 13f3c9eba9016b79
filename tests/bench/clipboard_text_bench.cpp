// The time to turn a 5 MB clipboard text into the programs' code page 1250
// with CR LF line ends, for texts of every kind of character, against the
// goal of 100 ms. The first text's first run also makes the tables of the
// two planes it meets.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "clipboard_text.h"

namespace {

constexpr std::size_t kTextBytes = 5'000'000;
constexpr double kGoalMs = 100;
constexpr int kRuns = 10;

std::string Repeated(std::string_view piece)
{
    std::string text;
    text.reserve(kTextBytes + piece.size());
    while (text.size() < kTextBytes) {
        text += piece;
    }
    return text;
}

// The best of a few runs, as other programs share the machine.
void Measure(const char* name, const std::string& text)
{
    double bestMs = 0;
    std::size_t converted = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        converted = ClipboardTextFromDesktop(text).size();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        bestMs = run == 0 ? ms : std::min(bestMs, ms);
    }
    std::printf("%-40s %8.1f ms, %5.1f %% of the goal (%zu bytes in, %zu out)\n", name, bestMs,
                100 * bestMs / kGoalMs, text.size(), converted);
}

}  // namespace

int main()
{
    Measure("Hungarian and an emoji", Repeated("\u0150r\u00FCl \U0001F600\n"));
    Measure("ASCII with LF line ends", Repeated("CQ CQ DE QX7RV K\n"));
    Measure("Hungarian letters, CR LF", Repeated("\u00C1rv\u00EDzt\u0171r\u0151 t\u00FCk\u00F6rf\u00FAr\u00F3g\u00E9p\r\n"));
    Measure("only line ends (LF)", Repeated("\n"));
    Measure("only lone CR", Repeated("\r"));
    Measure("bytes 0xFF (broken UTF-8)", Repeated("\xFF"));
    Measure("stray continuation bytes", Repeated("\x80"));
    Measure("CJK (no form in the code page)", Repeated("\u4E2D"));
    Measure("plain forms (n with tilde, 1/2)", Repeated("\u00F1\u00BD"));
    Measure("emoji", Repeated("\U0001F600"));
    return 0;
}
