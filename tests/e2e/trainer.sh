# The trainer as the end-to-end tests drive it; sourced by the
# test_trainer_*.sh scripts after lib.sh.
# shellcheck disable=SC2034  # the values serve the test scripts

TRAINER_TITLE='Kopzenit - Oktató - Beacon program v1.01/2015 by QX7RV'
TRAINER_PLACE='40 30'
TRAINER_BUILT_IN_SIZE='960 440'     # 120 x 55 cells of 8 x 8
TRAINER_COUSINE_SIZE='1200 880'     # 120 x 55 cells of 10 x 16: Cousine's W at 16 px
TRAINER_LOG=$E2E_BIN/dodadorur.log
TRAINER_SIGNAL_HZ=800
TRAINER_SHORT_TICKS=0.6666666666666666

# Starts the trainer from the copied bin folder and waits until its window
# stands at its place with the given client size, its main menu drawn; sets
# TRAINER_WINDOW and TRAINER_PID.
trainer_start() {
  local size=$1
  e2e_start trainer
  TRAINER_PID=$E2E_PID
  TRAINER_WINDOW=$(e2e_window_of_pid "$TRAINER_PID")
  e2e_wait_window_shape "$TRAINER_WINDOW" "$size" "$TRAINER_PLACE" ||
    e2e_fail "the trainer's window did not reach its place and size"
  sleep 0.5
}

# Keys to the trainer's window, each a press of its own (xdotool names).
trainer_keys() { e2e_keys "$TRAINER_WINDOW" "$@"; }

# After the selection prompt's answer: a key pressed once the selection
# waits for one starts the pass; when its footer is logged, the post-send
# menu quits.
trainer_send_selection_and_quit() {
  sleep 0.5
  trainer_keys space
  trainer_wait_for_log "Closed at" 30
  trainer_quit_from_post_send_menu
}

# At the post-send menu: once the end rest has sounded (the pause also parts
# the sign-off signal from the sound before it), K quits with exit code 0.
trainer_quit_from_post_send_menu() {
  sleep 1.5
  trainer_keys k
  e2e_wait_exit "$TRAINER_PID" 15
  e2e_check_eq "exit code after K" 0 "$E2E_EXIT"
}

# Waits until the send log holds the text (grep's fixed string), at most
# <seconds>.
trainer_wait_for_log() {
  local text=$1 seconds=$2 deadline
  deadline=$(e2e_deadline "$seconds")
  while e2e_before "$deadline"; do
    grep -qaF -- "$text" "$TRAINER_LOG" 2>/dev/null && return 0
    sleep 0.05
  done
  e2e_fail "the send log did not get [$text] within $seconds s"
}

# The send log with every time and date masked as HH:MM:SS and MM-DD-YYYY.
trainer_masked_log() {
  LC_ALL=C sed -e 's/[0-9][0-9]:[0-9][0-9]:[0-9][0-9]/HH:MM:SS/g' \
    -e 's/[0-9][0-9]-[0-9][0-9]-[0-9][0-9][0-9][0-9]/MM-DD-YYYY/g' "$TRAINER_LOG"
}

# The start-up signal, K at 800 Hz with fixed lengths, as FREQUENCY:TICKS.
trainer_startup_pieces() {
  local f=$TRAINER_SIGNAL_HZ s=$TRAINER_SHORT_TICKS
  echo "$f:2 0:$s $f:$s 0:$s $f:2 0:$s"
}

# The sign-off signal after quitting from the post-send menu: S, a rest, K.
trainer_quit_pieces() {
  local f=$TRAINER_SIGNAL_HZ s=$TRAINER_SHORT_TICKS
  echo "$f:$s 0:$s $f:$s 0:$s $f:$s 0:$s 0:$s $f:2 0:$s $f:$s 0:$s $f:2 0:$s"
}

# The pieces that keying the Morse codes (dots and dashes, a blank for a
# space or line break) plays at the speed, as FREQUENCY:TICKS.
trainer_keyed_pieces() {
  local wpm=$1 hz=$2
  shift 2
  python3 - "$wpm" "$hz" "$@" <<'PY'
import sys
wpm, hz, codes = float(sys.argv[1]), sys.argv[2], sys.argv[3:]
dash = 65.7492 / wpm
dot = dash / 3
pieces = []
for code in codes:
    if code == " ":
        pieces.append(("0", dash * 4 / 3))
        continue
    for i, element in enumerate(code):
        pieces.append((hz, dot if element == "." else dash))
        pieces.append(("0", dot if i + 1 < len(code) else dash))
print(" ".join(f"{f}:{t!r}" for f, t in pieces))
PY
}

# Checks stretch <index> of the captured sound (stretches part at silences of
# at least 1.2 s) against the pieces.
trainer_check_sound() {
  local what=$1 wav=$2 index=$3
  shift 3
  local stretch=$E2E_DIR/stretch$index.wav
  python3 "$E2E_LIB_DIR/wav_segment.py" "$wav" 1.2 "$index" "$stretch" || return 1
  # shellcheck disable=SC2068
  e2e_check "$what" python3 "$E2E_LIB_DIR/wav_runs.py" "$stretch" $@
}
