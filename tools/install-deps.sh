#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libopenal-dev libfreetype-dev libgl-dev libx11-dev
  libgtest-dev libbenchmark-dev
  console-data console-setup-linux fonts-croscore
  xvfb openbox xdotool xclip x11-apps x11-utils imagemagick wmctrl
  libopenal1 python3
)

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
