#!/usr/bin/env bash
# The floor of bench/screen-floor.py on small screens whose least bytes were worked out by hand.
# Each case: terminal, locale (1 for UTF-8), the cursor's row and column, the bytes sent before
# (for the attributes on), the first screen, the second, and the floor expected.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/mzl-floor-XXXXXX")"
trap 'rm -rf "$work"' EXIT
e=$'\033'
failed=0

check() {
  local name="$1" term="$2" utf8="$3" row="$4" column="$5" sent="$6" first="$7" second="$8"
  local expected="$9" got
  printf '%s' "$sent" >"$work/sent"
  printf '%s\n----\n%s\n' "$first" "$second" >"$work/screens"
  got="$(python3 "$here/screen-floor.py" --term "$term" --utf8 "$utf8" --cursor "$row" "$column" \
    --bytes "$work/sent" "$(stat -c %s "$work/sent")" "$work/screens" | cut -d' ' -f2)"
  if [ "$got" = "$expected" ]; then
    echo "ok   $name: $got"
  else
    echo "FAIL $name: $got bytes, expected $expected"
    failed=1
  fi
}

# The cursor on the cell, its look on: the character alone.
check "in place" xterm-256color 1 0 0 "" "a" "b" 1
# Two cells on, over unchanged cells of the look on: rewriting them (2) beats "ESC [ 2 C".
check "rewrite between" xterm-256color 1 0 0 "" "abc" "abd" 3
# A UTF-8 character of three bytes.
check "utf-8 bytes" xterm-256color 1 0 0 "" "a" "─" 3
# Bold on from the plain look (ESC [ 1 m), and off again only by the reset (ESC [ m).
check "bold on" xterm-256color 1 0 0 "" "a" "${e}[1mb" 5
check "reset alone" xterm-256color 1 0 0 "${e}[1m" "${e}[1ma" "b" 4
# Reverse goes off by rmso (ESC [ 27 m) while bold stays, where a reset would need ESC [ 0 ; 1 m.
check "reverse off" xterm-256color 1 0 0 "${e}[1;7m" "${e}[1;7ma" "${e}[1mb" 6
# The order that costs least, of the letter at (2,3) made bold and (2,5), with (2,4) unchanged:
# (2,5) first (cup 6 + 1), back three by BS (3), bold (4) and the letter (1): 15; (2,3) first
# needs the reset and a rewrite or a move between: 16.
check "cheapest order" xterm-256color 1 0 0 "" $'\n\nabcwzy' $'\n\nabc'"${e}[1mx${e}[0mzq" 15
# One row up and one left: cuu1 is ESC [ A on xterm, ESC M on tmux; then BS and the letter.
check "up on xterm" xterm-256color 1 3 5 "" $'\n\n\n' $'\n\n    x\n' 5
check "up on tmux" tmux-256color 1 3 5 "" $'\n\n\n' $'\n\n    x\n' 4
# The line-drawing set in the C locale (tmux shows its cells between SO and SI): ESC ( 0 and one
# byte on xterm, SO and one byte on linux.
check "line drawing on xterm" xterm-256color 0 0 0 "" "a" $'\x0eq\x0f' 4
check "line drawing on linux" linux 0 0 0 "" "a" $'\x0eq\x0f' 2
# Ten letters that become blanks up to the end of the row: el (ESC [ K) from where the cursor is.
check "erased to the end" xterm-256color 1 0 0 "" "abcdefghij" "" 3
# Fourteen cells, beyond the exact search: the bound still counts every character.
check "bound, one run" xterm-256color 1 0 0 "" "abcdefghijklmn" "ABCDEFGHIJKLMN" 14
# And fourteen letters that become blanks up to the end of the row: still el alone.
check "bound, erased" xterm-256color 1 0 0 "" "abcdefghijklmn" "" 3
exit "$failed"
