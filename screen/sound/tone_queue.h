// The ordered queue of tones and rests, and the feeding of the audio device.
// It holds pieces, not samples: PCM is made only for the block handed over.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <stop_token>

#include "sample_format.h"

// The device side, as the feeding loop sees it (OpenAL Soft, or a simulated
// device in the tests).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int ProcessedBuffers() = 0;       // played, not yet taken back
    virtual void TakeBackBuffer() = 0;        // takes back one played buffer
    // Stereo frames, 16-bit, interleaved left/right: a whole block of 4,096,
    // or fewer for the last sound there is when the device is running dry.
    virtual void QueueBuffer(std::span<const std::int16_t> samples) = 0;
    // An output that mixes silence while nothing plays may stop meanwhile.
    // Called only once every buffer has played, and undone before the next
    // is queued; a device without such an output leaves both as they are.
    virtual void SuspendOutput() {}
    virtual void ResumeOutput() {}
};

// Pieces play back to back in call order. Their lengths in frames come from
// the running total of ticks, so no rounding error builds up however many
// there are.
//
// The device gets whole blocks, except when it is about to run dry (at
// most one buffer left to play): then what is pending goes out as a shorter
// buffer. Nothing is padded, so the sound that follows joins it without a
// gap, however long the logic was held meanwhile.
//
// Blocks waiting to be handed over are counted rounded up: a part-filled
// block is one block waiting. Device buffers count from their hand-over
// until they are taken back, which happens only to make room for the next
// block, so once four have gone out, four always count.
class ToneQueue {
public:
    static constexpr int kFramesPerBlock = 4096;
    static constexpr int kDeviceBuffers = 4;
    static constexpr double kTicksPerSecond = 18.2;

    // Appends a piece (frequency 0 is a rest; ticks up to 65,535) and returns
    // how many milliseconds the caller is to be held: nothing for a piece
    // under 265 ms, else 0.95 x the piece - 250 ms, plus 0.95 x the queue
    // counted before it - 250 ms when that is positive, each product cut
    // to whole milliseconds. Thread-safe.
    std::int64_t Append(double frequency, double ticks);
    // Called by the feeding loop about every 10 ms, less often while the
    // device is full. Thread-safe.
    void Feed(AudioDevice& device);
    // True while the device holds every buffer and has played none of them:
    // nothing can be handed over before the oldest has played. Thread-safe.
    bool DeviceIsFull(AudioDevice& device) const;
    // True when nothing waits to be handed over and the device has played
    // all it got: nothing sounds until more is appended. Thread-safe.
    bool HasPlayedEverything(AudioDevice& device) const;
    // Sleeps until sound waits to be handed over, or a stop is requested;
    // while nothing waits, Feed has nothing to do. Thread-safe.
    void WaitForPendingSound(std::stop_token stop);
    // Whole blocks counted by the holding rule: blocks waiting to be handed
    // over plus device buffers handed over and not yet taken back.
    int CountedBlocks() const;

private:
    // Kept small: a long text at high speed queues millions of pieces. A
    // float holds every whole frequency exactly.
    struct Piece {
        float frequency;
        std::uint32_t frames;
    };

    int CountedBlocksLocked() const;
    // Hands one block (or what is pending, when less) over, first taking
    // back a played buffer when all four are out; false when none is free.
    bool HandOverBlock(AudioDevice& device, int& playedBuffers);
    // Renders up to one block off the front of the queue; gives the frames.
    std::int64_t FillBlock();

    mutable std::mutex mutex_;
    std::condition_variable_any soundQueued_;
    std::deque<Piece> pieces_;
    std::int64_t frontPieceDone_ = 0;    // frames of the front piece handed over
    std::int64_t pendingFrames_ = 0;
    double totalTicks_ = 0.0;
    std::int64_t totalFrames_ = 0;
    int buffersOut_ = 0;                 // handed over, not yet taken back
    std::array<std::int16_t, kChannels * kFramesPerBlock> block_{};
};
