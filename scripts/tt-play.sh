#!/usr/bin/env bash
# Screen puzzle: a known puzzle (MAZELOGRAF_SEED) of the sample subject FRUIT, solved to the end
# by reading the grid and the F1 word list from the screen and marking every word by its first
# and last letter; then the solution, a key, the main menu again, and the screen puzzle number of
# PUZZELNR.QZ grown by one.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/puzzle-lib.sh"
export LC_ALL=C.UTF-8

tt_start MAZELOGRAF_SEED=1989
tt_reach_main_menu
numbers="$TT_DIR/drive-c/PUZZELNR.QZ"

number_before=1
if [ -f "$numbers" ]; then number_before="$(line_of "$numbers" 2)"; fi

send 1
wait_for " SELECT A SUBJECT "
send E
wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER $((number_before + 1))"
play_puzzle_to_end "$TT_DIR/drive-c/FRUIT.RBK"

send Space
wait_for "1. MAZELOGRAF screen puzzle."
wait_gone "WORDS HIDDEN IN MAZELOGRAF"
[ "$(line_of "$numbers" 2)" = $((number_before + 1)) ] ||
  fail "the screen puzzle number did not grow from $number_before by one"

tt_quit
echo "PASS: tt-play"
