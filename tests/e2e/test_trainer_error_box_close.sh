# With a folder where the send log should be, a pass cannot open the log and
# brings the error box #53. Closing the trainer's window while the box is up
# ends the trainer at once with exit code 0, and the box with it; nothing is
# written in the folder.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"
mkdir "$TRAINER_LOG"
e2e_set_clipboard 'E'

trainer_start "$TRAINER_COUSINE_SIZE"
trainer_keys t v Return 1 2 t
sleep 0.5   # the selection waits for a key pressed after it began
trainer_keys space
e2e_error_box 53 >/dev/null

e2e_close_and_check_quick_end "$TRAINER_WINDOW" "$TRAINER_PID"
e2e_check "the box went with the trainer" e2e_no_error_box_within_a_second 53
e2e_check_eq "what is in the log's folder" "" "$(ls -A "$TRAINER_LOG")"
