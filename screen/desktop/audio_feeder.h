// Feeds the audio device from the tone queue on a thread that does nothing
// else. The device holds at most four blocks (371 ms); fed from the window's
// thread, a slow frame or a held window would let it run dry and every later
// tone would start late. This thread never waits for the grid or a frame,
// runs above the window's thread where the system allows it, and sleeps
// with the device's output suspended while all sound has played.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "tone_queue.h"

class AudioFeeder {
public:
    // How often the queue is looked at while sound waits for the device.
    static constexpr auto kFeedInterval = std::chrono::milliseconds(10);
    // While the device holds every buffer unplayed, the next look can wait
    // longer: at most the oldest buffer has played by then, and three more
    // (279 ms) still play when the freed one is refilled.
    static constexpr auto kFullDeviceInterval = std::chrono::milliseconds(40);

    AudioFeeder() = default;
    ~AudioFeeder();   // stops as Stop does
    AudioFeeder(const AudioFeeder&) = delete;
    AudioFeeder& operator=(const AudioFeeder&) = delete;

    // Starts feeding the device from the queue. Called once.
    void Start(std::unique_ptr<AudioDevice> device, ToneQueue& tones);
    // Ends the feeding for good and closes the device, so sound still
    // queued is cut off; returns when the thread has ended. Pause and
    // Resume stay harmless afterwards.
    void Stop();

    // While paused (as often as Pause was called more than Resume), nothing
    // is handed to the device; what it holds plays on. Pause returns only
    // once a hand-over under way has ended. Any thread.
    void Pause();
    void Resume();

private:
    void Run(std::stop_token stop, ToneQueue& tones);
    // Once all sound has played: the device's output stops until more sound
    // waits to be handed over. False when a stop was requested.
    bool WaitForSoundWithOutputSuspended(std::stop_token stop, ToneQueue& tones);
    // Sleeps one interval, then as long as the feeding is paused; false
    // when a stop was requested.
    bool WaitForTurn(std::unique_lock<std::mutex>& lock, std::stop_token stop, ToneQueue& tones);

    std::unique_ptr<AudioDevice> device_;
    std::mutex mutex_;               // held while handing over, and for pauses_
    std::condition_variable_any resumed_;
    int pauses_ = 0;
    std::jthread thread_;
};
