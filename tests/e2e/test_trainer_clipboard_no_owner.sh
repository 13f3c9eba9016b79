# V with no program owning the clipboard, while the root window's old cut
# buffer still holds a text: the clipboard is empty ("A VAGOLAP URES!"), the
# typing prompt follows, and the typed text is what the pass sends and logs.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"
xprop -root -format CUT_BUFFER0 8s -set CUT_BUFFER0 HELLO

trainer_start "$TRAINER_COUSINE_SIZE"
trainer_keys t v
sleep 0.5
trainer_keys e e Return Return 3 0 t
sleep 0.5   # the selection waits for a key pressed after it began
trainer_keys space
trainer_wait_for_log "Closed at" 30
sleep 1
trainer_keys k
e2e_wait_exit "$TRAINER_PID" 15
e2e_check_eq "exit code after K" 0 "$E2E_EXIT"

e2e_check_eq "the typed text in the send log" "$(printf 'EE\r\n' | od -An -c)" "$(sed -n '7p' "$TRAINER_LOG" | od -An -c)"
e2e_check_eq "the cut buffer left as it was" 'CUT_BUFFER0(STRING) = "HELLO"' "$(xprop -root CUT_BUFFER0)"
