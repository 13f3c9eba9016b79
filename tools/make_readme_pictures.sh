#!/usr/bin/env bash
# Draws the pictures the README shows (assets/main-menu.png and
# assets/letters-echo.png) from the trainer's own frames, on the headless
# backend of the test build (run tools/test.sh, or build with the tests,
# first). Run it after a change to what the trainer draws; a test checks
# that the pictures still match.
set -euo pipefail
cd "$(dirname "$0")/.."
driver=build/test-bin/readme_pictures
[ -x "$driver" ] || { echo "no $driver: build the tests first (bash tools/test.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a build/bin/. "$work/"
rm -f "$work/dodadorur.log"
"$driver" "$work" "$work/main-menu.ppm" "$work/letters-echo.ppm"
mkdir -p assets
for picture in main-menu letters-echo; do
  # No time chunks: the same frame always gives the same file.
  convert "$work/$picture.ppm" -strip -define png:exclude-chunks=date,time "assets/$picture.png"
done
echo "written: assets/main-menu.png assets/letters-echo.png"
