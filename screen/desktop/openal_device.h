// The default audio output through OpenAL Soft: one streaming source, 16-bit
// stereo at 44,100 Hz, four buffers of 16,384 bytes.
#pragma once

#include <memory>

#include "tone_queue.h"

class OpenAlDevice : public AudioDevice {
public:
    // The exit codes of a start without sound.
    static constexpr int kNoDevice = 111;
    static constexpr int kNoContext = 222;

    // Opens the default device; on failure gives nullptr and sets exitCode.
    static std::unique_ptr<OpenAlDevice> Open(int& exitCode);
    ~OpenAlDevice() override;   // closes the device; queued sound is cut off

    int ProcessedBuffers() override;
    void TakeBackBuffer() override;
    void QueueBuffer(std::span<const std::int16_t> samples) override;

private:
    OpenAlDevice() = default;
    // (members: the implementer's)
};
