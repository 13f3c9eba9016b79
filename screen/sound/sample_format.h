// The sound every tone is rendered to and every device plays: 16-bit
// stereo frames, left and right interleaved, at this rate.
#pragma once

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;
