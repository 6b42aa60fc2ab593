#!/usr/bin/env bash
# Starts the program on a fresh copy of the sample subjects, so that the files in the repository
# stay as they are. Each user has one folder for it: data/ gets a fresh copy at every start (so a
# seed gives the same puzzles each time), printouts/ keeps every printout, appended and never
# wiped. The folder is named before the program starts.
#   scripts/start-with-samples.sh [path/to/mazelograf]     (default build/mazelograf)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$here/build/mazelograf}"
# The program starts in the samples' folder, so a path relative to here is made whole first.
case "$binary" in /*) ;; */*) binary="$PWD/$binary" ;; esac
folder="${XDG_STATE_HOME:-$HOME/.local/state}/mazelograf-samples"
mkdir -p "$folder/printouts"
rm -rf -- "$folder/data"
mkdir "$folder/data"
cp "$here"/examples/* "$folder/data/"
printer="${MAZELOGRAF_PRINTER:-$folder/printouts/printout.txt}"
echo "Sample subjects (fresh at each start): $folder/data"
echo "Printouts go to: $printer"
cd "$folder"
MAZELOGRAF_DRIVE_C="$folder/data" MAZELOGRAF_PRINTER="$printer" exec "$binary"
