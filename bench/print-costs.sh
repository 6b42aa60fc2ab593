#!/usr/bin/env bash
# What a printed puzzle costs from the command line, of one build or several (say before and after
# a change): `--print words --size 55x36 --copies N` of the 500 words of bench/words500.txt into a
# PDF of printouts, a PDF of worksheets and a web page, the answer keys included, each run on a
# fresh copy of the same data with the same seed. The data and the files lie on a memory file
# system where there is one, so that the disk's flushes of the word file do not count. Each round
# runs every side once, in an order that turns round from one round to the next. Printed, in
# milliseconds a puzzle: the median of each side with the least and the most round, and for each
# build the worksheet's time over the printout's, paired round by round.
#
#   bench/print-costs.sh [-r ROUNDS] [-c COPIES] [BINARY...]   (default: build/mazelograf)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/bench/stats.sh"
rounds=7
copies=20
while getopts r:c: option; do
  case "$option" in
    r) rounds="$OPTARG" ;;
    c) copies="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
binaries=()
for binary in "${@:-$root/build/mazelograf}"; do binaries+=("$(realpath "$binary")"); done

base="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
work="$(mktemp -d "$base/mzl-print-costs-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
cp "$root"/examples/* "$work/data/"
MAZELOGRAF_DRIVE_C="$work/data" "${binaries[0]}" --import words "$root/bench/words500.txt" \
  >/dev/null

kinds=(printout worksheet page)
declare -A times

# Milliseconds a puzzle of one run: KIND BINARY
run_once() {
  local layout=printout file="$work/run/set.pdf" start end
  [ "$1" = worksheet ] && layout=worksheet
  [ "$1" = page ] && file="$work/run/set.html"
  rm -rf "$work/run"
  cp -r "$work/data" "$work/run"
  start=$(date +%s%N)
  MAZELOGRAF_DRIVE_C="$work/run" MAZELOGRAF_SEED=5 MAZELOGRAF_PDF_LAYOUT="$layout" \
    MAZELOGRAF_PRINTER="$file" "$2" --print words --size 55x36 --copies "$copies" >/dev/null
  end=$(date +%s%N)
  [ -s "$file" ] || { echo "no $file from $2" >&2; exit 1; }
  awk -v ns=$((end - start)) -v n="$copies" 'BEGIN { printf "%.3f\n", ns / 1e6 / n }'
}

sides=()
for ((b = 0; b < ${#binaries[@]}; ++b)); do
  for kind in "${kinds[@]}"; do sides+=("$kind $b"); done
done
for ((round = 0; round < rounds; ++round)); do
  order=("${sides[@]}")
  if ((round % 2)); then
    order=()
    for ((s = ${#sides[@]} - 1; s >= 0; --s)); do order+=("${sides[$s]}"); done
  fi
  for side in "${order[@]}"; do
    read -r kind b <<<"$side"
    times["$side"]+="$(run_once "$kind" "${binaries[$b]}") "
  done
done

echo "A printed puzzle at 55 x 36 from bench/words500.txt, keys included: milliseconds a puzzle,"
echo "wall clock, $copies copies a run, $rounds rounds (median, and least to most of the rounds)"
for ((b = 0; b < ${#binaries[@]}; ++b)); do
  echo "build $((b + 1)) = ${binaries[$b]}"
  for kind in "${kinds[@]}"; do
    # shellcheck disable=SC2086  # the times are split on purpose
    read -r median least most < <(median_spread ${times[$kind $b]})
    printf '  %-9s %8.2f (%.2f-%.2f)\n' "$kind" "$median" "$least" "$most"
  done
  read -r -a sheets <<<"${times[worksheet $b]}"
  read -r -a plain <<<"${times[printout $b]}"
  ratios=()
  for ((r = 0; r < rounds; ++r)); do
    ratios+=("$(awk -v a="${sheets[$r]}" -v p="${plain[$r]}" 'BEGIN { printf "%.3f", a / p }')")
  done
  read -r median least most < <(median_spread "${ratios[@]}")
  printf '  a worksheet takes %.2f times a printout (%.2f-%.2f)\n' "$median" "$least" "$most"
done
