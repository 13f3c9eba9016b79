/*
 * Keeps tones as small frequency and frame-count pieces, rendering PCM only into one reused block
 * per hand-over. One mutex guards all state. Append adds pieces and wakes WaitForPendingSound.
 * Feed, called from the feeding loop, queues blocks while a device buffer is free, reclaiming
 * played ones first, and sends a short block when the device nears running dry.
 */
#include "tone_queue.h"

#include <algorithm>
#include <cmath>

#include "tone_synthesis.h"

namespace {

// Pieces from this length on hold the caller.
constexpr double kHoldingPieceMs = 265.0;
// What a hold leaves still to play of the piece and of the earlier queue.
constexpr double kHeldShare = 0.95;
// A share adds to the hold only once 0.95 of it, cut to whole milliseconds, exceeds 250.
constexpr std::int64_t kHoldMarginMs = 250;

double TicksToMs(double ticks)
{
    return ticks * 1000.0 / ToneQueue::kTicksPerSecond;
}

double BlocksToMs(int blocks)
{
    return static_cast<double>(blocks) * ToneQueue::kFramesPerBlock * 1000.0 /
           kSampleRate;
}

std::int64_t HeldPart(double ms)
{
    return static_cast<std::int64_t>(std::floor(kHeldShare * ms)) - kHoldMarginMs;
}

std::int64_t HoldMs(double pieceMs, double queuedMs)
{
    if (pieceMs < kHoldingPieceMs) {
        return 0;
    }
    return HeldPart(pieceMs) + std::max<std::int64_t>(0, HeldPart(queuedMs));
}

}  // namespace

std::int64_t ToneQueue::Append(double frequency, double ticks)
{
    std::lock_guard lock(mutex_);
    // The hold uses the blocks counted before this piece. For example, 20 ticks is 1098.9 ms,
    // giving floor(1043.96) - 250 = 793. With 5 blocks (464.4 ms) counted, the queue adds
    // floor(441.18) - 250 = 191, so the caller sleeps 984 ms.
    const std::int64_t hold = HoldMs(TicksToMs(ticks), BlocksToMs(CountedBlocksLocked()));
    totalTicks_ += ticks;
    // Frames come from the rounded running total: three 1-tick tones end at 2423, 4846 and 7269
    // frames, each within half a frame of exact.
    const std::int64_t end = std::llround(totalTicks_ * kSampleRate / kTicksPerSecond);
    const std::int64_t frames = end - totalFrames_;
    totalFrames_ = end;
    // A piece that rounds to no frames is dropped, but its ticks stay in the total and lengthen
    // the next piece.
    if (frames > 0) {
        pieces_.push_back({static_cast<float>(frequency), static_cast<std::uint32_t>(frames)});
        pendingFrames_ += frames;
        soundQueued_.notify_all();
    }
    return hold;
}

void ToneQueue::Feed(AudioDevice& device)
{
    std::lock_guard lock(mutex_);
    int playedBuffers = device.ProcessedBuffers();
    while (pendingFrames_ >= kFramesPerBlock && HandOverBlock(device, playedBuffers)) {
    }
    // Buffers out minus buffers played is what still sounds; at most one left sends a partial
    // block.
    const bool aboutToRunDry = buffersOut_ - playedBuffers <= 1;
    if (pendingFrames_ > 0 && aboutToRunDry) {
        HandOverBlock(device, playedBuffers);
    }
}

bool ToneQueue::DeviceIsFull(AudioDevice& device) const
{
    std::lock_guard lock(mutex_);
    return buffersOut_ == kDeviceBuffers && device.ProcessedBuffers() == 0;
}

bool ToneQueue::HasPlayedEverything(AudioDevice& device) const
{
    std::lock_guard lock(mutex_);
    return pendingFrames_ == 0 && device.ProcessedBuffers() == buffersOut_;
}

void ToneQueue::WaitForPendingSound(std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    soundQueued_.wait(lock, stop, [this] { return pendingFrames_ > 0; });
}

int ToneQueue::CountedBlocks() const
{
    std::lock_guard lock(mutex_);
    return CountedBlocksLocked();
}

int ToneQueue::CountedBlocksLocked() const
{
    // Rounded up: 5000 pending frames count as (5000 + 4095) / 4096 = 2 blocks.
    const std::int64_t waiting = (pendingFrames_ + kFramesPerBlock - 1) / kFramesPerBlock;
    return static_cast<int>(waiting) + buffersOut_;
}

bool ToneQueue::HandOverBlock(AudioDevice& device, int& playedBuffers)
{
    // Only a played buffer can be reclaimed; with all four out and none played, nothing goes over.
    if (buffersOut_ == kDeviceBuffers) {
        if (playedBuffers == 0) {
            return false;
        }
        device.TakeBackBuffer();
        --playedBuffers;
        --buffersOut_;
    }
    const std::int64_t frames = FillBlock();
    device.QueueBuffer(std::span(block_).first(kChannels * frames));
    ++buffersOut_;
    return true;
}

std::int64_t ToneQueue::FillBlock()
{
    std::int64_t filled = 0;
    while (filled < kFramesPerBlock && !pieces_.empty()) {
        const Piece piece = pieces_.front();
        const std::int64_t take = std::min<std::int64_t>(piece.frames - frontPieceDone_,
                                                         kFramesPerBlock - filled);
        RenderPiece(piece.frequency, piece.frames, frontPieceDone_,
                    std::span(block_).subspan(kChannels * filled, kChannels * take));
        filled += take;
        frontPieceDone_ += take;
        pendingFrames_ -= take;
        if (frontPieceDone_ == piece.frames) {
            pieces_.pop_front();
            frontPieceDone_ = 0;
        }
    }
    return filled;
}
