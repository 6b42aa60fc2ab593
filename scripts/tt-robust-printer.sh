#!/usr/bin/env bash
# A printer that fails: a command that ends with an error, and a file in a directory that does
# not exist. Each printer puzzle shows the printer error window, a key brings back the main
# menu, the printer puzzle number stays as it was, and the program goes on to quit normally.
source "$(dirname "$0")/lib.sh"

menu="1. MAZELOGRAF screen puzzle."

print_fruit_puzzle() {
  send 2
  wait_for " SELECT A SUBJECT "
  send E
}

for printer in '|false' "/nonexistent-mzl-directory/printout.txt"; do
  tt_start MAZELOGRAF_PRINTER="$printer"
  tt_reach_main_menu
  numbers_before="$(cat "$TT_DIR/drive-c/PUZZELNR.QZ")"
  print_fruit_puzzle
  wait_for " PRINTER ERROR " 15
  wait_for "The MAZELOGRAF could not be printed:"
  wait_for "The number of the printer puzzle stays the same."
  send Space
  wait_gone " PRINTER ERROR "
  wait_for "$menu"
  wait_gone "MAZELOGRAF PRINTER PUZZLE"
  [ "$(cat "$TT_DIR/drive-c/PUZZELNR.QZ")" = "$numbers_before" ] ||
    fail "$printer: the puzzle numbers changed"
  send 5
  wait_for "Enter 'Y' to quit."
  send Y
  expect_exit 0
  tt_cleanup
done

echo "PASS: tt-robust-printer"
