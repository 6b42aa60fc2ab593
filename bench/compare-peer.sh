#!/usr/bin/env bash
# Grid work beside the npm wordsearch generator, in one run: the grid/55x36 and grid/10x10 cases
# of our benchmark (of one build or several, say before and after a change) and the peer on the
# same sizes, taking turns for a few rounds so that all meet the same load; the best round of
# each counts.
#
#   bench/compare-peer.sh [-r ROUNDS] [-s SECONDS_A_CASE] [BUILD_DIR...]   (default: build)
#
# Needs node and npm. The peer is installed into a temporary directory without running any of its
# install scripts, and removed at the end.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
rounds=3
seconds=1
while getopts r:s: option; do
  case "$option" in
    r) rounds="$OPTARG" ;;
    s) seconds="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
builds=("${@:-$root/build}")
words="$root/bench/words500.txt"
sizes=(55x36 10x10)

for build in "${builds[@]}"; do
  [ -x "$build/bench/mazelograf_bench" ] || { echo "no benchmark in $build: build first" >&2; exit 1; }
done
command -v npm >/dev/null && command -v node >/dev/null || { echo "needs node and npm" >&2; exit 1; }

peer_dir="$(mktemp -d)"
trap 'rm -rf "$peer_dir"' EXIT
npm install --prefix "$peer_dir" --ignore-scripts --no-audit --no-fund --silent wordsearch@0.1.0

# Best times by "column size"; what each makes by "column size" too.
declare -A best made
keep_best() {  # COLUMN SIZE MICROSECONDS
  local key="$1 $2"
  if [ -z "${best[$key]:-}" ] || awk -v a="$3" -v b="${best[$key]}" 'BEGIN { exit !(a < b) }'; then
    best[$key]="$3"
  fi
}

run_ours() {  # COLUMN BUILD_DIR
  # CSV: "name",iterations,real_time,cpu_time,time_unit,5 empty fields,allocations,free,hidden
  local name real unit free hidden size
  while IFS=, read -r name _ real _ unit _ _ _ _ _ _ free hidden; do
    size="${name##*/}"
    size="${size%\"}"
    [ "$unit" = us ] || { echo "unexpected time unit $unit" >&2; exit 1; }
    keep_best "$1" "$size" "$real"
    made["$1 $size"]="$(printf '%.1f words hidden, %.1f cells left' "$hidden" "$free")"
  done < <("$2/bench/mazelograf_bench" --benchmark_filter='^gridWork/grid/(55x36|10x10)$' \
             --benchmark_format=csv --benchmark_min_time="$seconds" 2>/dev/null | grep '^"gridWork')
}

run_peer() {
  local size micros count placed random
  while read -r _ size micros count placed random; do
    keep_best peer "$size" "$micros"
    made["peer $size"]="$count words given, $placed placed, $random random cells"
  done < <(node "$root/bench/peer_timing.js" "$peer_dir" "$words" "$seconds" "${sizes[@]}")
}

for ((round = 1; round <= rounds; ++round)); do
  for ((b = 0; b < ${#builds[@]}; ++b)); do run_ours "ours$((b + 1))" "${builds[$b]}"; done
  run_peer
done

echo "Grid work on bench/words500.txt: microseconds a puzzle, wall clock, best of $rounds rounds"
for ((b = 0; b < ${#builds[@]}; ++b)); do echo "ours$((b + 1)) = ${builds[$b]}"; done
for size in "${sizes[@]}"; do
  echo "$size:"
  printf '  %-6s %9.1f   %s\n' peer "${best[peer $size]}" "${made[peer $size]}"
  for ((b = 0; b < ${#builds[@]}; ++b)); do
    column="ours$((b + 1))"
    ratio="$(awk -v a="${best[peer $size]}" -v b="${best[$column $size]}" \
             'BEGIN { printf "%.2f", a / b }')"
    printf '  %-6s %9.1f   %s; peer takes %s times as long\n' "$column" \
      "${best[$column $size]}" "${made[$column $size]}" "$ratio"
  done
done
