#include "tone_synthesis.h"

#include <algorithm>
#include <cmath>

#include "sample_format.h"

namespace {

constexpr double kFullScale = 32767.0;

// Keeps floor and ceiling steady where a period count or a crossing lands on
// a whole number but the division leaves it a hair off; far below a frame.
constexpr double kTolerance = 1e-9;

}  // namespace

std::int64_t SoundingFrames(double frequency, std::int64_t pieceFrames)
{
    const double periodFrames = kSampleRate / frequency;
    const double wholePeriods =
        std::floor(static_cast<double>(pieceFrames) / periodFrames + kTolerance);
    // The last rising crossing lies at wholePeriods periods; the sounding
    // frames are those whose time is before it.
    return static_cast<std::int64_t>(std::ceil(wholePeriods * periodFrames - kTolerance));
}

std::int16_t TriangleSample(double frequency, std::int64_t frame)
{
    const double cycles = static_cast<double>(frame) * frequency / kSampleRate;
    const double phase = cycles - std::floor(cycles);
    double level = 4.0 * phase - 4.0;
    if (phase < 0.25) {
        level = 4.0 * phase;
    } else if (phase < 0.75) {
        level = 2.0 - 4.0 * phase;
    }
    return static_cast<std::int16_t>(std::lround(level * kFullScale));
}

void RenderPiece(double frequency, std::int64_t pieceFrames, std::int64_t firstFrame,
                 std::span<std::int16_t> stereo)
{
    const std::int64_t sounding = frequency == 0.0 ? 0 : SoundingFrames(frequency, pieceFrames);
    const std::int64_t count = static_cast<std::int64_t>(stereo.size() / kChannels);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t frame = firstFrame + i;
        const std::int16_t sample = frame < sounding ? TriangleSample(frequency, frame) : 0;
        std::fill_n(stereo.begin() + kChannels * i, kChannels, sample);
    }
}
