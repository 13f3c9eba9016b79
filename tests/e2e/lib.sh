# Shared by the end-to-end tests; each test script sources it with the
# build's bin folder as its first argument:
#
#   source "$(dirname "$0")/lib.sh" "$1"
#
# It gives the test a private X server (Xvfb, 24-bit, 1280 x 1024 unless the
# test asks for another screen size) with openbox as the window manager, a
# temp folder holding a copy of the bin folder (so logs and icons never
# touch the build), and helpers to start the programs, find their windows,
# read their place, size and title, send keys, close them, set the
# clipboard, take screenshots and capture sound into a WAV file. Everything
# started here is stopped again when the test exits.
#
# How the windows are found and driven: by the program's process id (SDL
# sets _NET_WM_PID) or by a title pattern, with xdotool search --onlyvisible
# polled every 50 ms against a deadline. The outer corner is xwininfo's
# absolute client corner less the frame sizes openbox reports in
# _NET_FRAME_EXTENTS; the title is _NET_WM_NAME read as UTF-8. Keys are real
# XTEST presses (xdotool key) after the window has been activated, as from a
# keyboard; a close is wmctrl -c, which the window manager turns into the
# window's close request. Screenshots are xwd dumps of the client window.

# shellcheck disable=SC2034  # the variables set here serve the test scripts
set -euo pipefail

if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 <build/bin folder>" >&2
  exit 2
fi

E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_SOURCE_BIN=$(cd "$1" && pwd)
E2E_TEST_BIN=$(cd "$E2E_SOURCE_BIN/.." && pwd)/test-bin
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/e2e_$(basename "$0" .sh)_XXXXXX")
E2E_BIN=$E2E_DIR/bin
E2E_XVFB_PID=
E2E_WM_PID=
E2E_CHILD_PIDS=()
E2E_WINDOW=
E2E_FAILURES=0

export LC_ALL=C.UTF-8
export XDG_CONFIG_HOME=$E2E_DIR/config
export XDG_CACHE_HOME=$E2E_DIR/cache
export XDG_RUNTIME_DIR=$E2E_DIR/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

e2e_log() { echo "[$(date +%T.%N | cut -c1-12)] $*" >&2; }

# ---- results ---------------------------------------------------------------

e2e_fail() {
  e2e_log "FAIL: $*"
  exit 1
}

# A failed check is reported and counted; the test goes on and fails at exit.
e2e_check() {
  local what=$1
  shift
  if "$@"; then
    e2e_log "ok: $what"
  else
    e2e_log "FAILED: $what"
    E2E_FAILURES=$((E2E_FAILURES + 1))
  fi
}

e2e_check_eq() {
  local what=$1 expected=$2 actual=$3
  if [ "$expected" == "$actual" ]; then
    e2e_log "ok: $what = $actual"
  else
    e2e_log "FAILED: $what: expected [$expected], got [$actual]"
    E2E_FAILURES=$((E2E_FAILURES + 1))
  fi
}

# Two files hold the same bytes; when not, both are shown byte by byte.
e2e_check_same_bytes() {
  local what=$1 expected=$2 actual=$3
  if cmp -s "$expected" "$actual"; then
    e2e_log "ok: $what"
  else
    e2e_log "FAILED: $what: bytes differ (< expected, > actual)"
    diff <(od -An -c -w16 -v "$expected") <(od -An -c -w16 -v "$actual") >&2 || true
    E2E_FAILURES=$((E2E_FAILURES + 1))
  fi
}

# True when low <= value <= high; decimals allowed.
e2e_between() {
  awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'
}

e2e_check_between() {
  local what=$1 value=$2 low=$3 high=$4
  if e2e_between "$value" "$low" "$high"; then
    e2e_log "ok: $what = $value (within $low..$high)"
  else
    e2e_log "FAILED: $what = $value, not within $low..$high"
    E2E_FAILURES=$((E2E_FAILURES + 1))
  fi
}

# ---- clean-up --------------------------------------------------------------

e2e_stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  kill -CONT "$pid" 2>/dev/null || true   # a stopped process ends only when it goes on
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.05
  done
  kill -9 "$pid" 2>/dev/null || true
}

