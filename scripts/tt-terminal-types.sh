#!/usr/bin/env bash
# Terminal types: one that cannot place the cursor, or one without a description, is refused with
# a message and exit code 1 and the terminal as it was; under the others the common sequences of
# Home, End, F1 to F4, Insert and Delete arrive as those keys, also where the description names
# them otherwise or not at all.
source "$(dirname "$0")/lib.sh"

for type in dumb no-such-terminal; do
  TT_TERM="$type" tt_start
  expect_exit 1
  tt_shows "mazelograf: cannot use the terminal type $type" || fail "no message for TERM=$type"
  expect_terminal_given_back
  tt_cleanup
done

# In the path field, which takes any character, a key without a character shows as the character
# of its scan code: Home G, End O, F1 to F4 ; < = >, Insert R, Delete S.
for type in vt220 linux vt100 rxvt xterm-256color; do
  infocmp "$type" >/dev/null 2>&1 || fail "no description of $type on this machine"
  TT_TERM="$type" tt_start
  wait_for "Enter drive LETTER (A-E) :"
  send Enter
  wait_for "Enter directory-path     :    \\"
  send Home End F1 F2 F3 F4 IC DC
  wait_for "Enter directory-path     :    \\GO;<=>RS_" 5
  kill -s TERM "$(program_pid)"
  expect_exit 143
  tt_cleanup
done

echo "PASS: tt-terminal-types"
