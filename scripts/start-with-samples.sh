#!/usr/bin/env bash
# Starts the program on a fresh copy of the sample subjects, so that the files in the repository
# stay as they are. The copy and the printouts stay in the directory printed at the end.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$here/build/mazelograf}"
work="$(mktemp -d "${TMPDIR:-/tmp}/mazelograf-samples-XXXXXX")"
mkdir -p "$work/data"
cp "$here"/examples/* "$work/data/"
cd "$work"
status=0
MAZELOGRAF_DRIVE_C="$work/data" MAZELOGRAF_PRINTER="${MAZELOGRAF_PRINTER:-$work/printout.txt}" \
  "$binary" || status=$?
echo "Sample subjects and printouts of this run: $work"
exit "$status"
