// Whether a held window thread leaves a gap in the sound. A child process
// queues "PARIS PARIS" at 25 WPM (letter gaps only, so no tone call holds
// the logic), lets it play for half a second, then holds the window thread
// for a second: it changes the grid and keeps the grid's lock, so the
// window's next frame waits for it. OpenAL Soft's wave writer records the
// sound in real time; this program then compares every tone start in the
// recording with the start the queue gives it and prints how late the
// tones came. Run under an X server:
//
//   DISPLAY=... feeder_stall_bench [hold in ms, default 1000]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "layer.h"
#include "program_start.h"
#include "screen.h"
#include "temp_folder.h"
#include "tone_queue.h"

namespace {

constexpr double kWpm = 25;
constexpr double kDotTicks = 65.7492 / kWpm / 3;
constexpr double kToneHz = 800;
constexpr double kPlayBeforeHoldSeconds = 0.5;
constexpr double kAfterSoundSeconds = 1.5;
// Zero samples that end a tone; a triangle has one at each half period.
constexpr int kMinSilence = 32;

int holdMs = 1000;

struct Piece {
    double frequency;
    double ticks;
};

// The letters of "PARIS PARIS" with their element and letter gaps.
std::vector<Piece> Pieces()
{
    std::vector<Piece> pieces;
    for (int word = 0; word < 2; ++word) {
        for (std::string_view code : {".--.", ".-", ".-.", "..", "..."}) {
            for (std::size_t i = 0; i < code.size(); ++i) {
                pieces.push_back({kToneHz, code[i] == '.' ? kDotTicks : 3 * kDotTicks});
                pieces.push_back({0, i + 1 < code.size() ? kDotTicks : 3 * kDotTicks});
            }
        }
    }
    return pieces;
}

double SoundSeconds()
{
    double ticks = 0;
    for (const Piece& piece : Pieces()) {
        ticks += piece.ticks;
    }
    return ticks / ToneQueue::kTicksPerSecond;
}

// ---- the child: the program that plays and is held -------------------------

void PlayAndHoldTheWindow()
{
    PlaceWindow(40, 30);   // the window, and with it the sound, has started
    for (const Piece& piece : Pieces()) {
        PlayTone(piece.frequency, piece.ticks);
    }
    DelaySeconds(kPlayBeforeHoldSeconds);
    PrintText("holding the window's thread", LineEnd::Yes);
    WithGrid([](TextGrid&) { std::this_thread::sleep_for(std::chrono::milliseconds(holdMs)); });
    PrintText("let go", LineEnd::Yes);
    DelaySeconds(SoundSeconds() + kAfterSoundSeconds);
    EndProgram();
}

// ---- the parent: the recording -------------------------------------------------

std::uint32_t Le(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// The left channel of a 16-bit or float stereo WAV, in -1..1.
std::optional<std::vector<float>> ReadLeftChannel(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    int tag = 0;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string name = bytes.substr(at, 4);
        const std::size_t size = std::min<std::size_t>(Le(bytes, at + 4, 4), bytes.size() - at - 8);
        const std::size_t body = at + 8;
        if (name == "fmt ") {
            tag = static_cast<int>(Le(bytes, body, 2));
            bits = static_cast<int>(Le(bytes, body + 14, 2));
            if (tag == 0xFFFE) {
                tag = static_cast<int>(Le(bytes, body + 24, 2));
            }
        }
        if (name == "data") {
            std::vector<float> left;
            const std::size_t frameBytes = 2 * static_cast<std::size_t>(bits / 8);
            for (std::size_t frame = body; frameBytes > 0 && frame + frameBytes <= body + size; frame += frameBytes) {
                if (tag == 1 && bits == 16) {
                    left.push_back(static_cast<float>(static_cast<std::int16_t>(Le(bytes, frame, 2))) / 32767.0f);
                } else if (tag == 3 && bits == 32) {
                    const std::uint32_t raw = Le(bytes, frame, 4);
                    float value = 0;
                    std::memcpy(&value, &raw, sizeof value);
                    left.push_back(value);
                } else {
                    return std::nullopt;
                }
            }
            return left;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

struct Run {
    std::int64_t start;   // the tone's first (zero) sample
    std::int64_t end;     // after its last sounding sample
};

std::vector<Run> ToneRuns(const std::vector<float>& samples)
{
    std::vector<Run> runs;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(samples.size()); ++i) {
        if (samples[static_cast<std::size_t>(i)] == 0.0f) {
            continue;
        }
        if (runs.empty() || i - runs.back().end >= kMinSilence) {
            runs.push_back({i - 1, i + 1});
        }
        runs.back().end = i + 1;
    }
    return runs;
}

std::int64_t LongestSilence(const std::vector<Run>& runs)
{
    std::int64_t longest = 0;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        longest = std::max(longest, runs[i].start - runs[i - 1].end);
    }
    return longest;
}

std::int64_t LongestQueuedRest()
{
    std::int64_t longest = 0;
    for (const Piece& piece : Pieces()) {
        if (piece.frequency == 0) {
            longest = std::max<std::int64_t>(longest, std::llround(piece.ticks * kSampleRate / ToneQueue::kTicksPerSecond));
        }
    }
    return longest;
}

// Where the queue puts each tone: from the running total of the ticks.
std::vector<std::int64_t> IdealStarts()
{
    std::vector<std::int64_t> starts;
    double ticks = 0;
    for (const Piece& piece : Pieces()) {
        if (piece.frequency > 0) {
            starts.push_back(std::llround(ticks * kSampleRate / ToneQueue::kTicksPerSecond));
        }
        ticks += piece.ticks;
    }
    return starts;
}

double FramesToMs(std::int64_t frames)
{
    return static_cast<double>(frames) * 1000.0 / kSampleRate;
}

void ReportRecording(const std::filesystem::path& wav)
{
    const std::optional<std::vector<float>> samples = ReadLeftChannel(wav);
    if (!samples) {
        std::printf("no readable recording in %s\n", wav.c_str());
        return;
    }
    const std::vector<Run> runs = ToneRuns(*samples);
    const std::vector<std::int64_t> ideal = IdealStarts();
    std::printf("tones heard: %zu of %zu\n", runs.size(), ideal.size());
    if (runs.empty()) {
        return;
    }
    std::printf("longest silence between tones: %.1f ms (longest rest queued: %.1f ms, a tone cut "
                "at its last zero crossing adds up to a period)\n",
                FramesToMs(LongestSilence(runs)), FramesToMs(LongestQueuedRest()));
    std::vector<std::int64_t> heard;
    for (const Run& run : runs) {
        heard.push_back(run.start);
    }
    std::int64_t latest = 0;
    std::size_t latestTone = 0;
    for (std::size_t i = 0; i < std::min(heard.size(), ideal.size()); ++i) {
        const std::int64_t late = heard[i] - heard[0] - ideal[i];
        if (std::abs(late) > std::abs(latest)) {
            latest = late;
            latestTone = i;
        }
    }
    std::printf("largest shift of a tone start: %lld samples (%.1f ms), at tone %zu of %zu\n",
                static_cast<long long>(latest), FramesToMs(latest), latestTone + 1, ideal.size());
    if (heard.size() == ideal.size()) {
        const std::int64_t span = heard.back() - heard.front();
        const std::int64_t idealSpan = ideal.back() - ideal.front();
        std::printf("first to last tone start: %.2f ms (queued: %.2f ms)\n", FramesToMs(span),
                    FramesToMs(idealSpan));
    }
}

int RunHeldProgram(int argc, char** argv)
{
    const pid_t child = fork();
    if (child == 0) {
        std::exit(ProgramStart(argc, argv, {.needsAudio = true}, PlayAndHoldTheWindow));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        holdMs = std::atoi(argv[1]);
    }
    TempFolder folder("feeder-stall-bench");
    const std::filesystem::path wav = folder.path() / "sound.wav";
    const std::filesystem::path config = folder.path() / "alsoft.conf";
    std::ofstream(config) << "[general]\ndrivers=wave\n\n[wave]\nfile=" << wav.string() << "\n";
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    std::printf("%.1f s of sound at %.0f WPM, the window thread held for %d ms after %.1f s\n", SoundSeconds(),
                kWpm, holdMs, kPlayBeforeHoldSeconds);
    std::fflush(stdout);
    const int exitCode = RunHeldProgram(argc, argv);
    if (exitCode != 0) {
        std::printf("the program ended with exit code %d\n", exitCode);
    }
    ReportRecording(wav);
    return 0;
}
