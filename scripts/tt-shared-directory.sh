#!/usr/bin/env bash
# Two runs of the real program on one data directory, side by side in two windows, each having
# read the files before the other saves:
#  - both add words to one subject, both editors open before either leaves;
#  - both add a subject of one name, with the same description and with another;
#  - one deletes a subject while the other edits it;
#  - a disk error dialog of one run holds nothing up: the other saves while it is open;
#  - printer and screen puzzles from both, turn about;
# afterwards every change of both runs is in the files, and no number was handed out twice.
source "$(dirname "$0")/lib.sh"

tt_start
drive="$TT_DIR/drive-c"
tt_reach_main_menu

# The second run, in a window of its own on the same files.
tt_start_second_run

lines_of() { tr -d '\r' <"$drive/$1"; }
words_of() { lines_of "$1" | awk 'NR % 2 == 1'; }
catalogue_names() { lines_of RUBNAMEN.QZ | awk 'NR > 1 && NR % 3 == 2'; }
has_word() { words_of "$1" | grep -qx "$2" || fail "$1 lacks $2"; }

to_edit_menu() {
  send 3
  wait_for "MAZELOGRAF Edit Menu"
}
leave_editor() {
  send Enter
  wait_for "MAZELOGRAF Edit Menu"
}
type_word() {
  send_text "$1"$'\r'
  wait_for "$1"
}

# Words added to one subject by both.
run_a; to_edit_menu; open_subject_words A; type_word AAAONE
run_b; to_edit_menu; open_subject_words A; type_word BBBTWO
run_a; leave_editor
run_b; leave_editor
has_word ANIMALS.RBK AAAONE
has_word ANIMALS.RBK BBBTWO
[ "$(words_of ANIMALS.RBK | sort | uniq -d)" = "" ] || fail "a word of ANIMALS is there twice"
count="$(lines_of RUBNAMEN.QZ | grep -A2 -x ANIMALS | sed -n 3p)"
[ "$count" = "$(words_of ANIMALS.RBK | wc -l)" ] || fail "the catalogue counts $count words of ANIMALS"

# A subject added by both: the same description joins it, another gets the next numbered name.
run_a; start_new_subject "FIRST NEW" FIRSTNEW; type_word ONEWORD
run_b; start_new_subject "FIRST NEW" FIRSTNEW; type_word TWOWORD
run_a; leave_editor
run_b; leave_editor
run_a; start_new_subject "SECOND NEW" SECONDNE; type_word THREEWORD
run_b; start_new_subject "SECOND NEWS" SECONDNE; type_word FOURWORD
run_a; leave_editor
run_b; leave_editor
[ "$(catalogue_names | grep -c -x FIRSTNEW)" = 1 ] || fail "FIRSTNEW is not listed once"
has_word FIRSTNEW.RBK ONEWORD
has_word FIRSTNEW.RBK TWOWORD
has_word SECONDNE.RBK THREEWORD
has_word 'SECOND01.RBK' FOURWORD
catalogue_names | grep -qx SECOND01 || fail "the second SECOND NEW has no name of its own"
lines_of RUBNAMEN.QZ | grep -A1 -x SECOND01 | grep -qx "SECOND NEWS" ||
  fail "SECOND01 lost its description"

# A subject deleted while the other run edits it comes back with the words that run shows.
run_b; open_subject_words B; type_word SHINBONE
run_a; send 2; wait_for " SELECT A SUBJECT "; send B
wait_for "DELETE this subject (Y/N) ?"; send Y; wait_gone "DELETE this subject (Y/N) ?"
[ -e "$drive/BODY.RBK" ] && fail "the first run did not delete BODY"
run_b; leave_editor
catalogue_names | grep -qx BODY || fail "BODY was not brought back"
has_word BODY.RBK SHINBONE
[ "$(words_of BODY.RBK | wc -l)" -gt 1 ] || fail "BODY came back without its words"

# While one run's disk error dialog waits, the other saves at once.
run_a; open_subject_words A
mv "$drive/ANIMALS.RBK" "$drive/animals.saved"
mkdir "$drive/ANIMALS.RBK"  # a save cannot replace a directory
type_word BOOTLACE
send Enter
wait_for "ENTER to repeat, ESC to skip."
run_b; open_subject_words D; type_word VERMILION; leave_editor
has_word COLOURS.RBK VERMILION
rmdir "$drive/ANIMALS.RBK"
mv "$drive/animals.saved" "$drive/ANIMALS.RBK"
run_a; send Enter; wait_for "MAZELOGRAF Edit Menu"
has_word ANIMALS.RBK BOOTLACE
has_word ANIMALS.RBK BBBTWO
run_a; send 0; wait_for "1. MAZELOGRAF screen puzzle."
run_b; send 0; wait_for "1. MAZELOGRAF screen puzzle."

# Printer puzzles and screen puzzles from both, turn about: each number once.
print_one() {
  send 2
  wait_for " SELECT A SUBJECT "
  send A
  wait_gone "MAZELOGRAF PRINTER PUZZLE" 20
  wait_for "1. MAZELOGRAF screen puzzle."
}
play_one() {
  send 1
  wait_for " SELECT A SUBJECT "
  send A
  wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER $1" 20
  send Escape
  wait_for "Enter 'Y' to quit."
  send y
  local deadline=$(( $(tt_now) + 10000 ))
  until tt_shows "1. MAZELOGRAF screen puzzle."; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "the screen puzzle did not end"
    send Space
    sleep 0.2
  done
}
run_a; print_one
run_b; print_one
run_a; print_one
run_b; print_one
run_a; play_one 1
run_b; play_one 2
run_a; play_one 3
printed="$(grep -o 'Nr: [0-9]*' "$TT_DIR/printout.txt" | sort | tr '\n' ' ')"
[ "$printed" = "Nr: 1 Nr: 2 Nr: 3 Nr: 4 " ] || fail "the printouts carry: $printed"
[ "$(lines_of PUZZELNR.QZ | tr '\n' ' ')" = "5 3 " ] || fail "the number file holds $(lines_of PUZZELNR.QZ)"

run_b; tt_quit
run_a; tt_quit
echo "PASS: tt-shared-directory"
