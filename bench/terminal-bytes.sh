#!/usr/bin/env bash
# Bytes the program sends to the terminal, caught with tmux pipe-pane: the start-up up to the main
# menu, the opening of a screen puzzle (from the subject's letter to the grid shown) and one
# cursor move in it (the mean of several, with the least and the most), for each terminal type and
# locale, of one build or several (say before and after a change).
#
#   bench/terminal-bytes.sh [-k] [BINARY...]   (default: build/mazelograf)
#
# -k keeps the bytes of every run, in a directory that the script names at the end.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../scripts/lib.sh"

keep=""
if [ "${1:-}" = -k ]; then keep=1; shift; fi
binaries=()
for binary in "${@:-$TT_ROOT/build/mazelograf}"; do binaries+=("$(realpath "$binary")"); done
terminal_types=(tmux-256color xterm-256color)
locales=(C.UTF-8 C)
moves=8

work="$(mktemp -d "${TMPDIR:-/tmp}/mzl-bytes-XXXXXX")"
if [ -z "$keep" ]; then trap 'tt_cleanup; rm -rf "$work"' EXIT; fi
# The program waits for this file, so that the pipe catches its output from the first byte.
cat >"$work/launch.sh" <<EOF
until [ -e "$work/go" ]; do sleep 0.02; done
exec "\$@"
EOF

bytes_so_far() { stat -c %s "$pipe_file"; }

# Waits until the terminal got more than BYTES and then nothing more for a moment.
wait_output_after() {
  local before="$1" size last deadline=$(( $(tt_now) + 10000 ))
  until [ "$(bytes_so_far)" -gt "$before" ]; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "no output came"
    sleep 0.02
  done
  last=-1
  size="$(bytes_so_far)"
  until [ "$size" = "$last" ]; do
    last="$size"
    sleep 0.2
    size="$(bytes_so_far)"
  done
}

# One run: prints "START OPEN MOVE_MEAN MOVE_LEAST MOVE_MOST".
measure() {
  local binary="$1" term="$2" locale="$3" mark start open least most total=0 move i
  MZL_BIN="$binary"
  rm -f "$work/go"
  pipe_file="$work/$(basename "$(dirname "$binary")")-$term-$locale.bytes"
  : >"$pipe_file"
  TT_TERM="$term" TT_LAUNCHER="sh $work/launch.sh" tt_start LANG="$locale" LC_ALL="$locale" \
    MAZELOGRAF_SEED=1989
  tmux -L "$TT_SOCKET" pipe-pane -t "$TT_TARGET" -o "cat >>'$pipe_file'"
  touch "$work/go"
  tt_reach_main_menu
  wait_output_after 0
  start="$(bytes_so_far)"
  send 1
  wait_for " SELECT A SUBJECT "
  wait_output_after "$start"
  mark="$(bytes_so_far)"
  send E
  wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER "
  wait_output_after "$mark"
  open=$(( $(bytes_so_far) - mark ))
  for ((i = 0; i < moves; ++i)); do
    mark="$(bytes_so_far)"
    send Right
    wait_output_after "$mark"
    move=$(( $(bytes_so_far) - mark ))
    total=$((total + move))
    if [ -z "${least:-}" ] || [ "$move" -lt "$least" ]; then least="$move"; fi
    if [ -z "${most:-}" ] || [ "$move" -gt "$most" ]; then most="$move"; fi
  done
  tt_cleanup
  echo "$start $open $((total / moves)) $least $most"
}

printf '%-28s %-14s %-8s %8s %8s %10s\n' build terminal locale start-up puzzle 'move (least-most)'
for binary in "${binaries[@]}"; do
  for term in "${terminal_types[@]}"; do
    for locale in "${locales[@]}"; do
      read -r start open move least most < <(measure "$binary" "$term" "$locale")
      printf '%-28s %-14s %-8s %8d %8d %6d (%d-%d)\n' "$(dirname "$binary")" "$term" "$locale" \
        "$start" "$open" "$move" "$least" "$most"
    done
  done
done
if [ -n "$keep" ]; then echo "bytes kept in $work"; fi
