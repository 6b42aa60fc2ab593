#!/usr/bin/env bash
# Terminals whose cursor cannot be hidden: after each update it stands on the input position of
# the field being edited, else out of the way on row 25, column 80. Marked text blinks where the
# terminal can blink (vt100) and is underlined where it cannot (xterm-mono), where bold already
# stands for the bright colours.
source "$(dirname "$0")/lib.sh"

cursor_position() { tmux -L "$TT_SOCKET" display-message -p -t "$TT_TARGET" '#{cursor_x},#{cursor_y}'; }

# Waits until the cursor stands at "X,Y" (from 0).
wait_cursor_at() {
  local deadline=$(( $(tt_now) + 10000 ))
  until [ "$(cursor_position)" = "$1" ]; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "the cursor stands at $(cursor_position), not at $1 ($2)"
    sleep 0.05
  done
}

# Where TEXT begins on the screen, as "X,Y" from 0, counted in characters.
position_of() {
  local LC_ALL=C.UTF-8 line row=0 before
  while IFS= read -r line; do
    if [[ "$line" == *"$1"* ]]; then
      before="${line%%"$1"*}"
      echo "${#before},$row"
      return
    fi
    row=$((row + 1))
  done <<<"$(screen)"
  fail "the screen does not show: $1"
}

# Where the last character of TEXT stands.
last_of() {
  local LC_ALL=C.UTF-8 at
  at="$(position_of "$1")"
  echo "$(( ${at%,*} + ${#1} - 1 )),${at#*,}"
}

for type in vt100 xterm-mono; do
  infocmp "$type" >/dev/null 2>&1 || fail "no description of $type on this machine"
  case "$type" in
    vt100) marked_look=$'\e[5m' ;;
    xterm-mono) marked_look=$'\e[4m' ;;
  esac
  TT_TERM="$type" tt_start

  # The drive field is full with its offered letter: the cursor stands on it.
  wait_for "Enter drive LETTER (A-E) :    C"
  wait_cursor_at "$(last_of "Enter drive LETTER (A-E) :    C")" "$type, the full drive field"
  send Enter
  wait_for "Enter directory-path     :    \\_"
  wait_cursor_at "$(last_of "Enter directory-path     :    \\_")" "$type, the path field's marker"
  send_text "AB"
  wait_for "Enter directory-path     :    \\AB_"
  wait_cursor_at "$(last_of "Enter directory-path     :    \\AB_")" "$type, the marker moved on"
  send BSpace BSpace
  wait_for "Enter directory-path     :    \\_."

  tt_reach_main_menu
  wait_cursor_at "79,24" "$type, the main menu"

  send 4
  wait_for "Select a number"
  send 4
  wait_for " MARKED TEXT. "
  wait_cursor_at "79,24" "$type, the colour dialog"
  [[ "$(tmux -L "$TT_SOCKET" capture-pane -e -p -t "$TT_TARGET")" == *"$marked_look MARKED TEXT. "* ]] ||
    fail "under $type the marked text is not shown as $(printf %q "$marked_look")"

  kill -s TERM "$(program_pid)"
  # Without an alternate screen (vt100) the exit line lands over the frame's bottom row.
  wait_for "${TT_EXIT_MARK}143"
  tt_cleanup
done

echo "PASS: tt-cursor-and-blink"
