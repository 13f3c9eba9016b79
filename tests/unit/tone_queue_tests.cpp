/*
 * Tests ToneQueue, which turns appended pieces (a frequency, 0 for a rest, and a length in ticks)
 * into stereo 16-bit frames and hands them to an AudioDevice in blocks of kFramesPerBlock frames.
 * FakeDevice stands in for the device: it keeps every frame, and its buffers count as played only
 * when the test says so, so each Feed can be checked for what it handed over and took back. Append
 * returns a hold in milliseconds, worked out from the piece and the queue's counted blocks. The
 * synthesis tests check the triangle wave and where a piece's tone is cut off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "tone_queue.h"
#include "tone_synthesis.h"

namespace {

constexpr std::int64_t kBlock = ToneQueue::kFramesPerBlock;

// A device that plays only when told to and keeps every frame handed to it.
class FakeDevice : public AudioDevice {
public:
    // ProcessedBuffers gives the played buffers not yet taken back; TakeBackBuffer lowers played
    // and queued together, which frees a place for a new buffer.
    int ProcessedBuffers() override { return played_; }
    void TakeBackBuffer() override
    {
        --played_;
        --queued_;
        ++takenBack_;
    }
    void QueueBuffer(std::span<const std::int16_t> samples) override
    {
        // Each buffer must hold whole stereo frames (an even sample count), at most one block, and
        // must not be handed over once kDeviceBuffers are outstanding.
        EXPECT_LE(samples.size(), static_cast<std::size_t>(2 * kBlock));
        EXPECT_EQ(samples.size() % 2, 0U);
        EXPECT_LT(queued_, ToneQueue::kDeviceBuffers);
        samples_.insert(samples_.end(), samples.begin(), samples.end());
        ++queued_;
    }

    // Tests call Play with no more buffers than have been handed over, which keeps played_ at or
    // below queued_.
    void PlayAll() { played_ = queued_; }
    void Play(int buffers) { played_ += buffers; }
    std::int64_t Frames() const { return static_cast<std::int64_t>(samples_.size() / 2); }
    std::int64_t Blocks() const { return Frames() / kBlock; }
    int TakenBack() const { return takenBack_; }
    std::int16_t Left(std::int64_t frame) const { return samples_[2 * frame]; }
    std::int16_t Right(std::int64_t frame) const { return samples_[2 * frame + 1]; }

private:
    std::vector<std::int16_t> samples_;
    int queued_ = 0;
    int played_ = 0;
    int takenBack_ = 0;
};

// Frames to ticks at kSampleRate, so TicksForFrames(kBlock) appends exactly one block of frames.
double TicksForFrames(std::int64_t frames)
{
    return static_cast<double>(frames) * ToneQueue::kTicksPerSecond / kSampleRate;
}

double TicksForMs(double ms)
{
    return ms * ToneQueue::kTicksPerSecond / 1000.0;
}

// Feeds and plays everything until the device gets nothing more.
void PlayOut(ToneQueue& queue, FakeDevice& device)
{
    // before starts at -1, so the first round always runs, even on an empty queue; the loop ends
    // when a round adds no frames.
    for (std::int64_t before = -1; before != device.Frames();) {
        before = device.Frames();
        queue.Feed(device);
        device.PlayAll();
    }
}

// ---- the holding rule ------------------------------------------------------

// The pieces of the program at a few speeds, in ticks.
constexpr double kDashAt12Wpm = 65.7492 / 12;   // 301.05 ms
constexpr double kDashAt13Wpm = 65.7492 / 13;   // 277.89 ms
constexpr double kDashAt14Wpm = 65.7492 / 14;   // 258.04 ms
constexpr double kEndRest = 18;                 // 989.01 ms

// pendingFrames and playedBlocksOut set up the queue before the 800 Hz piece whose returned hold
// is checked.
struct HoldCase {
    const char* name;
    std::int64_t pendingFrames;   // rest frames waiting before the piece
    int playedBlocksOut;          // blocks handed over and played before that
    double pieceTicks;
    std::int64_t holdMs;
};

class HoldingRule : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HoldingRule, HoldsForThePieceAndTheCountedQueue)
{
    const HoldCase& c = GetParam();
    ToneQueue queue;
    FakeDevice device;
    // The second Feed lets the device report the blocks as played; with nothing new waiting none
    // is taken back, so they still count.
    if (c.playedBlocksOut > 0) {
        queue.Append(0, TicksForFrames(c.playedBlocksOut * kBlock));
        queue.Feed(device);
        device.PlayAll();
        queue.Feed(device);
    }
    if (c.pendingFrames > 0) {
        queue.Append(0, TicksForFrames(c.pendingFrames));
    }
    EXPECT_EQ(queue.Append(800, c.pieceTicks), c.holdMs);
}

// Holds: 0.95 x 301.05 ms is 285 ms, 0.95 x 277.89 ms 263 ms, 0.95 x 989.01 ms
// 939 ms, 0.95 x 265.38 ms 252 ms. A block is 92.88 ms: 0.95 of 2 blocks is
// 176 ms (nothing added), of 3 blocks 264 ms, of 4 blocks 352 ms, of 5
// blocks 441 ms.
INSTANTIATE_TEST_SUITE_P(
    Table, HoldingRule,
    ::testing::Values(
        HoldCase{"ShortPieceEmptyQueue", 0, 0, kDashAt12Wpm / 3, 0},
        HoldCase{"ShortPieceLongQueue", 40 * kBlock, 4, kDashAt14Wpm, 0},
        HoldCase{"JustBelowTheLimit", 0, 0, TicksForMs(264.99), 0},
        HoldCase{"JustAboveTheLimit", 0, 0, 4.83, 2},
        HoldCase{"DashAt13WpmEmptyQueue", 0, 0, kDashAt13Wpm, 13},
        HoldCase{"DashAt12WpmEmptyQueue", 0, 0, kDashAt12Wpm, 35},
        HoldCase{"EndRestEmptyQueue", 0, 0, kEndRest, 689},
        HoldCase{"QueueOfTwoBlocksAddsNothing", 2 * kBlock, 0, kDashAt12Wpm, 35},
        HoldCase{"QueueOfThreeBlocks", 3 * kBlock, 0, kDashAt12Wpm, 35 + 14},
        HoldCase{"PartBlockCountsWhole", 2 * kBlock + 1, 0, kDashAt12Wpm, 35 + 14},
        HoldCase{"PlayedBuffersStillCountAfterPause", 0, 4, kDashAt12Wpm, 35 + 102},
        HoldCase{"PlayedBuffersAndWaitingBlock", 1, 4, kEndRest, 689 + 191}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToneQueueAccounting, PlayedBufferIsTakenBackOnlyForTheNextBlock)
{
    ToneQueue queue;
    FakeDevice device;
    queue.Append(0, TicksForFrames(4 * kBlock));
    queue.Feed(device);
    // All four blocks count as soon as they are handed over.
    EXPECT_EQ(queue.CountedBlocks(), 4);
    device.PlayAll();
    queue.Feed(device);
    EXPECT_EQ(queue.CountedBlocks(), 4);
    EXPECT_EQ(device.TakenBack(), 0);

    // Only once a fifth block waits does Feed take one played buffer back for it, and the count
    // stays at 4.
    queue.Append(0, TicksForFrames(kBlock));
    queue.Feed(device);
    EXPECT_EQ(device.TakenBack(), 1);
    EXPECT_EQ(queue.CountedBlocks(), 4);
}

// ---- feeding ---------------------------------------------------------------

TEST(ToneQueueFeeding, HandsOverAtMostFourBuffersAndRefillsPlayedOnes)
{
    ToneQueue queue;
    FakeDevice device;
    // All 10 blocks count at once, but only 4 go out; after 2 play, Feed takes those back and
    // sends 2 more, 6 in all.
    queue.Append(0, TicksForFrames(10 * kBlock));
    queue.Feed(device);
    EXPECT_EQ(device.Blocks(), 4);
    EXPECT_EQ(queue.CountedBlocks(), 10);
    device.Play(2);
    queue.Feed(device);
    EXPECT_EQ(device.Blocks(), 6);
    EXPECT_EQ(device.TakenBack(), 2);
}

TEST(ToneQueueFeeding, TheDeviceIsFullOnlyWhileItHoldsFourBuffersAndHasPlayedNone)
{
    ToneQueue queue;
    FakeDevice device;
    queue.Append(0, TicksForFrames(10 * kBlock));
    EXPECT_FALSE(queue.DeviceIsFull(device));   // nothing handed over yet
    queue.Feed(device);
    EXPECT_TRUE(queue.DeviceIsFull(device));
    // One played buffer is enough for DeviceIsFull to answer no, even while four are held.
    device.Play(1);
    EXPECT_FALSE(queue.DeviceIsFull(device));
    queue.Feed(device);
    EXPECT_TRUE(queue.DeviceIsFull(device));
}

TEST(ToneQueueFeeding, EverythingHasPlayedOnlyWithNothingWaitingAndNothingUnplayed)
{
    ToneQueue queue;
    FakeDevice device;
    EXPECT_TRUE(queue.HasPlayedEverything(device));
    // kBlock + 100 frames make one full block and a 100-frame part, and the part waits until the
    // device runs dry.
    queue.Append(0, TicksForFrames(kBlock + 100));
    EXPECT_FALSE(queue.HasPlayedEverything(device));   // waiting to be handed over
    queue.Feed(device);
    device.Play(1);
    EXPECT_FALSE(queue.HasPlayedEverything(device));   // the part block still waits
    queue.Feed(device);
    EXPECT_FALSE(queue.HasPlayedEverything(device));   // handed over, not played
    device.Play(1);
    EXPECT_TRUE(queue.HasPlayedEverything(device));
    queue.Append(800, 1);
    EXPECT_FALSE(queue.HasPlayedEverything(device));
}

TEST(ToneQueueFeeding, HandsOverAPartBlockOnlyWhenTheDeviceIsRunningDry)
{
    ToneQueue queue;
    FakeDevice device;
    queue.Append(0, TicksForFrames(2 * kBlock + 100));
    queue.Feed(device);
    EXPECT_EQ(device.Frames(), 2 * kBlock);   // two buffers still to play
    device.Play(1);
    queue.Feed(device);
    EXPECT_EQ(device.Frames(), 2 * kBlock + 100);   // one left: the rest goes, unpadded
    // The 100-frame part counts as a whole block, just as PartBlockCountsWhole in the holding
    // table expects.
    EXPECT_EQ(queue.CountedBlocks(), 3);
}

TEST(ToneQueueFeeding, SoundAfterAShortBufferFollowsWithoutAGap)
{
    ToneQueue queue;
    FakeDevice device;
    // A third of a tick of rest gives a buffer shorter than a block.
    queue.Append(0, 1.0 / 3.0);
    PlayOut(queue, device);
    const std::int64_t restFrames = std::llround(1.0 / 3.0 * kSampleRate / ToneQueue::kTicksPerSecond);
    ASSERT_EQ(device.Frames(), restFrames);
    queue.Append(441, 1.0);
    PlayOut(queue, device);
    EXPECT_EQ(device.Left(restFrames), 0);   // the triangle starts at zero...
    EXPECT_GT(device.Left(restFrames + 1), 0);   // ...on the very next frame
    // The tone starts at frame restFrames exactly, and the total matches the rounded length of 4/3
    // ticks.
    EXPECT_EQ(device.Frames(),
              std::llround(4.0 / 3.0 * kSampleRate / ToneQueue::kTicksPerSecond));
}

// ---- synthesis -------------------------------------------------------------

struct SampleCase {
    std::int64_t frame;
    std::int16_t sample;
};

TEST(ToneSynthesis, TriangleAtFullScaleStartingUpward)
{
    // 441 Hz: a period of exactly 100 frames.
    const SampleCase cases[] = {{0, 0},       {10, 13107}, {25, 32767}, {40, 13107},
                                {50, 0},      {60, -13107}, {75, -32767}, {90, -13107},
                                {100, 0},     {125, 32767}};
    // 441 Hz gives 100 frames per period; at frame 10 the sample is 32767 × 10 / 25 = 13106.8,
    // rounded to 13107.
    for (const SampleCase& c : cases) {
        EXPECT_EQ(TriangleSample(441, c.frame), c.sample) << "frame " << c.frame;
    }
}

struct CutCase {
    double frequency;
    std::int64_t pieceFrames;
};

class ToneCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(ToneCut, EndsJustBeforeTheLastRiseThroughZero)
{
    const auto [frequency, pieceFrames] = GetParam();
    const double period = kSampleRate / frequency;
    // The checks that follow place the nearest rise through zero within one frame after the last
    // sounding frame, allow no later rise inside the piece, and require the last sample to be at
    // or below zero.
    const std::int64_t sounding = SoundingFrames(frequency, pieceFrames);
    const double lastRise = std::round(static_cast<double>(sounding) / period) * period;
    // The rise lies after the last sounding frame and not after the next one,
    EXPECT_GT(lastRise, static_cast<double>(sounding - 1));
    EXPECT_LE(lastRise, static_cast<double>(sounding) + 1e-9);
    // and it is the last within the piece.
    EXPECT_GT(lastRise + period, static_cast<double>(pieceFrames));
    EXPECT_LE(sounding, pieceFrames);
    EXPECT_LE(TriangleSample(frequency, sounding - 1), 0);
}

// At 37 Hz a period is about 1192 frames, longer than a 1000-frame piece, so the only rise is at
// frame 0 and the checks allow no sounding frame.
INSTANTIATE_TEST_SUITE_P(Table, ToneCut,
                         ::testing::Values(CutCase{800, 1000}, CutCase{800, 4410},
                                           CutCase{441, 1000}, CutCase{441, 1099},
                                           CutCase{700, 4851}, CutCase{999, 13249},
                                           CutCase{37, 4000}, CutCase{37, 1000}));

TEST(ToneSynthesis, PieceSoundsItsCutTriangleOnBothChannelsThenSilence)
{
    ToneQueue queue;
    FakeDevice device;
    queue.Append(800, TicksForFrames(1000));
    queue.Append(0, TicksForFrames(1000));
    PlayOut(queue, device);
    const std::int64_t sounding = SoundingFrames(800, 1000);
    ASSERT_EQ(sounding, 993);   // 18 periods of 55.125 frames end at 992.25
    // Every frame is checked on both channels, including the silent tail and the whole 1000-frame
    // rest.
    for (std::int64_t frame = 0; frame < device.Frames(); ++frame) {
        const std::int16_t expected = frame < sounding ? TriangleSample(800, frame) : 0;
        ASSERT_EQ(device.Left(frame), expected) << "frame " << frame;
        ASSERT_EQ(device.Right(frame), expected) << "frame " << frame;
    }
}

TEST(ToneSynthesis, NoDriftOverTenThousandThirdTickPieces)
{
    ToneQueue queue;
    FakeDevice device;
    constexpr int kPieces = 10000;
    for (int i = 0; i < kPieces; ++i) {
        // Even-numbered pieces are 441 Hz tones and odd ones are rests, each a third of a tick
        // long.
        queue.Append(i % 2 == 0 ? 441 : 0, 1.0 / 3.0);
    }
    queue.Append(441, 1.0);   // a marker tone at the end
    PlayOut(queue, device);

    const auto startOf = [](int piece) {
        return std::llround(piece / 3.0 * kSampleRate / ToneQueue::kTicksPerSecond);
    };
    // Each tone must start at the rounded frame of its exact running position, silent on that
    // frame and the one before, then sounding on the next.
    for (int i = 0; i <= kPieces; i += 2) {
        const std::int64_t start = startOf(i);
        ASSERT_EQ(device.Left(start), 0) << "piece " << i;
        ASSERT_NE(device.Left(start + 1), 0) << "piece " << i;
        if (i > 0) {
            ASSERT_EQ(device.Left(start - 1), 0) << "piece " << i;
        }
    }
    EXPECT_EQ(startOf(kPieces), 8076923);
}

}  // namespace
