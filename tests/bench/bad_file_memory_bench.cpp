// The peak memory and time that loading each bad icon or font file costs
// beyond what the process held before, each load in a fresh child process:
//
//   bad_file_memory_bench <tests/fuzz folder>
//
// Loads every kept input of regressions/image and regressions/font, and a
// few made here: a link to /dev/zero, a file past the size bound, the
// largest PNG taken and one beyond the largest area, and the progressive
// JPEG seed claiming 2048 x 2048 pixels (its coded data then far too
// short: the decoder makes up the rest).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "font_bank.h"
#include "image_bank.h"
#include "temp_folder.h"
#include "test_png.h"

namespace {

enum class Kind { Image, Font };

struct BadFile {
    Kind kind;
    std::filesystem::path path;
};

const char* KindName(Kind kind)
{
    return kind == Kind::Image ? "icon" : "font";
}

// A field of /proc/self/status in kB.
long StatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

// The peak resident size starts again from the present one.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

int Load(const BadFile& file)
{
    if (file.kind == Kind::Image) {
        ImageBank images;
        return images.Load(file.path);
    }
    FontBank fonts;
    return fonts.Load(file.path, 16, "MONOSPACE", 120, 55);
}

// In a child: the load's result, its peak over the start in MB and its time.
void MeasureInChild(const BadFile& file)
{
    std::fflush(stdout);   // else the child writes the parent's lines again
    const pid_t child = fork();
    if (child == 0) {
        const long before = StatusKilobytes("VmRSS");
        ResetPeak();
        const auto start = std::chrono::steady_clock::now();
        const int result = Load(file);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long peak = StatusKilobytes("VmHWM");
        std::printf("%-5s %-45s %6d %9.1f MB %8.3f s\n", KindName(file.kind), file.path.filename().c_str(), result,
                    (peak - before) / 1024.0, seconds);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("%-5s %-45s ended abnormally (status %d)\n", KindName(file.kind), file.path.filename().c_str(),
                    status);
    }
}

std::vector<BadFile> KeptFiles(const std::filesystem::path& fuzzFolder)
{
    std::vector<BadFile> files;
    for (const auto& [kind, folder] : {std::pair(Kind::Image, "image"), std::pair(Kind::Font, "font")}) {
        for (const auto& entry : std::filesystem::directory_iterator(fuzzFolder / "regressions" / folder)) {
            files.push_back({kind, entry.path()});
        }
    }
    std::sort(files.begin(), files.end(), [](const BadFile& a, const BadFile& b) { return a.path < b.path; });
    return files;
}

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The JPEG with its frame header claiming 2048 x 2048 pixels.
std::string ClaimingTheLargestArea(std::string jpeg)
{
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == '\xFF' && jpeg[i + 1] == '\xC2') {
            jpeg.replace(i + 5, 4, "\x08\x00\x08\x00", 4);
            break;
        }
    }
    return jpeg;
}

std::vector<BadFile> MadeFiles(const std::filesystem::path& fuzzFolder, const std::filesystem::path& folder)
{
    std::filesystem::create_symlink("/dev/zero", folder / "link-to-dev-zero");
    std::ofstream(folder / "past-the-size-bound.bmp", std::ios::binary) << std::string(kMaxImageFileBytes + 1, 'B');
    Write(folder / "png-2048x2048-largest-area-taken.png", test_png::RedPng(2048, 2048));
    Write(folder / "png-4096x4096-beyond-the-area.png", test_png::RedPng(4096, 4096));
    std::ifstream seed(fuzzFolder / "seeds" / "image" / "prog.jpg", std::ios::binary);
    Write(folder / "progressive-jpeg-claiming-2048x2048.jpg",
          ClaimingTheLargestArea({std::istreambuf_iterator<char>(seed), std::istreambuf_iterator<char>()}));
    return {{Kind::Image, folder / "link-to-dev-zero"},
            {Kind::Image, folder / "past-the-size-bound.bmp"},
            {Kind::Image, folder / "png-2048x2048-largest-area-taken.png"},
            {Kind::Image, folder / "png-4096x4096-beyond-the-area.png"},
            {Kind::Image, folder / "progressive-jpeg-claiming-2048x2048.jpg"},
            {Kind::Font, folder / "link-to-dev-zero"}};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <tests/fuzz folder>\n", argv[0]);
        return 2;
    }
    const TempFolder folder("bad-files");
    std::vector<BadFile> files = KeptFiles(argv[1]);
    const std::vector<BadFile> made = MadeFiles(argv[1], folder.path());
    files.insert(files.end(), made.begin(), made.end());
    std::printf("%-5s %-45s %6s %12s %10s\n", "kind", "file", "handle", "peak over start", "time");
    for (const BadFile& file : files) {
        MeasureInChild(file);
    }
}
