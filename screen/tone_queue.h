// The ordered queue of tones and rests, and the feeding of the audio device.
// It holds pieces, not samples: PCM is made only for the block handed over.
#pragma once

#include <cstdint>
#include <span>

// The device side, as the service loop sees it (OpenAL Soft, or a simulated
// device in the tests).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int ProcessedBuffers() = 0;       // played, not yet taken back
    virtual void TakeBackBuffer() = 0;        // takes back one played buffer
    // One block of 4,096 stereo frames, 16-bit, interleaved left/right.
    virtual void QueueBuffer(std::span<const std::int16_t> samples) = 0;
};

class ToneQueue {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kFramesPerBlock = 4096;
    static constexpr int kDeviceBuffers = 4;
    static constexpr double kTicksPerSecond = 18.2;

    // Appends a piece (frequency 0 is a rest) and returns how many
    // milliseconds the caller is to be held. Thread-safe.
    std::int64_t Append(double frequency, double ticks);
    // Called by the service loop about every 32 ms. Thread-safe.
    void Feed(AudioDevice& device);
    // Whole blocks counted by the holding rule: blocks waiting to be handed
    // over plus device buffers handed over and not yet taken back.
    int CountedBlocks() const;

private:
    // (members: the implementer's)
};
