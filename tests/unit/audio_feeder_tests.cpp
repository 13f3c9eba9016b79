#include "audio_feeder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <stop_token>
#include <thread>

#include "tone_queue.h"

namespace {

using namespace std::chrono_literals;

// Long enough for many feeding intervals, even on a busy machine.
constexpr auto kQuietSpell = 200ms;
constexpr auto kPatience = 10s;

// What the test sees of the device, also after the feeder closed it.
struct DeviceRecord {
    std::atomic<std::int64_t> frames{0};
    std::atomic<bool> closed{false};
    std::atomic<bool> holding{false};     // set by the test: nothing plays meanwhile
    std::atomic<bool> suspended{false};
    std::atomic<int> suspensions{0};
    std::atomic<int> queuedWhileSuspended{0};
};

// A device that plays every buffer the moment it gets it, unless the test
// holds it.
class InstantDevice : public AudioDevice {
public:
    explicit InstantDevice(std::shared_ptr<DeviceRecord> record) : record_(std::move(record)) {}
    ~InstantDevice() override { record_->closed = true; }

    int ProcessedBuffers() override { return record_->holding ? 0 : queued_; }
    void TakeBackBuffer() override { --queued_; }
    void QueueBuffer(std::span<const std::int16_t> samples) override
    {
        record_->queuedWhileSuspended += record_->suspended ? 1 : 0;
        ++queued_;
        record_->frames += static_cast<std::int64_t>(samples.size() / 2);
    }
    void SuspendOutput() override
    {
        record_->suspended = true;
        ++record_->suspensions;
    }
    void ResumeOutput() override { record_->suspended = false; }

private:
    std::shared_ptr<DeviceRecord> record_;
    int queued_ = 0;
};

// A device that never plays what it gets, and counts how often it is asked.
class StuckDevice : public AudioDevice {
public:
    explicit StuckDevice(std::atomic<int>& looks) : looks_(looks) {}
    int ProcessedBuffers() override
    {
        ++looks_;
        return 0;
    }
    void TakeBackBuffer() override {}
    void QueueBuffer(std::span<const std::int16_t>) override {}

private:
    std::atomic<int>& looks_;
};

template <class Condition>
bool WaitUntil(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class AudioFeederTest : public ::testing::Test {
protected:
    AudioFeederTest() : record_(std::make_shared<DeviceRecord>()) {}

    void StartFeeder() { feeder_.Start(std::make_unique<InstantDevice>(record_), tones_); }

    // Queues a second of sound; gives its frames.
    std::int64_t QueueASecond()
    {
        tones_.Append(800, ToneQueue::kTicksPerSecond / 2);
        tones_.Append(0, ToneQueue::kTicksPerSecond / 2);
        return kSampleRate;
    }

    bool AllArrives(std::int64_t frames)
    {
        return WaitUntil([&] { return record_->frames == frames; });
    }

    std::shared_ptr<DeviceRecord> record_;
    ToneQueue tones_;
    AudioFeeder feeder_;
};

TEST_F(AudioFeederTest, HandsTheQueuedSoundToTheDeviceByItself)
{
    StartFeeder();
    const std::int64_t first = QueueASecond();
    EXPECT_TRUE(AllArrives(first));
    // and again after it had nothing to do
    std::this_thread::sleep_for(kQuietSpell);
    EXPECT_TRUE(AllArrives(first + QueueASecond()));
}

TEST_F(AudioFeederTest, TheOutputIsSuspendedOnlyWhileEverythingHasPlayed)
{
    StartFeeder();
    EXPECT_TRUE(WaitUntil([&] { return record_->suspended.load(); }));
    record_->holding = true;
    tones_.Append(800, 1);   // one buffer, all handed over at once
    const std::int64_t frames = std::llround(kSampleRate / ToneQueue::kTicksPerSecond);
    EXPECT_TRUE(AllArrives(frames));
    std::this_thread::sleep_for(kQuietSpell);
    EXPECT_FALSE(record_->suspended);   // handed over and not played
    EXPECT_EQ(record_->suspensions, 1);
    record_->holding = false;
    EXPECT_TRUE(AllArrives(frames));
    EXPECT_TRUE(WaitUntil([&] { return record_->suspended.load(); }));
    EXPECT_EQ(record_->suspensions, 2);
    EXPECT_EQ(record_->queuedWhileSuspended, 0);
}

TEST_F(AudioFeederTest, NothingGoesOutBeforeTheStart)
{
    const std::int64_t frames = QueueASecond();
    std::this_thread::sleep_for(kQuietSpell);
    EXPECT_EQ(record_->frames, 0);
    StartFeeder();
    EXPECT_TRUE(AllArrives(frames));
}

TEST_F(AudioFeederTest, APausedFeederHandsNothingOverUntilResumedAsOftenAsPaused)
{
    StartFeeder();
    feeder_.Pause();
    feeder_.Pause();
    const std::int64_t frames = QueueASecond();
    std::this_thread::sleep_for(kQuietSpell);
    EXPECT_EQ(record_->frames, 0);
    feeder_.Resume();
    std::this_thread::sleep_for(kQuietSpell);
    EXPECT_EQ(record_->frames, 0);
    feeder_.Resume();
    EXPECT_TRUE(AllArrives(frames));
}

TEST_F(AudioFeederTest, StopEndsTheThreadAndClosesTheDeviceWhetherIdleOrBusy)
{
    for (const bool busy : {false, true}) {
        record_ = std::make_shared<DeviceRecord>();
        AudioFeeder feeder;
        ToneQueue tones;
        feeder.Start(std::make_unique<InstantDevice>(record_), tones);
        if (busy) {
            tones.Append(800, ToneQueue::kTicksPerSecond * 60);
        }
        feeder.Stop();
        EXPECT_TRUE(record_->closed) << "busy " << busy;
        feeder.Pause();
        feeder.Resume();
    }
}

// A full device is looked at every 40 ms, not every 10: a second of it
// takes about 25 looks, each asking twice.
TEST(AudioFeederLooks, AFullDeviceIsLookedAtLessOften)
{
    std::atomic<int> looks{0};
    ToneQueue tones;
    AudioFeeder feeder;
    tones.Append(800, ToneQueue::kTicksPerSecond * 60);
    feeder.Start(std::make_unique<StuckDevice>(looks), tones);
    std::this_thread::sleep_for(200ms);
    const int before = looks;
    std::this_thread::sleep_for(1s);
    const int inASecond = looks - before;
    feeder.Stop();
    EXPECT_GT(inASecond, 0);
    EXPECT_LE(inASecond, 2 * 1000 / 30) << "looked at about every 10 ms";
}

// ---- the queue's wait for sound ---------------------------------------------

TEST(ToneQueueWait, ReturnsWhenSoundIsQueuedOrAStopIsRequested)
{
    ToneQueue tones;
    std::atomic<bool> woken{false};
    std::jthread waiter([&](std::stop_token stop) {
        tones.WaitForPendingSound(stop);
        woken = true;
    });
    std::this_thread::sleep_for(kQuietSpell);
    EXPECT_FALSE(woken);
    tones.Append(0, 1e-5);   // too short for a frame: nothing waits yet
    std::this_thread::sleep_for(kQuietSpell);
    EXPECT_FALSE(woken);
    tones.Append(800, 1);
    EXPECT_TRUE(WaitUntil([&] { return woken.load(); }));

    std::jthread stopped([&](std::stop_token stop) { ToneQueue().WaitForPendingSound(stop); });
    stopped.request_stop();
    stopped.join();
}

}  // namespace
