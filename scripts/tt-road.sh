#!/usr/bin/env bash
# The road of a newcomer, from a fresh copy of the sample subjects: a screen puzzle played to its
# end, a printer puzzle into the printer file, a new subject with words through the edit menu, a
# bigger printer puzzle written with "Write configuration" and read back, quit. Then a second
# start on the same files finds all of it: the new subject in the picker and played as a screen
# puzzle, both puzzle numbers grown, and the printer puzzle in the written size. Sound files need
# no backups on the way.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/puzzle-lib.sh"
export LC_ALL=C.UTF-8

menu="1. MAZELOGRAF screen puzzle."
# Enough letters for a screen puzzle of 10 x 10.
words=(VIOLIN PIANO DRUM FLUTE HARP GUITAR TRUMPET CELLO BANJO ORGAN TUBA OBOE XYLOPHONE
  SAXOPHONE CLARINET ACCORDION HARMONICA TROMBONE VIOLA BASSOON TAMBOURINE TRIANGLE CASTANETS
  GLOCKENSPIEL SPINET HARPSICHORD MANDOLIN UKULELE BAGPIPES RECORDER CYMBAL LUTE ZITHER SITAR)

wait_for_number() {
  local line="$1" value="$2" deadline=$(( $(tt_now) + 15000 ))
  until [ "$(line_of "$numbers" "$line")" = "$value" ]; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "line $line of PUZZELNR.QZ did not become $value"
    sleep 0.05
  done
}

# The picker letter of the subject with the description given.
picker_letter() {
  screen | sed -n "s/.*│ \([A-Z]\)│ │  $1 .*/\1/p" | head -1
}

play_screen_puzzle() {
  local description="$1" word_file="$2" number="$3" letter
  send 1
  wait_for " SELECT A SUBJECT "
  wait_for "$description"
  letter="$(picker_letter "$description")"
  [ -n "$letter" ] || fail "no letter for $description in the picker"
  send "$letter"
  wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER $number"
  play_puzzle_to_end "$word_file"
  send Space
  wait_for "$menu"
  wait_gone "WORDS HIDDEN IN MAZELOGRAF"
  wait_for_number 2 "$number"
}

print_fruit_puzzle() {
  send 2
  wait_for " SELECT A SUBJECT "
  send E
  wait_for_number 1 "$1"
  wait_gone "MAZELOGRAF PRINTER PUZZLE"
  wait_for "$menu"
}

# The number line and the count of grid rows of the given width in a printout.
printout_shape() {
  local number grid_rows
  number="$(tr -d '\r' <"$1" | sed -n 's/^ *Nr: \([0-9]*\)$/\1/p')"
  grid_rows="$(grep -cE "^ *│( [A-Z@ ]){$2} │"$'\r$' "$1" || true)"
  echo "Nr $number, $grid_rows rows of $2"
}

# Printer puzzle layout: the rows scale shows the value with a star.
change_printer_size() {
  send 1
  wait_for " MAZELOGRAF PUZZLE LAYOUT "
  send 2
  wait_for " CHANGE PRINTER PUZZLE LAYOUT "
  send "$@"
  send Enter
  wait_gone " CHANGE PRINTER PUZZLE LAYOUT "
  send 0
  wait_gone " MAZELOGRAF PUZZLE LAYOUT "
}

printer_rows_shown() {
  send 1
  wait_for " MAZELOGRAF PUZZLE LAYOUT "
  send 2
  wait_for " CHANGE PRINTER PUZZLE LAYOUT "
  wait_for "$1-*"
  send Enter
  wait_gone " CHANGE PRINTER PUZZLE LAYOUT "
  send 0
  wait_gone " MAZELOGRAF PUZZLE LAYOUT "
}

file_option() {
  local question="$1"
  shift
  send 3
  wait_for " MAZELOGRAF FILE OPTIONS "
  send "$@"
  wait_for "$question"
  send y
  wait_gone "$question"
  wait_for " MAZELOGRAF FILE OPTIONS "
  send 0
  wait_gone " MAZELOGRAF FILE OPTIONS "
}

quit_program() {
  tt_quit
}

tt_start MAZELOGRAF_SEED=1989
drive="$TT_DIR/drive-c"
numbers="$drive/PUZZELNR.QZ"
printout="$TT_DIR/printout.txt"
tt_reach_main_menu
printer_number="$(line_of "$numbers" 1)"
screen_number="$(line_of "$numbers" 2)"

# A screen puzzle, then a printer puzzle of the standard 12 x 12.
play_screen_puzzle "FRUIT" "$drive/FRUIT.RBK" $((screen_number + 1))
print_fruit_puzzle $((printer_number + 1))
[ "$(printout_shape "$printout" 12)" = "Nr $printer_number, 12 rows of 12" ] ||
  fail "the first printout: $(printout_shape "$printout" 12)"
first_size="$(wc -c <"$printout")"

# A new subject with its words, typed in one go.
send 3
wait_for "MAZELOGRAF Edit Menu"
start_new_subject "Musical instruments" MUSICALI
send_text "$(printf '%s\r' "${words[@]}")"
wait_for "Number of words : ${#words[@]}"
send Enter
wait_gone "ADD OR DELETE WORDS"
send 0
wait_gone "MAZELOGRAF Edit Menu"
[ "$(awk 'NR % 2 == 1' "$drive/MUSICALI.RBK" | tr -d '\r' | sort | paste -sd ' ')" = \
  "$(printf '%s\n' "${words[@]}" | sort | paste -sd ' ')" ] || fail "MUSICALI.RBK lacks words"

# Printer puzzles of 14 rows by 13 columns, written; then the standard size, and the written size
# read back.
send 4
wait_for " ADJUST MAZELOGRAF CONFIGURATION "
change_printer_size Down Down Right
file_option "Write configuration to disk (Y/N) ? " 2
[ "$(tr -d '\r' <"$drive/SETUP.QZ" | sed -n 3,4p | paste -sd ' ')" = "14 13" ] ||
  fail "SETUP.QZ does not hold the printer size 14 x 13"
change_printer_size F1
printer_rows_shown 12
file_option "Read the configuration from disk (Y/N) ? " 1
printer_rows_shown 14
send 0
wait_gone " ADJUST MAZELOGRAF CONFIGURATION "
quit_program

# The second start, on the same files.
tt_run_again
tt_reach_main_menu
play_screen_puzzle "MUSICAL INSTRUMENTS" "$drive/MUSICALI.RBK" $((screen_number + 2))
print_fruit_puzzle $((printer_number + 2))
tail -c +"$((first_size + 1))" "$printout" >"$TT_DIR/second.txt"
[ "$(printout_shape "$TT_DIR/second.txt" 13)" = "Nr $((printer_number + 1)), 14 rows of 13" ] ||
  fail "the second printout: $(printout_shape "$TT_DIR/second.txt" 13)"
quit_program
backups="$(cd "$drive" && ls | grep -i '\.bak$' || true)"
[ -z "$backups" ] || fail "the road of sound files left backups: $backups"
echo "PASS: tt-road"
