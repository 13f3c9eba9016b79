# The editor the trainer started for an editor copy, holding unsaved text,
# is asked to close as a window manager asks (WM_DELETE_WINDOW), not killed:
# it records the question and stays, as an editor that asks whether to
# save. The trainer does not wait for its answer and goes on to the pass.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

RECORD=$E2E_DIR/editor.record
export UNSAVED_EDITOR_RECORD=$RECORD
mkdir -p "$E2E_DIR/editors"
ln -s "$E2E_TEST_BIN/unsaved_editor" "$E2E_DIR/editors/gnome-text-editor"
export PATH=$E2E_DIR/editors:$PATH

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"

trainer_start "$TRAINER_COUSINE_SIZE"
trainer_keys t f
editor_window=$(e2e_find_window 10 --classname unsaved_editor) || e2e_fail "no editor window opened"
editor_pid=$(xdotool getwindowpid "$editor_window")
E2E_CHILD_PIDS+=("$editor_pid")

e2e_set_clipboard "ab"
deadline=$(e2e_deadline 10)
until grep -q "asked to close" "$RECORD" 2>/dev/null || ! e2e_before "$deadline"; do sleep 0.05; done
e2e_check_eq "what the editor was told" "started
asked to close" "$(cat "$RECORD")"
sleep 0.5
e2e_check "the editor still runs" kill -0 "$editor_pid"

trainer_keys Return 3 0 t
trainer_send_selection_and_quit
e2e_check_eq "the copied text in the send log" "$(printf 'AB\r\n' | od -An -c)" "$(sed -n '7p' "$TRAINER_LOG" | od -An -c)"
