# The editor copy: F opens the desktop's text editor (xedit here, first on
# the PATH under the name of the list's first editor, whatever editors the
# machine has), a text put on the clipboard by another program ends the
# wait, the editor is closed, and the text is what the pass sends and logs.
# Then K, exit code 0.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

editor_windows() { xdotool search --onlyvisible --class xedit 2>/dev/null || true; }

command -v xedit >/dev/null || e2e_fail "xedit is not installed"
mkdir -p "$E2E_DIR/editors"
ln -s "$(command -v xedit)" "$E2E_DIR/editors/gnome-text-editor"
export PATH=$E2E_DIR/editors:$PATH

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"
e2e_set_clipboard "left over from before"

trainer_start "$TRAINER_COUSINE_SIZE"
trainer_keys t f
EDITOR_WINDOW=$(e2e_find_window 10 --class xedit) || e2e_fail "no editor window opened"
e2e_log "editor window $EDITOR_WINDOW"
sleep 1   # the trainer keeps polling the emptied clipboard
e2e_check_eq "editor windows while the trainer waits" 1 "$(editor_windows | grep -c .)"

e2e_set_clipboard $'\u00c1rv\u00edz'
deadline=$(e2e_deadline 10)
while [ -n "$(editor_windows)" ] && e2e_before "$deadline"; do sleep 0.05; done
e2e_check_eq "editor windows after the copy" "" "$(editor_windows)"

trainer_keys Return 3 0 t
trainer_send_selection_and_quit

sent_line=$(sed -n '7p' "$TRAINER_LOG" | od -An -c | tr -s ' ')
e2e_check_eq "the copied text in the send log" "$(printf '\xc1RV\xcdZ\r\n' | od -An -c | tr -s ' ')" "$sent_line"
