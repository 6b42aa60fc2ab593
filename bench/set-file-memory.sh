#!/usr/bin/env bash
# Peak memory of --print into one set file (a .pdf and a .html without %n), by the number of
# copies: the same run of 55 x 36 puzzles of bench/words500.txt with --copies 1 and with --copies
# N, in paired rounds whose side that goes first turns round from one round to the next. Printed
# for each file kind: the median peak resident size of each side with its least and most, what
# each side made (puzzles, file size), and the median of the paired ratios (N copies over one)
# with its least and most. A set file written as its puzzles come keeps the ratio near 1.
#
#   bench/set-file-memory.sh [-r ROUNDS] [-n COPIES] [BINARY]   (default: 5 rounds, 999 copies,
#                                                                build/mazelograf)
#
# Needs GNU time (Debian package time) for the peak resident size.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
rounds=5
copies=999
while getopts r:n: option; do
  case "$option" in
    r) rounds="$OPTARG" ;;
    n) copies="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
binary="$(realpath "${1:-$root/build/mazelograf}")"
[ -x "$binary" ] || { echo "no program at $binary: build first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time (Debian package time)" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/mzl-set-memory-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/c" "$work/run"
export MAZELOGRAF_DRIVE_C="$work/c" CUPS_SERVER=127.0.0.1:1 HOME="$work" LC_ALL=C.UTF-8
(cd "$work/run" && "$binary" --import words "$root/bench/words500.txt" >/dev/null)
cp "$work/c/WORDS.RBK" "$work/words-fresh"

# peak KIND COPIES: the peak resident size in KiB of one run on fresh words and numbers; what it
# made goes to $work/made.COPIES.
peak() {
  local kind="$1" count="$2" set="$work/run/set.$1"
  cp "$work/words-fresh" "$work/c/WORDS.RBK"
  printf '1\r\n0\r\n' >"$work/c/PUZZELNR.QZ"
  rm -f "$set"
  (cd "$work/run" && MAZELOGRAF_PRINTER="$set" MAZELOGRAF_SEED=11 /usr/bin/time -f %M -o "$work/rss" \
    "$binary" --print words --copies "$count" --size 55x36 >"$work/out" 2>"$work/err") ||
    { echo "the run of $count copies into a .$kind failed:" >&2; cat "$work/err" >&2; exit 1; }
  echo "$(grep -c '^MAZELOGRAF nr' "$work/out") puzzles, $(stat -c %s "$set") bytes" >"$work/made.$count"
  cat "$work/rss"
}

# median, least and most of the numbers on standard input
summary() { sort -g | awk '{ v[NR] = $1 } END { printf "%s (%s to %s)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }

for kind in pdf html; do
  : >"$work/one" && : >"$work/many" && : >"$work/ratios"
  for round in $(seq 1 "$rounds"); do
    if [ $((round % 2)) = 1 ]; then
      one="$(peak "$kind" 1)"
      many="$(peak "$kind" "$copies")"
    else
      many="$(peak "$kind" "$copies")"
      one="$(peak "$kind" 1)"
    fi
    echo "$one" >>"$work/one"
    echo "$many" >>"$work/many"
    awk -v a="$many" -v b="$one" 'BEGIN { printf "%.3f\n", a / b }' >>"$work/ratios"
  done
  echo ".$kind, $rounds paired rounds:"
  printf '  %-14s %s KiB peak; made %s\n' "--copies 1:" "$(summary <"$work/one")" "$(cat "$work/made.1")"
  printf '  %-14s %s KiB peak; made %s\n' "--copies $copies:" "$(summary <"$work/many")" \
    "$(cat "$work/made.$copies")"
  printf '  %-14s %s\n' "ratio:" "$(summary <"$work/ratios")"
done
