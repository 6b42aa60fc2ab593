#!/usr/bin/env bash
# How long the word list editor takes to answer, under strace -f (which slows every system call,
# as a slow or busy machine does): adding a word after the last of 499 and deleting it again, from
# the key Enter until the screen shows the new word count. Each program given is measured in turn.
#
#   bench/word-list-under-strace.sh [PROGRAM...]   (default: build/mazelograf)
#
# Needs tmux and strace.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -gt 0 ] || set -- "$root/build/mazelograf"
work="$(mktemp -d "${TMPDIR:-/tmp}/mzl-strace-XXXXXX")"
socket=""
trap '[ -z "$socket" ] || tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

now() { date +%s%3N; }
shows() { tmux -L "$socket" capture-pane -p 2>/dev/null | grep -qF -- "$1"; }
# Milliseconds until the screen shows the text; gives up after a minute.
wait_for() {
  local start
  start="$(now)"
  until shows "$1"; do
    [ $(($(now) - start)) -lt 60000 ] || { echo "the screen did not show: $1" >&2; exit 1; }
    sleep 0.01
  done
  echo $(($(now) - start))
}
send() { tmux -L "$socket" send-keys "$@"; }

run=0
for program in "$@"; do
  run=$((run + 1))
  case "$program" in /*) ;; *) program="$PWD/$program" ;; esac
  socket="mzl-strace-$$-$run"
  rm -rf "$work/drive"
  mkdir -p "$work/drive"
  printf '1\r\nBIG\r\nFIVE HUNDRED WORDS\r\n499\r\n' >"$work/drive/RUBNAMEN.QZ"
  printf '1\r\n0\r\n' >"$work/drive/PUZZELNR.QZ"
  head -n 499 "$root/bench/words500.txt" | awk '{ printf "%s\r\n0\r\n", $0 }' >"$work/drive/BIG.RBK"
  tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
    "cd '$work' && env MAZELOGRAF_DRIVE_C='$work/drive' strace -f -o /dev/null '$program'"
  wait_for "SET DRIVE AND PATH" >/dev/null
  send Enter
  wait_for "Enter directory-path" >/dev/null
  send Enter
  wait_for "1. MAZELOGRAF screen puzzle." >/dev/null
  send 3
  wait_for "MAZELOGRAF Edit Menu" >/dev/null
  send 3
  wait_for " SELECT A SUBJECT " >/dev/null
  send A
  wait_for "Number of words : 499" >/dev/null
  send -l ZZZZZ
  send Enter
  added="$(wait_for "Number of words : 500")"
  send -l -- -ZZZZZ
  send Enter
  deleted="$(wait_for "Number of words : 499")"
  echo "$program: adding the last word $added ms, deleting it $deleted ms"
  tmux -L "$socket" kill-server
  socket=""
done
