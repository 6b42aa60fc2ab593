#!/usr/bin/env bash
# Runs the format check on a small tree with one formatted and one unformatted file, and fails
# unless the check fails and names the unformatted file, and only that one.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
tree="$(mktemp -d "${TMPDIR:-/tmp}/mazelograf-format-XXXXXX")"
trap 'rm -rf "$tree"' EXIT
cp "$root/.clang-format" "$tree/"
mkdir -p "$tree/src/low" "$tree/tests" "$tree/bench" "$tree/fuzz"
printf 'int formatted = 1;\n' >"$tree/src/low/kept.cpp"
printf 'int  unformatted=1;\n' >"$tree/fuzz/loose.h"

output="$("$root/scripts/check-format.sh" "$tree" 2>&1)"
status=$?
fail() { echo "FAIL: $1; the check said: $output" >&2; exit 1; }
[ $status -ne 0 ] || fail "it passed an unformatted file"
grep -qx "FAIL: clang-format-14 would change fuzz/loose.h" <<<"$output" || fail "it did not name it"
! grep -q "kept.cpp" <<<"$output" || fail "it named a formatted file"
echo "PASS: the format check names the unformatted file"
