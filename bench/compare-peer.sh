#!/usr/bin/env bash
# Grid work beside the npm wordsearch generator, in one run: the grid/55x36 and grid/10x10 cases
# of our benchmark (of one build or several, say before and after a change) and the peer on the
# same sizes. Each round runs every side once, one right after the other, so that the sides of a
# round meet the same load; the ratio of a round compares those two times alone. Printed: the
# median time of each side with its spread (least and most of the rounds), the median of the
# paired ratios with their spread, and what each side made: words placed and cells covered by
# them. The peer tries each word a fixed number of times and then leaves it out, so at the larger
# size it places fewer words than we do.
#
#   bench/compare-peer.sh [-r ROUNDS] [-s SECONDS_A_CASE] [BUILD_DIR...]   (default: build)
#
# Needs node and npm. The peer is installed into a temporary directory without running any of its
# install scripts, and removed at the end.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
rounds=7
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

# The times of every round, by "side size", as a list of numbers; what a side made by "side size".
declare -A times made

cells_of() { echo $((${1%x*} * ${1#*x})); }

run_ours() {  # SIDE BUILD_DIR
  # CSV: "name",iterations,real_time,cpu_time,time_unit,5 empty fields,allocations,freeCells,hidden
  local name real unit free hidden size
  while IFS=, read -r name _ real _ unit _ _ _ _ _ _ free hidden; do
    size="${name#\"grid/}"
    size="${size%\"}"
    [ "$unit" = us ] || { echo "unexpected time unit $unit" >&2; exit 1; }
    times["$1 $size"]+="$real "
    made["$1 $size"]="$(awk -v h="$hidden" -v f="$free" -v c="$(cells_of "$size")" \
      'BEGIN { printf "%.1f words placed, %.1f cells covered", h, c - f }')"
  done < <("$2/bench/mazelograf_bench" --benchmark_filter='^grid/(55x36|10x10)$' \
             --benchmark_format=csv --benchmark_min_time="$seconds" 2>/dev/null | grep '^"grid/')
}

run_peer() {
  local size micros count placed random
  while read -r _ size micros count placed random; do
    times["peer $size"]+="$micros "
    made["peer $size"]="$(awk -v p="$placed" -v g="$count" -v r="$random" -v c="$(cells_of "$size")" \
      'BEGIN { printf "%.1f words placed (of %d given), %.1f cells covered", p, g, c - r }')"
  done < <(node "$root/bench/peer_timing.js" "$peer_dir" "$words" "$seconds" "${sizes[@]}")
}

# "MEDIAN LEAST MOST" of the numbers given.
median_spread() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}

# The peer's time over ours, round by round.
paired_ratios() {  # SIDE SIZE
  local -a ours peer
  read -r -a ours <<<"${times[$1 $2]}"
  read -r -a peer <<<"${times[peer $2]}"
  for ((r = 0; r < ${#ours[@]}; ++r)); do
    awk -v a="${peer[$r]}" -v b="${ours[$r]}" 'BEGIN { printf "%.3f\n", a / b }'
  done
}

for ((round = 1; round <= rounds; ++round)); do
  for ((b = 0; b < ${#builds[@]}; ++b)); do run_ours "ours$((b + 1))" "${builds[$b]}"; done
  run_peer
done

echo "Grid work on bench/words500.txt: microseconds a puzzle, wall clock, $rounds paired rounds"
echo "(median, and least to most of the rounds)"
for ((b = 0; b < ${#builds[@]}; ++b)); do echo "ours$((b + 1)) = ${builds[$b]}"; done
for size in "${sizes[@]}"; do
  echo "$size:"
  for side in peer $(for ((b = 1; b <= ${#builds[@]}; ++b)); do echo "ours$b"; done); do
    # shellcheck disable=SC2086  # the times are split on purpose
    read -r median least most < <(median_spread ${times[$side $size]})
    printf '  %-6s %9.1f (%.1f-%.1f)   %s\n' "$side" "$median" "$least" "$most" "${made[$side $size]}"
  done
  for ((b = 1; b <= ${#builds[@]}; ++b)); do
    read -r median least most < <(median_spread $(paired_ratios "ours$b" "$size"))
    printf '  peer takes %.2f times as long as ours%d (%.2f-%.2f)\n' "$median" "$b" "$least" "$most"
  done
done
