/*
 * Models playback timing only: each queued buffer gets an end time on the shared millisecond
 * clock, and counts as processed once the clock reaches that end.
 */
#include "simulated_audio_device.h"

#include <algorithm>

namespace {

double BufferMs(std::span<const std::int16_t> samples)
{
    // Only whole frames count; e.g. 4,096 frames at 44,100 Hz last about 92.9 ms.
    return 1000.0 * static_cast<double>(samples.size() / kChannels) / kSampleRate;
}

}  // namespace

SimulatedAudioDevice::SimulatedAudioDevice(const std::int64_t& clockMs) : clockMs_(clockMs) {}

int SimulatedAudioDevice::ProcessedBuffers()
{
    const auto now = static_cast<double>(clockMs_);
    return static_cast<int>(std::count_if(endsMs_.begin(), endsMs_.end(), [now](double end) { return end <= now; }));
}

void SimulatedAudioDevice::TakeBackBuffer()
{
    // End times never decrease, so the front entry is the earliest finished buffer.
    if (ProcessedBuffers() > 0) {
        endsMs_.pop_front();
    }
}

// A starved device starts again with the buffer it is given.
void SimulatedAudioDevice::QueueBuffer(std::span<const std::int16_t> samples)
{
    const double start = std::max(static_cast<double>(clockMs_), lastEndMs_);
    lastEndMs_ = start + BufferMs(samples);
    endsMs_.push_back(lastEndMs_);
}
