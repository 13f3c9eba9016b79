# Shared by the script tests: a work folder removed at exit, and checks that
# are counted and reported, so a test goes on after a failed one and fails
# at its end (script_tests_end).
#
#   source "$(dirname "$0")/lib.sh" <name of the work folder>
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/$1_XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}

script_tests_end() {
  [ "$failures" -eq 0 ]
}
