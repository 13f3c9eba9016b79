#!/usr/bin/env bash
# Whether the beacon's sound keeps its timing while every core is busy. The
# trainer runs under a private X server (the end-to-end helpers) and sends
# the typed beacon text "CQ DE HA5XYZ" at 25 WPM every 2 s; once the first
# pass starts, one busy loop per core runs at the ordinary priority. After
# the given seconds (600 by default) Esc ends the beacon between two passes
# and K quits. OpenAL Soft's wave writer records the sound in real time; the
# recording is cut into passes at the pauses between them, and every pass is
# compared, tone by tone, with the pieces the text keys. Prints the passes
# found and exact, each failing pass with its faults, the worst tone-start
# and pass-length deviations, the feeder thread's scheduling and the load
# before and after; the exit code is 0 when every pass is exact. The files of
# a failed run stay in its temp folder.
#
#   tests/bench/beacon_under_load.sh [seconds, default 600] [bin folder, default build/bin]
#
# Run as root, the feeder gets real-time scheduling; without the right to
# raise a priority it stays at nice 0, beside the load, as for most users:
#
#   setpriv --bounding-set -sys_nice --inh-caps -sys_nice tests/bench/beacon_under_load.sh
BENCH_SECONDS=${1:-600}
BENCH_BIN=${2:-$(dirname "$0")/../../build/bin}
source "$(dirname "$0")/../e2e/lib.sh" "$BENCH_BIN"
source "$E2E_LIB_DIR/trainer.sh"

BEACON_TEXT='CQ DE HA5XYZ'
BEACON_CODES=(-.-. --.- " " -.. . " " .... .- ..... -..- -.-- --..)
BEACON_WPM=25
BEACON_PERIOD=2
PASS_GAP_SECONDS=1.2   # the longest silence inside a pass, a word gap, is 0.34 s
LOAD_PIDS=()

# One busy shell loop per core, at the priority this script has (nice 0
# when started as usual).
start_load() {
  local pid
  for _ in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    pid=$!
    LOAD_PIDS+=("$pid")
    E2E_CHILD_PIDS+=("$pid")
  done
  e2e_log "load: ${#LOAD_PIDS[@]} busy loops at nice $(ps -o nice= -p "${LOAD_PIDS[0]}" | tr -d ' ')"
}

stop_load() {
  local pid
  for pid in "${LOAD_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${LOAD_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  LOAD_PIDS=()
  e2e_log "load stopped"
}

# The scheduling of the trainer's thread named "audio feeder": its policy,
# real-time priority and nice value, from /proc.
feeder_scheduling() {
  local task
  for task in /proc/"$TRAINER_PID"/task/*; do
    [ "$(cat "$task/comm" 2>/dev/null)" == "audio feeder" ] || continue
    # The fields after the command's closing parenthesis, from the state on.
    sed 's/^.*) //' "$task/stat" | awk -v tid="${task##*/}" '{
      split("SCHED_OTHER SCHED_FIFO SCHED_RR SCHED_BATCH SCHED_ISO SCHED_IDLE", names, " ")
      printf "thread %s: %s, real-time priority %s, nice %s\n", tid, names[$39 + 1], $38, $17
    }'
    return 0
  done
  echo "no thread named \"audio feeder\""
}

passes_logged() { grep -ac "Closed at" "$TRAINER_LOG" || true; }

uptime_now() { uptime | sed 's/^.*load/load/'; }

