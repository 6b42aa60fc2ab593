#!/usr/bin/env bash
# Grid work beside the npm wordsearch generator, in one run: our benchmark's grid/55x36 and
# grid/10x10 cases and the peer on the same sizes, taking turns for a few rounds so that both
# meet the same load; the best round of each counts.
#
#   bench/compare-peer.sh [BUILD_DIR] [ROUNDS] [SECONDS_A_CASE]
#
# Needs node and npm. The peer is installed into a temporary directory without running any of its
# install scripts, and removed at the end.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
rounds="${2:-3}"
seconds="${3:-1}"
bench="$build/bench/mazelograf_bench"
words="$root/bench/words500.txt"
sizes=(55x36 10x10)

[ -x "$bench" ] || { echo "no benchmark at $bench: build first" >&2; exit 1; }
command -v npm >/dev/null && command -v node >/dev/null || { echo "needs node and npm" >&2; exit 1; }

peer_dir="$(mktemp -d)"
trap 'rm -rf "$peer_dir"' EXIT
npm install --prefix "$peer_dir" --ignore-scripts --no-audit --no-fund --silent wordsearch@0.1.0

declare -A ours ours_hidden ours_free peer peer_words peer_placed peer_random
keep_best() {  # ARRAY KEY VALUE
  local -n best="$1"
  if [ -z "${best[$2]:-}" ] || awk -v a="$3" -v b="${best[$2]}" 'BEGIN { exit !(a < b) }'; then
    best[$2]="$3"
  fi
}

for ((round = 1; round <= rounds; ++round)); do
  # CSV lines: "name",iterations,real_time,cpu_time,time_unit,5 empty fields,allocations,free,hidden
  while IFS=, read -r name _ real _ unit _ _ _ _ _ _ free hidden; do
    size="${name##*/}"
    size="${size%\"}"
    [ "$unit" = us ] || { echo "unexpected time unit $unit" >&2; exit 1; }
    keep_best ours "$size" "$real"
    ours_hidden[$size]="$hidden" ours_free[$size]="$free"
  done < <("$bench" --benchmark_filter='^gridWork/grid/(55x36|10x10)$' --benchmark_format=csv \
             --benchmark_min_time="$seconds" 2>/dev/null | grep '^"gridWork')
  while read -r _ size micros count placed random; do
    keep_best peer "$size" "$micros"
    peer_words[$size]="$count" peer_placed[$size]="$placed" peer_random[$size]="$random"
  done < <(node "$root/bench/peer_timing.js" "$peer_dir" "$words" "$seconds" "${sizes[@]}")
done

echo "Grid work on bench/words500.txt, microseconds a puzzle (wall clock, best of $rounds rounds)"
printf '%-7s %9s %9s %6s   %s\n' size ours peer ratio \
  'ours: words hidden, cells left | peer: words given, placed, random cells'
for size in "${sizes[@]}"; do
  ratio="$(awk -v a="${peer[$size]}" -v b="${ours[$size]}" 'BEGIN { printf "%.2f", a / b }')"
  printf '%-7s %9.1f %9.1f %6s   %.1f, %.1f | %s, %s, %s\n' "$size" "${ours[$size]}" \
    "${peer[$size]}" "$ratio" "${ours_hidden[$size]}" "${ours_free[$size]}" \
    "${peer_words[$size]}" "${peer_placed[$size]}" "${peer_random[$size]}"
done
