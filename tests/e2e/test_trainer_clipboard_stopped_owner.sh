# V while the clipboard's owner is stopped (an xclip given SIGSTOP): the
# trainer waits for its answer only up to its silence limit of 2 s, then
# takes the empty text and asks for a typed one. Meanwhile its window goes
# on answering: a close request ends it within a second. The clipboard is
# never changed: the owner, let go on, still serves the user's text.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"

# A close while the trainer waits for the stopped owner.
e2e_start_clipboard_owner "USER TEXT"
kill -STOP "$E2E_OWNER_PID"
trainer_start "$TRAINER_COUSINE_SIZE"
trainer_keys t v
sleep 0.5   # well inside the silence limit
e2e_close_and_check_quick_end "$TRAINER_WINDOW" "$TRAINER_PID"
# Its request went to a window that has now ended with the trainer.
e2e_stop "$E2E_OWNER_PID"

# The empty text within the silence limit, and the owner's text kept.
e2e_start_clipboard_owner "USER TEXT"
kill -STOP "$E2E_OWNER_PID"
trainer_start "$TRAINER_COUSINE_SIZE"
trainer_keys t v
sleep 3   # past the silence limit: an owner that answers now comes too late
kill -CONT "$E2E_OWNER_PID"
sleep 0.5
e2e_check "the owner still runs after it went on" kill -0 "$E2E_OWNER_PID"
e2e_check_eq "the owner's text on the clipboard" "USER TEXT" "$(e2e_get_clipboard)"

trainer_keys e e Return Return 3 0 t
trainer_send_selection_and_quit
e2e_check_eq "the typed text in the send log" "$(printf 'EE\r\n' | od -An -c)" "$(sed -n '7p' "$TRAINER_LOG" | od -An -c)"