greater() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# Checks stretches 1 to <count> cut from the recording (stretch 0 is the
# start-up signal) as passes; prints the summary and fails when any pass is
# not exact.
check_passes() {
  local count=$1 prefix=$2 pieces rate index start length exact=0
  local worstStart=0 worstStartPass=- worstLength=0 worstLengthPass=-
  pieces=$(trainer_keyed_pieces "$BEACON_WPM" "$TRAINER_SIGNAL_HZ" "${BEACON_CODES[@]}")
  rate=$(python3 -c "import struct, sys; print(struct.unpack('<I', open(sys.argv[1], 'rb').read()[24:28])[0])" "${prefix}0.wav")
  for index in $(seq "$count"); do
    # shellcheck disable=SC2086
    if python3 "$E2E_LIB_DIR/wav_runs.py" "${prefix}$index.wav" $pieces >"$E2E_DIR/pass$index.txt"; then
      exact=$((exact + 1))
    else
      echo "pass $index not exact:"
      grep '^FAIL' "$E2E_DIR/pass$index.txt" | sed 's/^/  /'
    fi
    # How far the worst tone start lies from its place, in samples, and the
    # pass's length from its ideal, in ms; wav_runs prints both as
    # "measured (ideal)".
    read -r start length < <(awk '
      function off(measured, ideal) { d = measured - substr(ideal, 2); return d < 0 ? -d : d }
      /^tone / { d = off($4, $5); if (d > s) s = d }
      /^first tone start/ { l = off($8, $10) }
      END { printf "%.1f %.2f\n", s, l }' "$E2E_DIR/pass$index.txt")
    if greater "$start" "$worstStart"; then worstStart=$start worstStartPass=$index; fi
    if greater "$length" "$worstLength"; then worstLength=$length worstLengthPass=$index; fi
  done
  echo "passes found: $count, exact: $exact"
  echo "worst tone start off its place: $worstStart samples" \
    "($(awk -v s="$worstStart" -v r="$rate" 'BEGIN { printf "%.2f", s * 1000 / r }') ms at $rate Hz), pass $worstStartPass"
  echo "worst pass length off its ideal: $worstLength ms, pass $worstLengthPass"
  [ "$exact" -eq "$count" ]
}

e2e_start_display
e2e_copy_bin
WAV=$E2E_DIR/sound.wav
e2e_capture_sound "$WAV"

trainer_start "$TRAINER_COUSINE_SIZE"
sleep 1.5   # parts the start-up signal from the first pass
# Beacon mode; no text to send, the beacon text typed; its period; the speed;
# the beacon text chosen.
trainer_keys b Return Return
e2e_type "$TRAINER_WINDOW" "$BEACON_TEXT"
trainer_keys Return "$BEACON_PERIOD" Return "${BEACON_WPM:0:1}" "${BEACON_WPM:1:1}" b

LOAD_BEFORE=$(uptime_now)
start_load
sleep 0.5
trainer_keys space
STARTED=$(e2e_now)
trainer_wait_for_log "Opened at" 30
FEEDER=$(feeder_scheduling)
e2e_log "feeder: $FEEDER"
e2e_log "sending for $BENCH_SECONDS s under load"
sleep "$BENCH_SECONDS"

# Esc right after a footer lands in the wait; the next pass reads it before
# it sends anything.
LOAD_DURING=$(uptime_now)
logged=$(passes_logged)
deadline=$(e2e_deadline 60)
while [ "$(passes_logged)" -le "$logged" ] && e2e_before "$deadline"; do sleep 0.02; done
trainer_keys Escape
SECONDS_SENT=$(e2e_seconds "$STARTED" "$(e2e_now)")
stop_load
sleep "$BEACON_PERIOD"
trainer_quit_from_post_send_menu
LOAD_AFTER=$(uptime_now)

PASSES=$(passes_logged)
e2e_log "cutting the recording of ${SECONDS_SENT} s ($(du -h "$WAV" | cut -f1)) into passes"
STRETCHES=$(python3 "$E2E_LIB_DIR/wav_segment.py" "$WAV" "$PASS_GAP_SECONDS" all "$E2E_DIR/stretch")
# Start-up signal, the passes, sign-off signal.
e2e_check_eq "stretches of sound: start-up, $PASSES logged passes, sign-off" $((PASSES + 2)) "$STRETCHES"
# shellcheck disable=SC2046
e2e_check "start-up signal" python3 "$E2E_LIB_DIR/wav_runs.py" "$E2E_DIR/stretch0.wav" $(trainer_startup_pieces) >/dev/null

echo "beacon \"$BEACON_TEXT\" at $BEACON_WPM WPM every $BEACON_PERIOD s for $SECONDS_SENT s, $(nproc) busy loops"
echo "audio feeder $FEEDER"
echo "load before: $LOAD_BEFORE"
echo "load during: $LOAD_DURING"
echo "load after:  $LOAD_AFTER"
e2e_check "every pass exact" check_passes $((STRETCHES - 2)) "$E2E_DIR/stretch"
