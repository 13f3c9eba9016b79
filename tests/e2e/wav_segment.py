#!/usr/bin/env python3
"""Cuts a captured WAV into the stretches of sound that long silences part,
so that each stretch can be checked on its own with wav_runs.py.

usage: wav_segment.py FILE MIN_GAP_SECONDS              prints the count
       wav_segment.py FILE MIN_GAP_SECONDS INDEX OUT    writes stretch INDEX
       wav_segment.py FILE MIN_GAP_SECONDS all PREFIX   writes every stretch,
                          as PREFIX0.wav, PREFIX1.wav, ..., and prints the count

A stretch runs from its first sounding frame to its last; a silence of at
least MIN_GAP_SECONDS (all-zero frames) parts two stretches. The written
file keeps the format of the capture and a little silence on either side.
A long capture is read and cut once with "all", not once per stretch.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wav_runs import read_chunks  # noqa: E402

PADDING_SECONDS = 0.05


def read_capture(path):
    """Gives the format chunk, the frame size in bytes, the frame rate and
    the sample data."""
    with open(path, "rb") as f:
        chunks = read_chunks(f.read())
    fmt = chunks[b"fmt "]
    _, _, rate, _, block_align, _ = struct.unpack("<HHIIHH", fmt[:16])
    return fmt, block_align, rate, chunks[b"data"]


def stretches(data, frame_size, min_gap_frames):
    """Gives (first, end) frame indexes of each stretch of sound."""
    silent = bytes(frame_size)
    found = []
    last_sound = None
    for frame in range(len(data) // frame_size):
        if data[frame * frame_size:(frame + 1) * frame_size] == silent:
            continue
        if last_sound is None or frame - last_sound > min_gap_frames:
            if last_sound is not None:
                found[-1][1] = last_sound + 1
            found.append([frame, None])
        last_sound = frame
    if found:
        found[-1][1] = last_sound + 1
    return found


def write_wav(path, fmt, data):
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<I", len(fmt)) + fmt)
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def write_stretch(path, fmt, frame_size, rate, data, stretch):
    padding = int(PADDING_SECONDS * rate)
    first, end = stretch
    first = max(0, first - padding)
    end = min(len(data) // frame_size, end + padding)
    write_wav(path, fmt, data[first * frame_size:end * frame_size])


def main(argv):
    if len(argv) not in (3, 5):
        print(__doc__, file=sys.stderr)
        return 2
    fmt, frame_size, rate, data = read_capture(argv[1])
    found = stretches(data, frame_size, int(float(argv[2]) * rate))
    if len(argv) == 3:
        print(len(found))
        return 0
    if argv[3] == "all":
        for index, stretch in enumerate(found):
            write_stretch(f"{argv[4]}{index}.wav", fmt, frame_size, rate, data, stretch)
        print(len(found))
        return 0
    index = int(argv[3])
    if not 0 <= index < len(found):
        print(f"no stretch {index}: the capture has {len(found)}", file=sys.stderr)
        return 1
    write_stretch(argv[4], fmt, frame_size, rate, data, found[index])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
