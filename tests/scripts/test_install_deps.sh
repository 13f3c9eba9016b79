#!/usr/bin/env bash
# The set-up's choice of packages, on a PATH of its own with stand-ins for
# dpkg-query (which says what is installed), apt-get and sudo (which write
# down what they are asked) and for the editors: the run set brings mousepad
# only when no editor of the list but xedit is there; the test set brings
# what the tests need, xedit's package among them, and never mousepad;
# nothing is asked when everything is installed.
source "$(dirname "$0")/lib.sh" install_deps

# A folder for PATH with the tools the set-up uses, the stand-ins and the
# named editors, nothing else.
make_path() {
  local folder tool
  folder=$(mktemp -d "$work/path_XXXXXX")
  for tool in bash cat dirname grep id; do ln -s "$(command -v "$tool")" "$folder/$tool"; done
  printf '#!/bin/sh\ngrep -qx "$3" "%s/installed" && printf "install ok installed"\n' "$work" >"$folder/dpkg-query"
  printf '#!/bin/sh\nexec "$@"\n' >"$folder/sudo"
  printf '#!/bin/sh\necho "$@" >>"%s/apt-get.log"\n' "$work" >"$folder/apt-get"
  for tool in "$@"; do printf '#!/bin/sh\n' >"$folder/$tool"; done
  chmod +x "$folder"/*
  echo "$folder"
}

# The packages the set-up asks apt-get to install, one a line.
asked() {
  local use=$1
  shift
  rm -f "$work/apt-get.log"
  PATH=$(make_path "$@") bash "$root/tools/install-deps.sh" "$use"
  if [ -f "$work/apt-get.log" ]; then
    grep -w install "$work/apt-get.log" | tr ' ' '\n' | grep -v -e '^-' -e '^install$' -e '^$'
  fi
}

asks_for() { grep -qx "$1" <<<"$2"; }
asks_not_for() { ! asks_for "$@"; }

run_xedit_only=$(asked run xedit)
run_with_gedit=$(asked run xedit gedit)
test_set=$(asked test)
check "run set, only xedit: mousepad" asks_for mousepad "$run_xedit_only"
check "run set, only xedit: the libraries" asks_for libsdl2-dev "$run_xedit_only"
check "run set, gedit there: no mousepad" asks_not_for mousepad "$run_with_gedit"
for package in xvfb x11-apps libgtest-dev libbenchmark-dev; do
  check "run set: no $package" asks_not_for "$package" "$run_xedit_only"
  check "test set: $package" asks_for "$package" "$test_set"
done
check "test set: the libraries" asks_for libsdl2-dev "$test_set"
check "test set: no mousepad" asks_not_for mousepad "$test_set"

printf '%s\n' "$test_set" "$run_xedit_only" >"$work/installed"
check "test set, all installed: nothing asked" test -z "$(asked test)"
check "run set, all installed: nothing asked" test -z "$(asked run xedit)"

script_tests_end
