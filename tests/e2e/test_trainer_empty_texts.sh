# Both texts left empty, twice: each time a new notice window opens beside
# the trainer, which asks again. With the font file beside it the trainer's
# cells are Cousine's. Closing the trainer's window ends it with exit code 0;
# the notices end by themselves.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"
source "$(dirname "$0")/veda.sh"

# The visible notice windows, one id a line.
notice_windows() { xdotool search --onlyvisible --name 'VEDA' 2>/dev/null || true; }

# xdotool's search gives nothing at all when a window vanishes while it
# looks, so "none left" is believed only when two searches agree.
no_notice_windows() {
  [ -z "$(notice_windows)" ] || return 1
  sleep 0.1
  [ -z "$(notice_windows)" ]
}

# Waits, at most 10 s, for a notice window other than the given one.
new_notice_window() {
  local known=$1 deadline id
  deadline=$(e2e_deadline 10)
  while e2e_before "$deadline"; do
    for id in $(notice_windows); do
      [ "$id" != "$known" ] && return 0
    done
    sleep 0.05
  done
  return 1
}

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"

trainer_start "$TRAINER_COUSINE_SIZE"
e2e_check_eq "client size with the font file" "$TRAINER_COUSINE_SIZE" "$(e2e_client_size "$TRAINER_WINDOW")"

trainer_keys t Return Return Return
VEDA_WINDOW=$(e2e_window_by_title 'VEDA')
e2e_check "the notice reaches its place and size" \
  e2e_wait_window_shape "$VEDA_WINDOW" "$VEDA_SIZE" "$VEDA_PLACE"
e2e_check_eq "notice title" "$VEDA_TITLE" "$(e2e_window_title "$VEDA_WINDOW")"

trainer_keys Return Return Return
e2e_check "a second notice opens after the second empty pair" new_notice_window "$VEDA_WINDOW"

e2e_close_window "$TRAINER_WINDOW"
e2e_wait_exit "$TRAINER_PID" 10
e2e_check_eq "trainer's exit code after the close" 0 "$E2E_EXIT"

deadline=$(e2e_deadline 15)
while ! no_notice_windows && e2e_before "$deadline"; do sleep 0.05; done
e2e_check_eq "notices up 15 s later" "" "$(notice_windows)"
