# The README's pictures are what the trainer draws today: the driver draws
# its main menu and the screen after a pass with the letters echoed, and
# each matches the picture in assets/ pixel for pixel. The README shows
# both before its first section.
source "$(dirname "$0")/lib.sh" "$1"

ROOT=$(cd "$E2E_LIB_DIR/../.." && pwd)
e2e_copy_bin
"$E2E_TEST_BIN/readme_pictures" "$E2E_BIN" "$E2E_DIR/main-menu.ppm" "$E2E_DIR/letters-echo.ppm" ||
  e2e_fail "the driver drew no pictures"

for picture in main-menu letters-echo; do
  committed=$ROOT/assets/$picture.png
  [ -f "$committed" ] || e2e_fail "no $committed"
  e2e_check_eq "pixels of $picture.png differing from the frame drawn today" 0 \
    "$(e2e_pixels_differing "$E2E_DIR/$picture.ppm" "$committed")"
done

# The README's lines before its first section.
readme_top() { awk '/^## / { exit } { print }' "$ROOT/README.md"; }
for picture in main-menu letters-echo; do
  e2e_check "the README shows $picture.png before its first section" \
    grep -q "](assets/$picture.png)" <(readme_top)
done
