#!/usr/bin/env bash
# A printer that fails: a command that ends with an error and says why on its standard error, a
# command that takes nothing, a file in a directory that does not exist, and a command that
# takes its time while keys are typed. Each printer puzzle shows the printer error window with
# the reason whole; keys typed while printing do not close it, a key after it does; the printer
# puzzle number stays as it was, and the program goes on to quit normally.
source "$(dirname "$0")/lib.sh"

menu="1. MAZELOGRAF screen puzzle."
missing_file="/nonexistent-mzl-directory/a-printout-file-with-a-name-long-enough-to-wrap.txt"

print_fruit_puzzle() {
  send 2
  wait_for " SELECT A SUBJECT "
  send E
}

# printer | a text the window must show | keys typed while the printout goes out
cases=(
  "|cat >/dev/null; printf '%s-%s\\n' office paused >&2; exit 1|office-paused|"
  "|true|Printer command true did not take the whole printout|"
  "$missing_file|No such file or directory|"
  "|sleep 1; cat >/dev/null; exit 4|with exit code 4|xyz"
)

for entry in "${cases[@]}"; do
  typed="${entry##*|}"
  rest="${entry%|*}"
  reason="${rest##*|}"
  printer="${rest%|*}"
  tt_start MAZELOGRAF_PRINTER="$printer"
  tt_reach_main_menu
  numbers_before="$(cat "$TT_DIR/drive-c/PUZZELNR.QZ")"
  print_fruit_puzzle
  if [ -n "$typed" ]; then
    wait_for "PRINTING MAZELOGRAF."
    send_text "$typed"
    send Enter
  fi
  wait_for " PRINTER ERROR " 15
  wait_for "The MAZELOGRAF could not be printed:"
  wait_for "$reason"
  wait_for "The number of the printer puzzle stays the same."
  if [ "$printer" = "$missing_file" ]; then
    # The path, longer than a line of the window, runs on to the next one and stands there whole.
    wait_for "/nonexistent-mzl-directory/a-printout-file-with-a-name-l"
    wait_for "ong-enough-to-wrap.txt: No such file or directory"
  fi
  wait_settled
  tt_shows " PRINTER ERROR " || fail "$printer: keys typed while printing closed the error window"
  send Space
  wait_gone " PRINTER ERROR "
  wait_for "$menu"
  wait_gone "MAZELOGRAF PRINTER PUZZLE"
  [ "$(cat "$TT_DIR/drive-c/PUZZELNR.QZ")" = "$numbers_before" ] ||
    fail "$printer: the puzzle numbers changed"
  tt_quit
  tt_cleanup
done

echo "PASS: tt-robust-printer"
