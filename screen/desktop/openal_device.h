// The default audio output through OpenAL Soft: one streaming source, 16-bit
// stereo at 44,100 Hz, four buffers of 16,384 bytes.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <vector>

#include "tone_queue.h"

class OpenAlDevice : public AudioDevice {
public:
    // The exit codes of a start without sound.
    static constexpr int kNoDevice = 111;
    static constexpr int kNoContext = 222;

    // Opens the default device; on failure gives nullptr and sets exitCode.
    static std::unique_ptr<OpenAlDevice> Open(int& exitCode);
    ~OpenAlDevice() override;   // closes the device; queued sound is cut off
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    int ProcessedBuffers() override;
    void TakeBackBuffer() override;
    // Starts the source when it has not played yet or stopped after running
    // dry.
    void QueueBuffer(std::span<const std::int16_t> samples) override;

private:
    OpenAlDevice(ALCdevice* device, ALCcontext* context);
    // A source that ran dry would replay its played buffers when started
    // again, so they come off it first; they are still reported as played
    // until taken back.
    void UnqueuePlayedBeforeRestart();

    ALCdevice* device_;
    ALCcontext* context_;
    ALuint source_ = 0;
    std::array<ALuint, ToneQueue::kDeviceBuffers> buffers_{};
    std::vector<ALuint> freeBuffers_;
    int playedOffSource_ = 0;   // off the source already, not yet taken back
};
