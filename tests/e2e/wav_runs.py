#!/usr/bin/env python3
"""Cuts a captured WAV into tone and silence runs and checks them against the
pieces that were played.

usage: wav_runs.py FILE FREQUENCY:TICKS ...   (frequency 0 for a rest)

The pieces are the ones played, in order; lengths in ticks of 1/18.2 s.
Silence before the first tone and after the last one is passed over (the
wave writer starts and ends with some). Checks: as many tones as asked, each
at its frequency and full scale on both channels, sounding its length or up
to one period less (it ends at a zero crossing); each rest within a few
samples; every tone starting where the running total of the pieces puts it,
so the whole sequence lasts its ideal length. Prints the runs; exit code 0
when every check holds.
"""
import struct
import sys

TICKS_PER_SECOND = 18.2
SAMPLE_SLACK = 3          # samples a rest or a start may be off
MIN_SILENCE = 32          # zero samples that end a tone (a triangle has 1)
FREQUENCY_SLACK = 0.01    # relative
FULL_SCALE = 0.99

FORMAT_PCM = 1
FORMAT_FLOAT = 3
FORMAT_EXTENSIBLE = 0xFFFE


def read_chunks(data):
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError("not a RIFF WAVE file")
    chunks = {}
    pos = 12
    while pos + 8 <= len(data):
        name = data[pos:pos + 4]
        size = struct.unpack("<I", data[pos + 4:pos + 8])[0]
        chunks.setdefault(name, data[pos + 8:pos + 8 + size])
        pos += 8 + size + (size & 1)
    return chunks


def read_frames(path):
    """Gives the sample rate and the frames as (left, right) in -1..1; a mono
    frame is its one sample on both sides."""
    with open(path, "rb") as f:
        chunks = read_chunks(f.read())
    tag, channels, rate, _, _, bits = struct.unpack("<HHIIHH", chunks[b"fmt "][:16])
    if tag == FORMAT_EXTENSIBLE:
        tag = struct.unpack("<H", chunks[b"fmt "][24:26])[0]
    if channels not in (1, 2):
        raise ValueError(f"{channels} channels, expected 1 or 2")
    data = chunks[b"data"]
    if tag == FORMAT_PCM and bits == 16:
        values = [v / 32767.0 for v in struct.unpack(f"<{len(data) // 2}h", data)]
    elif tag == FORMAT_FLOAT and bits == 32:
        values = list(struct.unpack(f"<{len(data) // 4}f", data))
    else:
        raise ValueError(f"sample format {tag}/{bits} bits not handled")
    if channels == 1:
        return rate, list(zip(values, values))
    return rate, list(zip(values[0::2], values[1::2]))


def tone_runs(samples):
    """Gives (start, end) of each tone: start at its first (zero) sample,
    end after its last sounding one."""
    runs = []
    last_sound = None
    for i, value in enumerate(samples):
        if value == 0.0:
            continue
        if last_sound is None or i - last_sound > MIN_SILENCE:
            if last_sound is not None:
                runs[-1][1] = last_sound + 1
            runs.append([i - 1, None])
        last_sound = i
    if runs:
        runs[-1][1] = last_sound + 1
    return [tuple(run) for run in runs]


def measured_frequency(samples, start, end, rate):
    rises = sum(1 for i in range(start, end - 1) if samples[i] <= 0.0 < samples[i + 1])
    return rises * rate / (end - start)


def ideal_tones(pieces, rate):
    """Gives (frequency, start, length, rest after) of each tone in samples
    from the start of the sequence."""
    tones = []
    total = 0.0
    for frequency, ticks in pieces:
        samples = ticks / TICKS_PER_SECOND * rate
        if frequency > 0:
            tones.append([frequency, total, samples, 0.0])
        elif tones:
            tones[-1][3] += samples
        total += samples
    return tones


def starts_in_place(start, origin, ideal_start):
    return abs(start - origin - ideal_start) <= SAMPLE_SLACK


