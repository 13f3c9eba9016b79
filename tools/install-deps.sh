#!/usr/bin/env bash
# Installs the Debian packages that are missing, for one of two uses:
#   run   building and running the programs;
#   test  that and the tests (the default).
# Does nothing when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

run_packages=(
  build-essential cmake pkg-config python3
  libsdl2-dev libsdl2-image-dev libopenal-dev libasound2-dev libfreetype-dev zlib1g-dev libgl-dev libx11-dev
  libopenal1
  console-data console-setup-linux fonts-croscore
)
test_packages=(
  libgtest-dev libbenchmark-dev
  xvfb openbox xdotool xclip x11-apps x11-utils imagemagick wmctrl libxdamage-dev
  clang libclang-rt-14-dev
)

# The editor copy waits for a text on the desktop clipboard. Every editor of
# the list puts one there with Ctrl+C, except xedit, which sets only the
# primary selection; the tests bring xedit as a stand-in of their own.
clipboard_editor_installed() {
  local editor
  while read -r editor; do
    if [ "$editor" != xedit ] && command -v "$editor" >/dev/null; then
      return 0
    fi
  done <screen/desktop/text_editors.txt
  return 1
}

case ${1:-test} in
  run)
    packages=("${run_packages[@]}")
    clipboard_editor_installed || packages+=(mousepad)
    ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
