#!/usr/bin/env bash
# The spine: start-up to the title window and the main menu, quitting with "5" and "Y", exit
# code 0, and the terminal given back.
source "$(dirname "$0")/lib.sh"

tt_start
tt_reach_main_menu
wait_for "M A Z E L O G R A F"
wait_for "5. Quit MAZELOGRAF."
[ "$(alternate_screen_on)" = "1" ] || fail "the program does not use the alternate screen"
tt_quit
expect_terminal_given_back
echo "PASS: tt-spine"
