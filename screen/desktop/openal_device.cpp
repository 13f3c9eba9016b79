#include "openal_device.h"

namespace {

constexpr ALCint kContextAttributes[] = {ALC_FREQUENCY, ToneQueue::kSampleRate, 0};

int SourceInt(ALuint source, ALenum what)
{
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(int& exitCode)
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        exitCode = kNoDevice;
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, kContextAttributes);
    if (context == nullptr) {
        alcCloseDevice(device);
        exitCode = kNoContext;
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context)
{
    alcMakeContextCurrent(context_);
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    alDistanceModel(AL_NONE);
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    freeBuffers_.assign(buffers_.begin(), buffers_.end());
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
    return SourceInt(source_, AL_BUFFERS_PROCESSED) + playedOffSource_;
}

void OpenAlDevice::TakeBackBuffer()
{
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
        UnqueuePlayedBeforeRestart();
    }
    const ALuint buffer = freeBuffers_.back();
    freeBuffers_.pop_back();
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), ToneQueue::kSampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
    if (stopped) {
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
