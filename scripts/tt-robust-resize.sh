#!/usr/bin/env bash
# A terminal of 60 x 20: the program asks for it to be enlarged and, once it is 80 x 25, shows
# its normal screen and takes keys. Made small again in the middle of a menu, it asks again,
# and when enlarged it shows the very screen it left.
source "$(dirname "$0")/lib.sh"

notice="Please enlarge the terminal to 80 x 25."
resize_to() { tmux -L "$TT_SOCKET" resize-window -t "$TT_TARGET" -x "$1" -y "$2"; }

TT_COLUMNS=60 TT_ROWS=20 tt_start
wait_for "$notice"
tt_shows " SET DRIVE AND PATH FOR SUBJECTS. " && fail "the dialog shows on a small terminal"
resize_to 80 25
wait_for " SET DRIVE AND PATH FOR SUBJECTS. "
tt_shows "$notice" && fail "the notice stays on a large terminal"
tt_reach_main_menu
wait_for "M A Z E L O G R A F"

send 3
wait_for "MAZELOGRAF Edit Menu"
wait_settled
edit_menu="$(screen)"
resize_to 60 20
wait_for "$notice"
resize_to 80 25
wait_gone "$notice"
wait_for "MAZELOGRAF Edit Menu"
wait_settled
[ "$(screen)" = "$edit_menu" ] || fail "the screen after enlarging is not the one left"

send 0
wait_gone "MAZELOGRAF Edit Menu"
tt_quit
expect_terminal_given_back
echo "PASS: tt-robust-resize"
