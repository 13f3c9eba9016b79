// The wave of a tone: a full-scale triangle, the same on both channels, that
// starts rising from zero at the first frame of its piece and is cut back to
// just before its last rise through zero, so a tone never ends in a click.
// Frequency 0 is a rest: exact silence.
#pragma once

#include <cstdint>
#include <span>

// Frames at 44,100 Hz that sound of a tone piece of `pieceFrames` frames; the
// rest of the piece is silence. Up to one period shorter than the piece.
std::int64_t SoundingFrames(double frequency, std::int64_t pieceFrames);

// The triangle's sample at `frame` frames after the start of its piece.
std::int16_t TriangleSample(double frequency, std::int64_t frame);

// Writes the frames of a piece from `firstFrame` on into `stereo`, as many as
// it holds (interleaved left/right).
void RenderPiece(double frequency, std::int64_t pieceFrames, std::int64_t firstFrame,
                 std::span<std::int16_t> stereo);
