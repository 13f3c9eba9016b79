#!/usr/bin/env bash
# The tones of "PARIS " at 12 WPM, captured through OpenAL Soft's wave
# writer, play at their lengths back to back; with no audio output the
# program ends at start with exit code 111.
source "$(dirname "$0")/lib.sh" "$1"

PLAYER=$E2E_TEST_BIN/play_paris
[ -x "$PLAYER" ] || e2e_fail "missing $PLAYER"

# The pieces played, FREQUENCY:TICKS, as the player plays them.
paris_pieces() {
  python3 - <<'PY'
dash = 65.7492 / 12
dot = dash / 3
pieces = []
for code in [".--.", ".-", ".-.", "..", "..."]:
    for i, element in enumerate(code):
        pieces.append((800, dot if element == "." else dash))
        pieces.append((0, dot if i + 1 < len(code) else dash))
pieces.append((0, dash * 4 / 3))
print(" ".join(f"{f}:{t!r}" for f, t in pieces))
PY
}

e2e_start_display

WAV=$E2E_DIR/paris.wav
e2e_capture_sound "$WAV"
e2e_start "$PLAYER"
e2e_wait_exit "$E2E_PID" 30
e2e_check_eq "exit code after playing" 0 "$E2E_EXIT"
# shellcheck disable=SC2046
e2e_check "tone and rest runs of the WAV" \
  python3 "$(dirname "$0")/wav_runs.py" "$WAV" $(paris_pieces)

e2e_without_sound
e2e_start "$PLAYER"
e2e_wait_exit "$E2E_PID" 30
e2e_check_eq "exit code without an audio device" 111 "$E2E_EXIT"
