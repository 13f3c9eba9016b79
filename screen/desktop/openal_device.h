// The default audio output through OpenAL Soft: one streaming source, 16-bit
// stereo at 44,100 Hz, four buffers of 16,384 bytes.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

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
    // Pauses the device's mixing where OpenAL Soft can, except for its wave
    // writer: a recording must go on through the silence, and the writer
    // of OpenAL Soft 1.19 starts its file anew after a pause.
    void SuspendOutput() override;
    void ResumeOutput() override;

private:
    OpenAlDevice(ALCdevice* device, ALCcontext* context);
    // The pause functions, when the device offers them and may use them.
    void FindPauseFunctions();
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
    LPALCDEVICEPAUSESOFT pauseDevice_ = nullptr;
    LPALCDEVICERESUMESOFT resumeDevice_ = nullptr;
    bool suspended_ = false;
};
