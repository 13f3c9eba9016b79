# The README's recipe for the sound in a WAV file, taken from the README and
# run word for word in a fresh copy of the sources, with a home folder of
# its own and no sound settings in the environment: the trainer starts, E
# ends it, and the WAV file, 16-bit mono at the trainer's 44100 Hz, holds
# the start-up K and then the sign-off.
# Then the same file as alsoft.conf beside the programs, no variable, the
# trainer started from another folder: the sign-off is in the WAV file.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"
source "$(dirname "$0")/run_command.sh"

# "channels rate bits" from the WAV file's header.
wav_format() {
  python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = data.index(b"fmt ") + 8
_, channels, rate, _, _, bits = struct.unpack("<HHIIHH", data[at:at + 16])
print(channels, rate, bits)
PY
}

run_prepare_project
e2e_start_display
export HOME=$E2E_DIR/home
mkdir -p "$HOME"
unset ALSOFT_CONF ALSOFT_DRIVERS

# The first indented block of the README's section on the WAV file.
recipe=$(awk '
  /^## Hearing it, or a WAV file$/ { inSection = 1; next }
  inSection && /^## / { exit }
  inSection && /^    / { inBlock = 1; print substr($0, 5); next }
  inBlock && /^$/ { print; next }
  inBlock { exit }
' "$RUN_PROJECT/README.md")
[ -n "$recipe" ] || e2e_fail "no recipe found in the README"
e2e_log "the recipe:"$'\n'"$recipe"

(cd "$RUN_PROJECT" && exec bash -c "$recipe" >"$E2E_DIR/recipe.out" 2>"$E2E_DIR/recipe.err") &
recipe_pid=$!
E2E_CHILD_PIDS+=("$recipe_pid")

TRAINER_WINDOW=$(e2e_window_by_title '^Kopzenit - Okt' 120)   # configuring takes a while on a busy machine
sleep 1.5   # parts the start-up signal from the sign-off
trainer_keys e
e2e_wait_exit "$recipe_pid" 15
e2e_check_eq "exit code after E" 0 "$E2E_EXIT"

WAV=$HOME/kopzenit.wav
[ -s "$WAV" ] || e2e_fail "no WAV file at $WAV"
e2e_check_eq "the WAV file's channels, rate and bits" "1 44100 16" "$(wav_format "$WAV")"
trainer_check_sound "the start-up K" "$WAV" 0 "$(trainer_startup_pieces)"
trainer_check_sound "the sign-off" "$WAV" 1 "$(trainer_quit_pieces)"

rm "$WAV"
cp "$HOME/kopzenit-wave.conf" "$RUN_PROJECT/build/bin/alsoft.conf"
e2e_start "$RUN_PROJECT/build/bin/trainer"
TRAINER_WINDOW=$(e2e_window_of_pid "$E2E_PID")
sleep 1.5   # parts the start-up signal from the sign-off
trainer_keys e
e2e_wait_exit "$E2E_PID" 15
e2e_check_eq "exit code after E, alsoft.conf beside the programs" 0 "$E2E_EXIT"
[ -s "$WAV" ] || e2e_fail "no WAV file at $WAV from alsoft.conf beside the programs"
trainer_check_sound "the sign-off, alsoft.conf beside the programs" "$WAV" 1 "$(trainer_quit_pieces)"