e2e_cleanup() {
  local status=$?
  local pid
  for pid in "${E2E_CHILD_PIDS[@]}"; do e2e_stop "$pid"; done
  e2e_stop "$E2E_WM_PID"
  e2e_stop "$E2E_XVFB_PID"
  if [ "$status" -eq 0 ] && [ "$E2E_FAILURES" -gt 0 ]; then
    status=1
  fi
  if [ "$status" -eq 0 ]; then
    rm -rf "$E2E_DIR"
  else
    e2e_log "test failed; its files stay in $E2E_DIR"
  fi
  exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

# ---- the X server and the window manager -------------------------------------

# The screen's size may be given as WIDTHxHEIGHT.
e2e_start_display() {
  local displayFile=$E2E_DIR/display screenSize=${1:-1280x1024}
  : >"$displayFile"
  Xvfb -displayfd 3 -screen 0 "${screenSize}x24" -nolisten tcp -noreset \
    3>"$displayFile" >"$E2E_DIR/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  for _ in $(seq 200); do
    [ -s "$displayFile" ] && break
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "Xvfb did not start (see $E2E_DIR/xvfb.log)"
    sleep 0.05
  done
  [ -s "$displayFile" ] || e2e_fail "Xvfb gave no display number"
  DISPLAY=":$(head -n1 "$displayFile")"
  export DISPLAY

  openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
  E2E_WM_PID=$!
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  e2e_fail "openbox did not take over the display"
}

# ---- the programs --------------------------------------------------------------

e2e_copy_bin() {
  cp -a "$E2E_SOURCE_BIN" "$E2E_BIN"
  # A send log left there by the trainer run by hand is no part of a test.
  rm -rf "$E2E_BIN/dodadorur.log"
}

# Sound into a WAV file, through OpenAL Soft's wave writer, in real time.
e2e_capture_sound() {
  local wav=$1
  cat >"$E2E_DIR/alsoft.conf" <<EOF
[general]
drivers=wave

[wave]
file=$wav
EOF
  export ALSOFT_CONF=$E2E_DIR/alsoft.conf
  export ALSOFT_DRIVERS=wave
}

# No audio output at all: OpenAL Soft is offered no driver it knows.
e2e_without_sound() {
  cat >"$E2E_DIR/alsoft.conf" <<EOF
[general]
drivers=no-such-driver
EOF
  export ALSOFT_CONF=$E2E_DIR/alsoft.conf
  export ALSOFT_DRIVERS=no-such-driver
}

e2e_now() { date +%s.%N; }

# A moment <seconds> from now, for e2e_before.
e2e_deadline() { awk -v s="$1" -v n="$(e2e_now)" 'BEGIN { printf "%.3f", n + s }'; }

# True while the moment from e2e_deadline lies ahead.
e2e_before() { awk -v d="$1" -v n="$(e2e_now)" 'BEGIN { exit !(n < d) }'; }

# Seconds from one time of e2e_now to another, to the millisecond.
e2e_seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }

