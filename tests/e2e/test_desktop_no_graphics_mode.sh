# Without the window's OpenGL graphics mode (an X server without GLX) both
# programs end at start with exit code 1 and no message.
source "$(dirname "$0")/lib.sh" "$1"

# A private X server like the harness's, but without the GLX extension.
display_file=$E2E_DIR/display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -extension GLX -nolisten tcp -noreset \
  3>"$display_file" >"$E2E_DIR/xvfb.log" 2>&1 &
E2E_XVFB_PID=$!
for _ in $(seq 200); do [ -s "$display_file" ] && break; sleep 0.05; done
[ -s "$display_file" ] || e2e_fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$display_file")"
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"

for program in veda trainer; do
  e2e_start "$program"
  e2e_wait_exit "$E2E_PID" 10
  e2e_check_eq "$program exit code" 1 "$E2E_EXIT"
  e2e_check_eq "$program messages" "" "$(cat "$E2E_DIR/$program.out" "$E2E_DIR/$program.err")"
done
