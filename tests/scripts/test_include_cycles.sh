#!/usr/bin/env bash
# No two units of the layer or the programs include each other, directly or
# through others; and the check finds a circle when there is one.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check=$root/tools/include_cycles.py

python3 "$check" "$root/screen" "$root/trainer" "$root/veda"

planted=$(mktemp -d)
trap 'rm -rf "$planted"' EXIT
printf '#include "b.h"\n' >"$planted/a.h"
printf '#include "c.h"\n' >"$planted/b.cpp"
printf '#include "a.h"\n' >"$planted/c.h"
if output=$(python3 "$check" "$planted"); then
  echo "FAIL: a circle a -> b -> c -> a was not found" >&2
  exit 1
fi
[ "$output" == "units that include each other: a <-> b <-> c" ] || {
  echo "FAIL: unexpected report: $output" >&2
  exit 1
}
echo "ok: no circles; a planted one is found"
