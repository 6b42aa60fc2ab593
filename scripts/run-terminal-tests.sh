#!/usr/bin/env bash
# Runs every terminal test (scripts/tt-*.sh) against the built program; fails if any fails.
#   scripts/run-terminal-tests.sh [path/to/mazelograf]     (default build/mazelograf)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="${1:-$here/../build/mazelograf}"
case "$binary" in /*) ;; *) binary="$PWD/$binary" ;; esac
command -v tmux >/dev/null || { echo "FAIL: tmux is needed for the terminal tests" >&2; exit 1; }
[ -x "$binary" ] || { echo "FAIL: no program at $binary (build it first)" >&2; exit 1; }

failed=()
count=0
for test in "$here"/tt-*.sh; do
  [ -e "$test" ] || continue
  count=$((count + 1))
  echo "== $(basename "$test")"
  if ! bash "$test" "$binary"; then failed+=("$(basename "$test")"); fi
done

echo "Terminal tests: $count run, ${#failed[@]} failed${failed:+: ${failed[*]}}"
[ "${#failed[@]}" -eq 0 ]
