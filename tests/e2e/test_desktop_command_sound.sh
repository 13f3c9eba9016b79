#!/usr/bin/env bash
# While the program waits for a command, the audio device gets no sound:
# eight tones of 200 ms, each with a rest of 200 ms, are queued and half a
# second of them has played when a command of 1.5 s starts; the device then
# holds at most 371 ms more, so the sound after that pauses for over a
# second. None of it is lost.
source "$(dirname "$0")/lib.sh" "$1"

DRIVER=$E2E_TEST_BIN/command_sound_driver
[ -x "$DRIVER" ] || e2e_fail "missing $DRIVER"

e2e_start_display
WAV=$E2E_DIR/sound.wav
e2e_capture_sound "$WAV"
e2e_start "$DRIVER"
e2e_wait_exit "$E2E_PID" 30
e2e_check_eq "exit code" 0 "$E2E_EXIT"

# Prints, in ms, how much later than queued the last tone ends and how long
# all tones sound together (a tone the pause splits counts both parts).
tone_figures() {
  python3 - "$E2E_LIB_DIR" "$WAV" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import wav_runs
rate, frames = wav_runs.read_frames(sys.argv[2])
runs = wav_runs.tone_runs([left for left, _ in frames])
queued_span = (7 * 0.4 + 0.2) * rate
delay = (runs[-1][1] - runs[0][0] - queued_span) * 1000 / rate
sounding = sum(end - start for start, end in runs) * 1000 / rate
print(round(delay), round(sounding))
PY
}
read -r delay sounding < <(tone_figures)
e2e_log "the last tone ends $delay ms late; the tones sound $sounding ms together"
e2e_check "the sound pauses for over a second" test "$delay" -ge 1000
e2e_check_eq "all the sound plays" 1600 "$sounding"
