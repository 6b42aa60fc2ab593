#!/usr/bin/env bash
# Fails, naming each file, where clang-format-14 would change a C++ file under src, tests, bench
# or fuzz of the tree (by default this one). One major version only: another one formats some
# lines otherwise.
#   scripts/check-format.sh [TREE]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 1
formatter=clang-format-14
command -v "$formatter" >/dev/null || { echo "FAIL: $formatter is needed" >&2; exit 1; }

report="$(find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 "$formatter" --dry-run --Werror 2>&1)"
status=$?
if [ $status -ne 0 ]; then
  differing="$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
    <<<"$report" | sort -u)"
  if [ -n "$differing" ]; then
    while IFS= read -r file; do echo "FAIL: $formatter would change $file" >&2; done <<<"$differing"
    echo "Run $formatter -i on each." >&2
  else
    echo "FAIL: $formatter did not run through: $report" >&2
  fi
  exit 1
fi
echo "PASS: every C++ file is formatted"