def sounds_its_length(sounding, length, period):
    """A tone ends at the zero crossing before its end: up to a period short."""
    return length - period - SAMPLE_SLACK <= sounding <= length + SAMPLE_SLACK


def first_misplaced(runs, tones, rate):
    """Tells where the runs first part from the tones: the first tone that
    does not start where its piece puts it or does not sound its length (a
    gap cuts a tone in two, a lost rest joins two)."""
    origin = runs[0][0]
    for i, ((start, end), (frequency, ideal_start, length, _)) in enumerate(zip(runs, tones)):
        if starts_in_place(start, origin, ideal_start) and sounds_its_length(end - start, length, rate / frequency):
            continue
        start_off = start - origin - ideal_start
        end_off = end - origin - (ideal_start + length)
        found = (f"; tone {i} first off its piece: starts {start_off:+.1f} samples "
                 f"({start_off * 1000.0 / rate:+.2f} ms), ends {end_off:+.1f} samples "
                 f"({end_off * 1000.0 / rate:+.2f} ms) from its place")
        if i + 1 < len(runs):
            silence = runs[i + 1][0] - end
            found += f", then {silence} silent samples ({silence * 1000.0 / rate:.2f} ms)"
        return found
    return ""


def check(path, pieces):
    rate, frames = read_frames(path)
    failures = []
    if any(left != right for left, right in frames):
        failures.append("left and right channels differ")
    samples = [left for left, _ in frames]
    runs = tone_runs(samples)
    tones = ideal_tones(pieces, rate)
    if len(runs) != len(tones):
        return [f"{len(runs)} tone runs, expected {len(tones)}" + first_misplaced(runs, tones, rate)]
    origin = runs[0][0]
    for i, ((start, end), (frequency, ideal_start, length, rest)) in enumerate(zip(runs, tones)):
        period = rate / frequency
        sounding = end - start
        peak = max(abs(v) for v in samples[start:end])
        heard = measured_frequency(samples, start, end, rate)
        line = (f"tone {i}: at {start - origin} ({ideal_start:.1f}), {sounding} samples "
                f"({length:.1f}), {heard:.1f} Hz, peak {peak:.4f}")
        if i + 1 < len(runs):
            silence = runs[i + 1][0] - (start + length)
            line += f"; rest {silence:.1f} ({rest:.1f})"
            if abs(silence - rest) > SAMPLE_SLACK:
                failures.append(f"tone {i}: rest of {silence:.1f} samples, expected {rest:.1f}")
        print(line)
        if not starts_in_place(start, origin, ideal_start):
            failures.append(f"tone {i}: starts at {start - origin}, expected {ideal_start:.1f}")
        if not sounds_its_length(sounding, length, period):
            failures.append(f"tone {i}: {sounding} samples, expected {length:.1f} less up to {period:.1f}")
        if abs(heard - frequency) > FREQUENCY_SLACK * frequency:
            failures.append(f"tone {i}: {heard:.1f} Hz, expected {frequency}")
        if peak < FULL_SCALE:
            failures.append(f"tone {i}: peak {peak:.4f}, expected full scale")
    last_frequency, last_start, last_length, _ = tones[-1]
    total_ms = (runs[-1][1] - origin) * 1000.0 / rate
    ideal_ms = (last_start + last_length) * 1000.0 / rate
    print(f"first tone start to last tone end: {total_ms:.2f} ms ({ideal_ms:.2f} ms)")
    if not ideal_ms - 1000.0 / last_frequency - 1.0 <= total_ms <= ideal_ms + 1.0:
        failures.append(f"sequence lasts {total_ms:.2f} ms, expected {ideal_ms:.2f} ms")
    return failures


def parse_piece(text):
    frequency, ticks = text.split(":")
    return float(frequency), float(ticks)


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    failures = check(argv[1], [parse_piece(p) for p in argv[2:]])
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
