/*
 * Plays 16-bit stereo sound through OpenAL with one device, one context, one source and a pool of
 * buffers. A caller queues filled buffers with QueueBuffer, checks ProcessedBuffers and gives each
 * played buffer back with TakeBackBuffer; freeBuffers_ holds the buffers ready to fill. When the
 * source has stopped, QueueBuffer first unqueues its played buffers and counts them in
 * playedOffSource_, so that they are still reported and taken back. SuspendOutput and ResumeOutput
 * pause the device where ALC_SOFT_pause_device is offered.
 */
#include "openal_device.h"

#include <pthread.h>

#include <cstring>

namespace {

// One source at most at full scale never needs OpenAL Soft's output limiter,
// which would cost the mixer about a third of its time.
constexpr ALCint kContextAttributes[] = {ALC_FREQUENCY, kSampleRate,
                                         ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
// The full name of OpenAL Soft's wave writer; the short name of every
// output of OpenAL Soft 1.19 is "OpenAL Soft".
constexpr const char* kWaveWriterName = "Wave File Writer";
// Linux thread names, with their final zero.
constexpr std::size_t kThreadNameSize = 16;

int SourceInt(ALuint source, ALenum what)
{
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(int& exitCode)
{
    // A null name opens the default device; exitCode is set only on failure.
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        exitCode = kNoDevice;
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, kContextAttributes);
    if (context == nullptr) {
        // The device is closed again, so a failed open leaves nothing behind.
        alcCloseDevice(device);
        exitCode = kNoContext;
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context)
{
    // Made current first, because the al calls that follow act on the current context.
    alcMakeContextCurrent(context_);
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    // With no distance model the source plays at its own gain wherever it stands.
    alDistanceModel(AL_NONE);
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    freeBuffers_.assign(buffers_.begin(), buffers_.end());
    FindPauseFunctions();
}

void OpenAlDevice::FindPauseFunctions()
{
    const char* fullName = alcGetString(device_, ALC_ALL_DEVICES_SPECIFIER);
    if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device") != ALC_TRUE ||
        (fullName != nullptr && std::strcmp(fullName, kWaveWriterName) == 0)) {
        // pauseDevice_ stays null here, so SuspendOutput does nothing and suspended_ never becomes
        // true.
        return;
    }
    pauseDevice_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
    resumeDevice_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
    // The pair is kept only when both are found.
    if (pauseDevice_ == nullptr || resumeDevice_ == nullptr) {
        pauseDevice_ = nullptr;
        resumeDevice_ = nullptr;
    }
}

OpenAlDevice::~OpenAlDevice()
{
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

int OpenAlDevice::ProcessedBuffers()
{
    // For example, with 2 buffers moved off at a restart and 1 reported by the source, 3 are
    // counted; the first two TakeBackBuffer calls only lower the count, and the third unqueues.
    return SourceInt(source_, AL_BUFFERS_PROCESSED) + playedOffSource_;
}

void OpenAlDevice::TakeBackBuffer()
{
    // This buffer is already in freeBuffers_, so only the count goes down.
    if (playedOffSource_ > 0) {
        --playedOffSource_;
        return;
    }
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    freeBuffers_.push_back(buffer);
}

void OpenAlDevice::QueueBuffer(std::span<const std::int16_t> samples)
{
    const bool stopped = SourceInt(source_, AL_SOURCE_STATE) != AL_PLAYING;
    if (stopped) {
        // Playing a stopped source plays its whole queue again from the start, so the played
        // buffers are taken off first.
        UnqueuePlayedBeforeRestart();
    }
    // freeBuffers_ must not be empty here.
    const ALuint buffer = freeBuffers_.back();
    freeBuffers_.pop_back();
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), kSampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
    if (stopped) {
        // A source that was playing keeps playing the new buffer with no restart.
        alSourcePlay(source_);
    }
}

void OpenAlDevice::UnqueuePlayedBeforeRestart()
{
    for (int played = SourceInt(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        freeBuffers_.push_back(buffer);
        ++playedOffSource_;
    }
}

void OpenAlDevice::SuspendOutput()
{
    // Suspending twice does nothing.
    if (pauseDevice_ != nullptr && !suspended_) {
        pauseDevice_(device_);
        suspended_ = true;
    }
}

// The output's mixing thread, started anew by the resume, would take the
// name of the thread that resumes it.
void OpenAlDevice::ResumeOutput()
{
    if (!suspended_) {
        return;
    }
    std::array<char, kThreadNameSize> callerName{};
    // The caller's name is kept and set back once the resume has started the mixing thread.
    pthread_getname_np(pthread_self(), callerName.data(), callerName.size());
    pthread_setname_np(pthread_self(), "openal mixer");
    resumeDevice_(device_);
    pthread_setname_np(pthread_self(), callerName.data());
    suspended_ = false;
}
