#!/usr/bin/env bash
# Grid work beside the npm wordsearch generator: the grid/SIZE cases of our benchmark (of one build
# or several, say before and after a change) and the peer on the same sizes and the same words.
# First each build's grid case writes the candidate lists it chose for its first puzzles; the peer
# then gets those lists, one a puzzle in turn, so that both sides hide the same words. Each round
# runs every side once a size, one right after the other, the side that goes first turning round
# from one round to the next; the ratio of a round compares those times alone. Printed for each
# size: the median time of each side a puzzle and a word placed, with the least and most round,
# and what it made (words placed of those given, cells covered); the medians of the paired ratios
# with their least and most. The peer tries each word a fixed number of times and then leaves it
# out, so it places fewer words than we do.
#
#   bench/compare-peer.sh [-r ROUNDS] [-s SECONDS_A_CASE] [-g "SIZE..."] [BUILD_DIR...]
#   (default: 7 rounds, 1 second, sizes 10x10 20x20 35x35 55x36, build)
#
# Needs node and npm. The peer is installed into a temporary directory without running any of its
# install scripts, and removed at the end. Ends with status 77 when node or npm is missing or the
# peer cannot be installed (the registry out of reach, say), so that a test run counts it skipped.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/bench/stats.sh"
rounds=7
seconds=1
sizes=(10x10 20x20 35x35 55x36)
while getopts r:s:g: option; do
  case "$option" in
    r) rounds="$OPTARG" ;;
    s) seconds="$OPTARG" ;;
    g) read -r -a sizes <<<"$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
builds=("${@:-$root/build}")

for build in "${builds[@]}"; do
  [ -x "$build/bench/mazelograf_bench" ] || { echo "no benchmark in $build: build first" >&2; exit 1; }
done
command -v npm >/dev/null && command -v node >/dev/null || { echo "needs node and npm" >&2; exit 77; }

peer_dir="$(mktemp -d)"
trap 'rm -rf "$peer_dir"' EXIT
npm install --prefix "$peer_dir" --ignore-scripts --no-audit --no-fund --silent wordsearch@0.1.0 ||
  { echo "the peer could not be installed from npm" >&2; exit 77; }

cells_of() { echo $((${1%x*} * ${1#*x})); }

# The candidate lists of the first build; the other builds choose the same words from the same
# seed as long as the choice is unchanged.
for size in "${sizes[@]}"; do
  MAZELOGRAF_BENCH_CANDIDATES="$peer_dir/lists-$size.txt" \
    "${builds[0]}/bench/mazelograf_bench" --benchmark_filter="^grid/$size\$" \
    --benchmark_min_time=0.05 >/dev/null 2>&1
done

# By "side size": the times a puzzle and a word placed of every round, as lists of numbers; what
# the side made.
declare -A times per_word made

run_ours() {  # SIDE BUILD_DIR SIZE
  # CSV: "name",iterations,real_time,cpu_time,time_unit,5 empty fields,allocations,freeCells,hidden
  local name real unit free hidden
  IFS=, read -r name _ real _ unit _ _ _ _ _ _ free hidden < <("$2/bench/mazelograf_bench" \
    --benchmark_filter="^grid/$3\$" --benchmark_format=csv --benchmark_min_time="$seconds" \
    2>/dev/null | grep '^"grid/')
  [ "$unit" = us ] || { echo "unexpected time unit $unit" >&2; exit 1; }
  times["$1 $3"]+="$real "
  per_word["$1 $3"]+="$(awk -v t="$real" -v h="$hidden" 'BEGIN { printf "%.4f", t / h }') "
  made["$1 $3"]="$(awk -v h="$hidden" -v f="$free" -v c="$(cells_of "$3")" \
    'BEGIN { printf "%.1f words placed, %.1f cells covered", h, c - f }')"
}

run_peer() {  # SIZE
  local micros given placed random
  read -r _ _ micros given placed random < <(node "$root/bench/peer_timing.js" "$peer_dir" \
    "$seconds" "$1" "$peer_dir/lists-$1.txt")
  times["peer $1"]+="$micros "
  per_word["peer $1"]+="$(awk -v t="$micros" -v p="$placed" 'BEGIN { printf "%.4f", t / p }') "
  made["peer $1"]="$(awk -v p="$placed" -v g="$given" -v r="$random" -v c="$(cells_of "$1")" \
    'BEGIN { printf "%.1f words placed of %.1f, %.1f cells covered", p, g, c - r }')"
}

run_side() {  # SIDE SIZE
  if [ "$1" = peer ]; then run_peer "$2"; else run_ours "$1" "${builds[${1#ours} - 1]}" "$2"; fi
}

sides=(peer)
for ((b = 1; b <= ${#builds[@]}; ++b)); do sides+=("ours$b"); done
for ((round = 1; round <= rounds; ++round)); do
  order=("${sides[@]}")
  if ((round % 2)); then
    order=()
    for ((s = ${#sides[@]} - 1; s >= 0; --s)); do order+=("${sides[$s]}"); done
  fi
  for size in "${sizes[@]}"; do
    for side in "${order[@]}"; do run_side "$side" "$size"; done
  done
done

# The peer's number over ours, round by round: TABLE SIDE SIZE
paired_ratios() {
  local -n table="$1"
  local -a ours peer
  read -r -a ours <<<"${table[$2 $3]}"
  read -r -a peer <<<"${table[peer $3]}"
  for ((r = 0; r < ${#ours[@]}; ++r)); do
    awk -v a="${peer[$r]}" -v b="${ours[$r]}" 'BEGIN { printf "%.3f\n", a / b }'
  done
}

echo "Grid work on bench/words500.txt, the peer given our candidate lists: microseconds, wall"
echo "clock, $rounds paired rounds, the side going first taking turns (median, and least to most)"
for ((b = 0; b < ${#builds[@]}; ++b)); do echo "ours$((b + 1)) = ${builds[$b]}"; done
for size in "${sizes[@]}"; do
  echo "$size:"
  for side in "${sides[@]}"; do
    # shellcheck disable=SC2086  # the times are split on purpose
    read -r median least most < <(median_spread ${times[$side $size]})
    # shellcheck disable=SC2086
    read -r word_median word_least word_most < <(median_spread ${per_word[$side $size]})
    printf '  %-6s %8.1f (%.1f-%.1f) a puzzle, %6.3f (%.3f-%.3f) a word placed; %s\n' "$side" \
      "$median" "$least" "$most" "$word_median" "$word_least" "$word_most" "${made[$side $size]}"
  done
  for ((b = 1; b <= ${#builds[@]}; ++b)); do
    read -r median least most < <(median_spread $(paired_ratios times "ours$b" "$size"))
    read -r word_median word_least word_most < <(median_spread $(paired_ratios per_word "ours$b" "$size"))
    printf '  peer over ours%d: %.2f (%.2f-%.2f) a puzzle, %.2f (%.2f-%.2f) a word placed\n' "$b" \
      "$median" "$least" "$most" "$word_median" "$word_least" "$word_most"
  done
done
