// The audio device of a headless run: buffers play back to back on the
// simulated clock, each for its 4,096 frames at 44,100 Hz.
#pragma once

#include <cstdint>
#include <deque>

#include "tone_queue.h"

class SimulatedAudioDevice : public AudioDevice {
public:
    explicit SimulatedAudioDevice(const std::int64_t& clockMs);

    int ProcessedBuffers() override;
    void TakeBackBuffer() override;
    void QueueBuffer(std::span<const std::int16_t> samples) override;

private:
    const std::int64_t& clockMs_;
    std::deque<double> endsMs_;       // when each queued buffer has played
    double lastEndMs_ = 0;
};
