// Queues a 1,024,000-character text's worth of Morse pieces at 60 WPM
// straight into a tone queue, as a pass at that speed does within moments,
// and reports the time it takes and the peak memory; then the time to make
// the samples of some blocks, the service loop's share of the work.
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <span>

#include "tone_queue.h"

namespace {

constexpr int kCharacters = 1'024'000;
constexpr double kDashTicks = 65.7492 / 60;
constexpr double kDotTicks = kDashTicks / 3;
constexpr int kBlocksToRender = 2'000;

// Takes every block at once, as a device that never falls behind.
class DrainingDevice : public AudioDevice {
public:
    int ProcessedBuffers() override { return queued_; }
    void TakeBackBuffer() override { --queued_; }
    void QueueBuffer(std::span<const std::int16_t> samples) override
    {
        ++queued_;
        ++blocks_;
        checksum_ += samples[samples.size() / 3];
    }
    int Blocks() const { return blocks_; }
    std::int64_t Checksum() const { return checksum_; }

private:
    int queued_ = 0;
    int blocks_ = 0;
    std::int64_t checksum_ = 0;
};

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Eight pieces a character: dot, dash, dot, dash with their rests.
std::int64_t QueueText(ToneQueue& queue)
{
    std::int64_t held = 0;
    for (int character = 0; character < kCharacters; ++character) {
        for (int element = 0; element < 4; ++element) {
            held += queue.Append(800, element % 2 == 0 ? kDotTicks : kDashTicks);
            held += queue.Append(0, element < 3 ? kDotTicks : kDashTicks);
        }
    }
    return held;
}

}  // namespace

int main()
{
    const long kilobytesBefore = PeakKilobytes();
    ToneQueue queue;
    const auto queueStart = std::chrono::steady_clock::now();
    const std::int64_t held = QueueText(queue);
    const double queueSeconds = SecondsSince(queueStart);
    const long kilobytesAfter = PeakKilobytes();

    DrainingDevice device;
    const auto renderStart = std::chrono::steady_clock::now();
    while (device.Blocks() < kBlocksToRender) {
        queue.Feed(device);
    }
    const double renderSeconds = SecondsSince(renderStart);

    const double pieces = 8.0 * kCharacters;
    const double soundHours = static_cast<double>(queue.CountedBlocks()) *
                              ToneQueue::kFramesPerBlock / kSampleRate / 3600.0;
    std::printf("queued %.0f pieces (%d characters at 60 WPM) in %.3f s, %.1f ns a piece\n",
                pieces, kCharacters, queueSeconds, queueSeconds * 1e9 / pieces);
    std::printf("holds asked for: %lld ms; sound queued: %.1f hours\n",
                static_cast<long long>(held), soundHours);
    std::printf("peak memory: %.1f MB before, %.1f MB after queueing (%.1f bytes a piece)\n",
                kilobytesBefore / 1024.0, kilobytesAfter / 1024.0,
                (kilobytesAfter - kilobytesBefore) * 1024.0 / pieces);
    std::printf("samples of %d blocks made in %.3f s: %.1f us a block of %.1f ms (checksum %lld)\n",
                kBlocksToRender, renderSeconds, renderSeconds * 1e6 / kBlocksToRender,
                1000.0 * ToneQueue::kFramesPerBlock / kSampleRate,
                static_cast<long long>(device.Checksum()));
    return 0;
}
