# Each program started directly says in one line on its error output why it
# ends at start, and where the README helps; nothing else is written there
# (no line of SDL, Wayland, ALSA or OpenAL Soft). Without a display and
# without sound, the one line names both. The exit codes: 1 without a
# window, 111 without a sound output.
source "$(dirname "$0")/lib.sh" "$1"

README_HELP='see "What it needs" in README.md'
SOUND_HELP="$README_HELP, also for a WAV file instead"
NO_DISPLAY='cannot open a window: no X display (DISPLAY is not set)'
NO_SOUND='no sound: OpenAL Soft can open no sound output'

e2e_copy_bin
unset ALSOFT_LOGLEVEL ALSOFT_LOGFILE

# Sound through ALSA to a device it does not know, which ALSA reports in
# lines of its own.
sound_to_unknown_alsa_device() {
  cat >"$E2E_DIR/alsoft.conf" <<CONF
[general]
drivers=alsa

[alsa]
device=kopzenit-no-such-device
CONF
  export ALSOFT_CONF=$E2E_DIR/alsoft.conf
  unset ALSOFT_DRIVERS
}

# Starts the program, waits for its end and checks its exit code, that it
# wrote nothing on its output and exactly the line on its error output.
check_start() {
  local what=$1 program=$2 code=$3 line=$4
  e2e_start "$program"
  e2e_wait_exit "$E2E_PID" 15
  e2e_check_eq "$what, $program: exit code" "$code" "$E2E_EXIT"
  e2e_check_eq "$what, $program: output" "" "$(cat "$E2E_DIR/$program.out")"
  e2e_check_eq "$what, $program: error output" "$line" "$(cat "$E2E_DIR/$program.err")"
}

# ---- no display at all, as on a console or over ssh without X forwarding
(
  unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR
  e2e_capture_sound "$E2E_DIR/sound.wav"
  for program in veda trainer; do
    check_start "no display" "$program" 1 "$program: $NO_DISPLAY; $README_HELP"
  done
  sound_to_unknown_alsa_device
  check_start "no display, no sound" trainer 111 "trainer: $NO_DISPLAY, and $NO_SOUND; $SOUND_HELP"
  exit "$E2E_FAILURES"
) || E2E_FAILURES=$((E2E_FAILURES + 1))

# ---- a display that cannot be reached
(
  export DISPLAY=:4711
  e2e_capture_sound "$E2E_DIR/sound.wav"
  check_start "an unreachable display" veda 1 "veda: cannot open a window: the X display :4711 cannot be reached; $README_HELP"
  exit "$E2E_FAILURES"
) || E2E_FAILURES=$((E2E_FAILURES + 1))

# ---- an X server without OpenGL (no GLX extension)
display_file=$E2E_DIR/display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -extension GLX -nolisten tcp -noreset \
  3>"$display_file" >"$E2E_DIR/xvfb.log" 2>&1 &
E2E_XVFB_PID=$!
for _ in $(seq 200); do [ -s "$display_file" ] && break; sleep 0.05; done
[ -s "$display_file" ] || e2e_fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$display_file")"
(
  e2e_capture_sound "$E2E_DIR/sound.wav"
  for program in veda trainer; do
    check_start "no OpenGL" "$program" 1 \
      "$program: cannot open a window: the X display $DISPLAY gives no OpenGL window with a depth buffer; $README_HELP"
  done
  sound_to_unknown_alsa_device
  check_start "no OpenGL, no sound" trainer 111 \
    "trainer: cannot open a window: the X display $DISPLAY gives no OpenGL window with a depth buffer, and $NO_SOUND; $SOUND_HELP"
  exit "$E2E_FAILURES"
) || E2E_FAILURES=$((E2E_FAILURES + 1))
e2e_stop "$E2E_XVFB_PID"

# ---- a display with OpenGL, but no sound output
e2e_start_display
sound_to_unknown_alsa_device
check_start "no sound" trainer 111 "trainer: $NO_SOUND; $SOUND_HELP"
