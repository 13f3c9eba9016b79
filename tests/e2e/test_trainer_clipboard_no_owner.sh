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
trainer_send_selection_and_quit

e2e_check_eq "the typed text in the send log" "$(printf 'EE\r\n' | od -An -c)" "$(sed -n '7p' "$TRAINER_LOG" | od -An -c)"
e2e_check_eq "the cut buffer left as it was" 'CUT_BUFFER0(STRING) = "HELLO"' "$(xprop -root CUT_BUFFER0)"
