# A clipboard owner that hands its text over in an incremental transfer one
# byte every 1.5 s, without end. V: the trainer gives up the whole transfer
# within its deadline, takes the empty text ("A VAGOLAP URES!") and has the
# text typed. The editor copy: while the trainer polls that owner, Esc ends
# the wait at once.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

# Starts the owner, which takes the clipboard from whoever had it.
start_dribbling_owner() {
  "$E2E_TEST_BIN/incr_dribbler" 1.5 >"$E2E_DIR/dribbler.out" 2>&1 &
  E2E_CHILD_PIDS+=("$!")
  for _ in $(seq 200); do
    grep -q owner "$E2E_DIR/dribbler.out" && return 0
    sleep 0.05
  done
  e2e_fail "the dribbling owner did not take the clipboard"
}

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"
mkdir -p "$E2E_DIR/editors"
ln -s "$(command -v xedit)" "$E2E_DIR/editors/gnome-text-editor"
export PATH=$E2E_DIR/editors:$PATH

e2e_log "V"
start_dribbling_owner
trainer_start "$TRAINER_COUSINE_SIZE"
trainer_keys t
sleep 0.5
e2e_check_between "seconds from V to the empty text's answer" \
  "$(e2e_seconds_from_keys_to_change "$TRAINER_WINDOW" 60 v)" 0 12
trainer_keys e e Return Return 3 0 t
trainer_send_selection_and_quit
e2e_check_eq "the typed text in the send log" "$(printf 'EE\r\n' | od -An -c)" "$(sed -n '7p' "$TRAINER_LOG" | od -An -c)"

e2e_log "Esc in the editor copy"
trainer_start "$TRAINER_COUSINE_SIZE"
trainer_keys t f
e2e_find_window 10 --class xedit >/dev/null || e2e_fail "no editor window opened"
start_dribbling_owner
sleep 2   # the trainer is now reading the owner's transfer
e2e_check_between "seconds from Esc to the empty text's answer" \
  "$(e2e_seconds_from_keys_to_change "$TRAINER_WINDOW" 30 Escape)" 0 1.2
e2e_close_and_check_quick_end "$TRAINER_WINDOW" "$TRAINER_PID"
