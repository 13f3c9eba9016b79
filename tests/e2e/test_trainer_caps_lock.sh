# Caps Lock, which types no character, is a key like any other: it ends the
# wait after the text selection, and in the post-send menu it shows the
# status screen, the same screen as another key that is no choice.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

e2e_start_display
e2e_copy_bin
rm "$E2E_BIN/Cousine-Regular.ttf"
e2e_capture_sound "$E2E_DIR/sound.wav"
e2e_set_clipboard 'E'

trainer_start "$TRAINER_BUILT_IN_SIZE"
trainer_keys t v Return 1 2 t
sleep 0.5   # the selection waits for a key pressed after it began
trainer_keys Caps_Lock
trainer_wait_for_log "Closed at" 10
sleep 1.5   # the end rest has sounded; the post-send menu waits for a key

menu=$E2E_DIR/menu.xwd
after_caps_lock=$E2E_DIR/after_caps_lock.xwd
after_x=$E2E_DIR/after_x.xwd
e2e_screenshot "$TRAINER_WINDOW" "$menu"
trainer_keys Caps_Lock
sleep 0.5
e2e_screenshot "$TRAINER_WINDOW" "$after_caps_lock"
trainer_keys x
sleep 0.5
e2e_screenshot "$TRAINER_WINDOW" "$after_x"
e2e_check "Caps Lock changed the screen" \
  test "$(e2e_pixels_differing "$menu" "$after_caps_lock")" != 0
e2e_check_eq "pixels differing between the screens after Caps Lock and after x" \
  0 "$(e2e_pixels_differing "$after_caps_lock" "$after_x")"

trainer_keys k
e2e_wait_exit "$TRAINER_PID" 15
e2e_check_eq "exit code after K" 0 "$E2E_EXIT"
