# Commands and the text editor: a started command runs on its own, a waited
# one has ended when the call returns, the editor the program started (and
# no other) ends when it is closed, and no child is left a zombie.
source "$(dirname "$0")/lib.sh" "$1"

e2e_start_display

# The first editor of the list, found first on PATH, is xedit under its name.
mkdir -p "$E2E_DIR/editors"
ln -s "$(command -v xedit)" "$E2E_DIR/editors/gnome-text-editor"
export PATH=$E2E_DIR/editors:$PATH

# An editor the user opened himself.
xedit "$E2E_DIR/users-own.txt" >/dev/null 2>&1 &
users_editor=$!
E2E_CHILD_PIDS+=("$users_editor")

e2e_start "$E2E_TEST_BIN/commands_driver" "$E2E_DIR"
driver=$E2E_PID
for _ in $(seq 100); do grep -q "editor started" "$E2E_DIR/notes" 2>/dev/null && break; sleep 0.05; done

e2e_check_eq "notes before the editor closes" \
  "$(printf 'started absent\nwaited present\neditor started')" "$(cat "$E2E_DIR/notes")"
e2e_check "the started command ran" test -e "$E2E_DIR/started"

editor=
for _ in $(seq 100); do
  editor=$(pgrep -P "$driver" -f gnome-text-editor || true)
  [ -n "$editor" ] && break
  sleep 0.05
done
[ -n "$editor" ] || e2e_fail "the driver started no editor"
# xedit sets no process number on its window; count the windows of its class.
editor_windows() { xdotool search --onlyvisible --class '^Xedit$' 2>/dev/null | wc -l; }
for _ in $(seq 200); do [ "$(editor_windows)" == 2 ] && break; sleep 0.05; done
e2e_check_eq "editor windows, the user's and the started one" 2 "$(editor_windows)"

no_zombies() { ! ps --ppid "$driver" -o stat= | grep -q Z; }
sleep 0.3
e2e_check "no zombie after the commands" no_zombies

driver_window=$(e2e_window_of_pid "$driver")
e2e_keys "$driver_window" space
for _ in $(seq 100); do [ -d "/proc/$editor" ] || break; sleep 0.05; done
e2e_check "the editor it started has ended and is reaped" test ! -d "/proc/$editor"
e2e_check "the user's own editor still runs" kill -0 "$users_editor"
e2e_check_eq "editor windows left" 1 "$(editor_windows)"

e2e_keys "$driver_window" space
e2e_wait_exit "$driver" 10
e2e_check_eq "exit code" 0 "$E2E_EXIT"
