#!/usr/bin/env bash
# Whether two builds make the same puzzles: `--print` of every sample subject and of one with
# words of characters beyond the capitals (@, -, ', a code page 437 letter, blanks, 19 letters),
# over seeds, sizes, direction sets and --unique, into a text file and into a PDF (compared by
# pdftotext). Each run starts on a fresh copy of the data; its standard output, exit code,
# printout and data files (used marks, puzzle numbers) are compared, standard error is not. The
# new build avoids no words (MAZELOGRAF_AVOID=none), so that its draws are the plain ones; an
# older build that does not know the variable ignores it.
#
#   scripts/compare-draws.sh [-j JOBS] OLD_BINARY NEW_BINARY [SEED...]   (default seeds 1 2 3)
#
# Prints the number of runs alike and each case that differs, with the directory that keeps both
# sides of it; exit code 1 when any differs.
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
jobs=4
if [ "${1:-}" = -j ]; then jobs="$2"; shift 2; fi
[ $# -ge 2 ] || { sed -n '10p' "$0" >&2; exit 2; }
old="$(realpath "$1")" new="$(realpath "$2")"
shift 2
seeds=("$@")
[ $# -gt 0 ] || seeds=(1 2 3)
command -v pdftotext >/dev/null || { echo "needs pdftotext (poppler-utils)" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/mzl-draws-XXXXXX")"
mkdir "$work/data" "$work/runs"
cp "$root"/examples/* "$work/data/"
# ANIMALS with words of odd characters at its end, as a subject of its own.
{
  cat "$root/examples/ANIMALS.RBK"
  for word in $'\x8ePFEL' $'B\x8eR' E@MAIL @HOME "GUINEA PIG" "SEA  LION" T-REX "ROCK'N'ROLL" \
    ELECTROMAGNETICALLY OVERSIMPLIFICATIONS; do printf '%s\r\n0\r\n' "$word"; done
} >"$work/data/ODDS.RBK"
{
  printf '%s\r\n' $(($(head -1 "$root/examples/RUBNAMEN.QZ" | tr -d '\r') + 1))
  tail -n +2 "$root/examples/RUBNAMEN.QZ"
  printf 'ODDS\r\nODD CHARACTERS\r\n%s\r\n' $(($(wc -l <"$work/data/ODDS.RBK") / 2))
} >"$work/data/RUBNAMEN.QZ"

# One side of a case: SIDE ID KIND SEED SUBJECT SIZE DIRECTIONS UNIQUE, into runs/ID.SIDE.
run_side() {
  local side="$1" dir="$work/runs/$2.$1" kind="$3" binary="$old" args=(--print "$5" --copies 2)
  [ "$side" = new ] && binary="$new"
  [ "$6" != - ] && args+=(--size "$6")
  [ "$7" != - ] && args+=(--directions "$7")
  [ "$8" = u ] && args+=(--unique)
  mkdir -p "$dir/home"
  cp -r "$work/data" "$dir/data"
  (cd "$dir" && env -i PATH=/usr/bin:/bin HOME="$dir/home" MAZELOGRAF_DRIVE_C="$dir/data" \
    MAZELOGRAF_SEED="$4" MAZELOGRAF_PRINTER="$dir/out.$kind" MAZELOGRAF_AVOID=none \
    "$binary" "${args[@]}" >"$dir/stdout" 2>/dev/null </dev/null
    echo $? >"$dir/status")
  rm -rf "$dir/home" "$dir/data/.mazelograf-lock" "$dir/.out.pdf.lock"
  if [ -f "$dir/out.pdf" ]; then pdftotext -layout "$dir/out.pdf" "$dir/out.text" && rm "$dir/out.pdf"; fi
  sed -i "s#$dir#DIR#g" "$dir/stdout"
}

compare_case() {  # ID KIND SEED SUBJECT SIZE DIRECTIONS UNIQUE
  run_side old "$@"
  run_side new "$@"
  if diff -rq "$work/runs/$1.old" "$work/runs/$1.new" >/dev/null; then
    rm -rf "$work/runs/$1".*
    echo alike
  else
    echo "differs: $* ($work/runs/$1.old and .new)"
  fi
}
export -f run_side compare_case
export work old new

subjects=(animals body clothes colours fruit house kitchen school sports weather odds)
n=0
for seed in "${seeds[@]}"; do
  for subject in "${subjects[@]}"; do
    for size in - 8x5 15x15 9x30; do
      for directions in - easy medium E,S,SE; do
        for unique in - u; do
          n=$((n + 1))
          kind=txt
          [ $((n % 4)) = 0 ] && kind=pdf
          echo "c$n $kind $seed $subject $size $directions $unique"
        done
      done
    done
  done
done | xargs -P "$jobs" -L 1 bash -c 'compare_case "$@"' _ >"$work/results"

echo "$(grep -c '^alike' "$work/results") of $(wc -l <"$work/results") cases alike (two runs each)"
if grep '^differs' "$work/results"; then exit 1; fi
rm -rf "$work"
