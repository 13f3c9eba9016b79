#include "audio_feeder.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A nice value above the ordinary 0, for a system that refuses real-time
// scheduling but lets a process raise its own threads.
constexpr int kRaisedNice = -10;

// Real-time round robin at its lowest priority, else a raised nice value;
// an unprivileged process usually gets neither, and then the thread runs at
// the ordinary priority.
void RaiseThisThreadsPriority()
{
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_RR);
    if (pthread_setschedparam(pthread_self(), SCHED_RR, &param) == 0) {
        return;
    }
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kRaisedNice);
}

}  // namespace

AudioFeeder::~AudioFeeder()
{
    Stop();
}

void AudioFeeder::Start(std::unique_ptr<AudioDevice> device, ToneQueue& tones)
{
    device_ = std::move(device);
    thread_ = std::jthread([this, &tones](std::stop_token stop) { Run(stop, tones); });
}

void AudioFeeder::Stop()
{
    thread_.request_stop();
    if (thread_.joinable()) {
        thread_.join();
    }
    device_.reset();
}

void AudioFeeder::Pause()
{
    std::lock_guard lock(mutex_);
    ++pauses_;
}

void AudioFeeder::Resume()
{
    {
        std::lock_guard lock(mutex_);
        --pauses_;
    }
    resumed_.notify_all();
}

void AudioFeeder::Run(std::stop_token stop, ToneQueue& tones)
{
    pthread_setname_np(pthread_self(), "audio feeder");
    RaiseThisThreadsPriority();
    for (;;) {
        if (tones.HasPlayedEverything(*device_) && !WaitForSoundWithOutputSuspended(stop, tones)) {
            return;
        }
        std::unique_lock lock(mutex_);
        if (!WaitForTurn(lock, stop, tones)) {
            return;
        }
        tones.Feed(*device_);
    }
}

// A device left running mixes silence all the time, the largest share of an
// idle program's work.
bool AudioFeeder::WaitForSoundWithOutputSuspended(std::stop_token stop, ToneQueue& tones)
{
    device_->SuspendOutput();
    tones.WaitForPendingSound(stop);
    if (stop.stop_requested()) {
        return false;
    }
    device_->ResumeOutput();
    return true;
}

// The first look comes an interval after the sound arrived, so the pieces
// queued with it (the rest of a character, say) go out in the same block.
bool AudioFeeder::WaitForTurn(std::unique_lock<std::mutex>& lock, std::stop_token stop, ToneQueue& tones)
{
    const auto interval = tones.DeviceIsFull(*device_) ? kFullDeviceInterval : kFeedInterval;
    resumed_.wait_for(lock, stop, interval, [] { return false; });
    resumed_.wait(lock, stop, [this] { return pauses_ == 0; });
    return !stop.stop_requested();
}