# Starts a program of the copied bin folder (or any path) in the background
# from the test's temp folder, its output in <name>.out/.err there. Sets
# E2E_PID and E2E_STARTED.
e2e_start() {
  local program=$1
  shift
  case $program in */*) ;; *) program=$E2E_BIN/$program ;; esac
  local name
  name=$(basename "$program")
  (cd "$E2E_DIR" && exec "$program" "$@" >"$E2E_DIR/$name.out" 2>"$E2E_DIR/$name.err") &
  E2E_PID=$!
  E2E_STARTED=$(e2e_now)
  E2E_CHILD_PIDS+=("$E2E_PID")
}

# Waits for a started program to end, at most <seconds>, and sets E2E_EXIT
# to its exit code, or to "timeout" after stopping it, and E2E_ENDED to the
# time it was seen ended. Call it directly, not
# in $(...): only this shell can collect its child's exit code.
e2e_wait_exit() {
  local pid=$1 deadline
  deadline=$(e2e_deadline "$2")
  while [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null || echo gone)" != Z ] && [ -d "/proc/$pid" ]; do
    if ! e2e_before "$deadline"; then
      e2e_stop "$pid"
      wait "$pid" 2>/dev/null || true
      E2E_EXIT=timeout
      E2E_ENDED=$(e2e_now)
      return 0
    fi
    sleep 0.01
  done
  E2E_ENDED=$(e2e_now)
  E2E_EXIT=0
  wait "$pid" || E2E_EXIT=$?
}

# ---- windows -------------------------------------------------------------------

# Looks every 50 ms, at most <seconds>, for a visible window that xdotool
# search finds with the given options; prints the first found.
e2e_find_window() {
  local deadline found
  deadline=$(e2e_deadline "$1")
  shift
  while e2e_before "$deadline"; do
    found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1 || true)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# The visible top-level window of a process; fails after <seconds> (10).
e2e_window_of_pid() {
  local pid=$1 seconds=${2:-10}
  e2e_find_window "$seconds" --pid "$pid" || e2e_fail "no visible window of process $pid within $seconds s"
}

# The visible window whose title matches the regular expression.
e2e_window_by_title() {
  local pattern=$1 seconds=${2:-10}
  e2e_find_window "$seconds" --name "$pattern" ||
    e2e_fail "no visible window titled like [$pattern] within $seconds s"
}

# The title as the window manager shows it: _NET_WM_NAME in UTF-8.
e2e_window_title() {
  xprop -id "$1" -notype -f _NET_WM_NAME 8u '$0\n' _NET_WM_NAME |
    sed -n 's/^_NET_WM_NAME"\(.*\)"$/\1/p'
}

# The client area's size, "width height".
e2e_client_size() {
  xwininfo -id "$1" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }'
}

# The frame's sizes as the window manager reports them: "left right top bottom".
e2e_frame_extents() {
  xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ','
}

# The outer top-left corner, frame and caption included, "x y".
e2e_outer_place() {
  local id=$1 left top
  read -r left _ top _ <<<"$(e2e_frame_extents "$id")"
  xwininfo -id "$id" |
    awk -v l="${left:-0}" -v t="${top:-0}" '
      /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
      END { print x - l, y - t }'
}

# Waits until a window shows the given client size and outer place, which
# the program gives it only after its first steps; fails after <seconds>.
e2e_wait_window_shape() {
  local id=$1 size=$2 place=$3 deadline
  deadline=$(e2e_deadline "${4:-10}")
  while e2e_before "$deadline"; do
    if [ "$(e2e_client_size "$id")" == "$size" ] && [ "$(e2e_outer_place "$id")" == "$place" ]; then
      return 0
    fi
    sleep 0.05
  done
  e2e_log "window $id: size [$(e2e_client_size "$id")], place [$(e2e_outer_place "$id")]"
  return 1
}

# The run-time error box of that number ("Unhandled Error #<number>"); it
# has no window class, which xdotool's search needs, so it is found in the
# window manager's list. Fails after 10 s.
e2e_error_box() {
  local number=$1 found
  for _ in $(seq 200); do
    found=$(e2e_error_boxes "$number" | head -n1)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "no error box #$number"
}

# The ids of the error boxes of that number now shown, one a line.
e2e_error_boxes() {
  wmctrl -l | awk -v title=" Unhandled Error #$1" 'substr($0, length($0) - length(title) + 1) == title { print $1 }'
}

# True when no error box of that number is left within a second (the X
# server drops a box once its process has ended).
e2e_no_error_box_within_a_second() {
  for _ in $(seq 20); do
    [ -z "$(e2e_error_boxes "$1")" ] && return 0
    sleep 0.05
  done
  return 1
}

# Gives the window the keyboard focus, as a click on it would.
e2e_focus() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
}

# Real key presses (through XTEST, as from a keyboard) to the window, which
# gets the focus first; keys in xdotool's names (a, Return, shift, F4, ...).
e2e_keys() {
  local id=$1
  shift
  e2e_focus "$id"
  xdotool key --delay 40 "$@"
}

# Text typed into the window, one key press per character.
e2e_type() {
  local id=$1 text=$2
  e2e_focus "$id"
  xdotool type --delay 40 -- "$text"
}

# A close request, as the caption's close button sends it through the window
# manager.
e2e_close_window() {
  wmctrl -i -c "$1"
}

# Closes the window and checks that its process then ends with exit code 0
# within a second.
e2e_close_and_check_quick_end() {
  local window=$1 pid=$2 closed
  closed=$(e2e_now)
  e2e_close_window "$window"
  e2e_wait_exit "$pid" 10
  e2e_check_eq "exit code after the close" 0 "$E2E_EXIT"
  e2e_check_between "seconds from the close to the end" "$(e2e_seconds "$closed" "$E2E_ENDED")" 0 1
}

# The clipboard's text (UTF-8), owned by an xclip that serves it until the
# display ends.
e2e_set_clipboard() {
  printf '%s' "$1" | xclip -selection clipboard -target UTF8_STRING -i >/dev/null 2>&1
}

e2e_get_clipboard() {
  xclip -selection clipboard -target UTF8_STRING -o 2>/dev/null
}

# The clipboard's text from a file (UTF-8, of any size: xclip hands a long
# text over in chunks), served until the display ends.
e2e_set_clipboard_file() {
  xclip -selection clipboard -target UTF8_STRING -i "$1" >/dev/null 2>&1
}

# An owner of the clipboard that the test can stop (kill -STOP) and let go
# on: an xclip in the foreground, a child of the test, serving the text.
# Returns once the text is served; sets E2E_OWNER_PID.
e2e_start_clipboard_owner() {
  local text=$1
  printf '%s' "$text" >"$E2E_DIR/owner.txt"
  xclip -quiet -selection clipboard -target UTF8_STRING -i "$E2E_DIR/owner.txt" >>"$E2E_DIR/owner.log" 2>&1 &
  E2E_OWNER_PID=$!
  E2E_CHILD_PIDS+=("$E2E_OWNER_PID")
  for _ in $(seq 200); do
    [ "$(e2e_get_clipboard)" == "$text" ] && return 0
    sleep 0.05
  done
  e2e_fail "the clipboard owner did not serve its text"
}

# The client area as it is on the screen now, in X's window dump format
# (name the file .xwd; ImageMagick reads it). Quick: compare it later.
e2e_screenshot() {
  local id=$1 file=$2
  xwd -silent -id "$id" -out "$file"
}

# The window's icon as the window manager reads it: "width,height,pixels..."
# with each pixel as a 32-bit ARGB number.
e2e_window_icon() {
  xprop -id "$1" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON |
    sed -n 's/^_NET_WM_ICON=//p' | tr -d ' '
}

# A picture file in the same form, to compare with e2e_window_icon.
e2e_picture_as_icon() {
  local size
  size=$(identify -format '%w,%h' "$1")
  convert "$1" -depth 8 rgba:- | od -An -tu1 -v |
    awk -v size="$size" '
      { for (i = 1; i <= NF; i++) byte[n++] = $i }
      END {
        out = size
        for (i = 0; i < n; i += 4)
          out = out sprintf(",%.0f", byte[i + 3] * 16777216 + byte[i] * 65536 + byte[i + 1] * 256 + byte[i + 2])
        print out
      }'
}

# The number of pixels in which two pictures of the same size differ, or
# the two sizes when they differ.
e2e_pixels_differing() {
  local first=$1 second=$2 firstSize secondSize
  firstSize=$(identify -format '%wx%h' "$first")
  secondSize=$(identify -format '%wx%h' "$second")
  if [ "$firstSize" != "$secondSize" ]; then
    echo "sizes $firstSize and $secondSize"
    return 0
  fi
  # compare ends with 1 when the pictures differ, which is an answer here,
  # and with 2 when it could not compare them, which is shown as the answer.
  local result status=0
  result=$(compare -metric AE "$first" "$second" "$E2E_DIR/difference.png" 2>&1 >/dev/null) || status=$?
  if [ "$status" -gt 1 ]; then
    echo "no comparison: $result"
  else
    echo "${result%% *}"
  fi
}

# The window's picture once it has stayed the same for a quarter of a
# second (at most 10 s), as a check sum.
e2e_settled_picture() {
  local id=$1 last now
  last=$(xwd -silent -id "$id" | md5sum)
  for _ in $(seq 40); do
    sleep 0.25
    now=$(xwd -silent -id "$id" | md5sum)
    [ "$now" == "$last" ] && break
    last=$now
  done
  echo "$last"
}

# Presses the keys in the window once its picture has settled and waits
# until the picture differs from that, looking every 50 ms, at most
# <seconds>; prints the seconds from the presses to the change, or 999999
# when none came.
e2e_seconds_from_keys_to_change() {
  local id=$1 seconds=$2 before pressed deadline
  shift 2
  e2e_focus "$id"
  before=$(e2e_settled_picture "$id")
  xdotool key --delay 40 "$@"
  pressed=$(e2e_now)
  deadline=$(e2e_deadline "$seconds")
  while e2e_before "$deadline"; do
    if [ "$(xwd -silent -id "$id" | md5sum)" != "$before" ]; then
      e2e_seconds "$pressed" "$(e2e_now)"
      return 0
    fi
    sleep 0.05
  done
  e2e_log "the window's picture did not change within $seconds s of the keys $*"
  echo 999999
}

# The screen-font driver's window at its place shows, pixel for pixel, the
# frame the driver's drawing code wrote to <expected>. The window is left
# in E2E_WINDOW.
e2e_screen_font_driver_shows_its_frame() {
  local expected=$1 window shot difference
  e2e_start "$E2E_TEST_BIN/screen_font_driver" "$E2E_SOURCE_BIN/Cousine-Regular.ttf" "$expected"
  window=$(e2e_window_of_pid "$E2E_PID")
  e2e_wait_window_shape "$window" "1200 880" "40 30" || e2e_fail "the window did not reach its place and size"
  for _ in $(seq 100); do [ -s "$expected" ] && break; sleep 0.05; done
  shot=$E2E_DIR/screenshot.xwd
  for _ in $(seq 20); do
    e2e_screenshot "$window" "$shot"
    difference=$(e2e_pixels_differing "$expected" "$shot")
    [ "$difference" == 0 ] && break
    sleep 0.05
  done
  e2e_check_eq "pixels differing from the drawn frame" 0 "$difference"
  E2E_WINDOW=$window
}
