#!/usr/bin/env bash
# Two runs of the real program on one data directory, in two windows, with a subject of another
# alphabet: one adds a Russian subject while the other adds a latin one, both editors open before
# either leaves; the second renames the Russian subject and the first then opens it under its new
# name and deletes it. Throughout, the alphabet file beside the catalogue holds the entry of the
# Russian subject under its name of the moment, and goes with it.
source "$(dirname "$0")/lib.sh"

tt_start
drive="$TT_DIR/drive-c"
tt_reach_main_menu

tt_start_second_run

lines_of() { tr -d '\r' <"$drive/$1"; }
catalogue_names() { lines_of RUBNAMEN.QZ | awk 'NR > 1 && NR % 3 == 2' | tr '\n' ' '; }
expect_file() {  # NAME CONTENT: the file holds exactly the content
  printf '%s' "$2" >"$TT_DIR/expected"
  cmp -s "$drive/$1" "$TT_DIR/expected" || fail "$1 holds $(od -c "$drive/$1" 2>&1 | head -5)"
}
leave_editor() {
  send Enter
  wait_for "MAZELOGRAF Edit Menu"
}

run_a; send 3; wait_for "MAZELOGRAF Edit Menu"
send 1; wait_for "ENTER SUBJECT NAME"
send C-a; wait_for "CHOOSE ALPHABET"
send U; wait_gone "CHOOSE ALPHABET"
send_text $'звери\r'
send C-x; send_text $'ZOO\r'
wait_for "ADD OR DELETE WORDS"
send_text $'кот\r'; wait_for "КОТ"
run_b; send 3; wait_for "MAZELOGRAF Edit Menu"
start_new_subject BIRDS BIRDS
send_text $'OWL\r'; wait_for "OWL"
run_a; leave_editor
run_b; leave_editor
[ "$(catalogue_names)" = "ANIMALS BIRDS BODY CLOTHES COLOURS FRUIT HOUSE KITCHEN SCHOOL SPORTS WEATHER ZOO " ] ||
  fail "the catalogue names $(catalogue_names)"
lines_of RUBNAMEN.QZ | grep -qx "ЗВЕРИ" || fail "the catalogue lost ZOO's description"
expect_file RUBNAMEN.ABC $'ZOO\r\nru\r\n'
expect_file ZOO.RBK $'КОТ\r\n0\r\n'
expect_file BIRDS.RBK $'OWL\r\n0\r\n'

# The second run renames ZOO, the twelfth subject; the first finds it under its new name, the
# second, in its letters.
run_b; send 6; wait_for " SELECT A SUBJECT "
send L; wait_for "CHANGE this subject name or description (Y/N) ?"
send Y; wait_for "ENTER SUBJECT NAME"
send_text $'BEASTS\r'; send Enter
wait_for "MAZELOGRAF Edit Menu"
expect_file RUBNAMEN.ABC $'BEASTS\r\nru\r\n'
expect_file BEASTS.RBK $'КОТ\r\n0\r\n'
[ -e "$drive/ZOO.RBK" ] && fail "ZOO.RBK is left after the rename"
run_a; open_subject_words B; wait_for "КОТ"
send_text $'ёж\r'; wait_for "ЁЖ"
leave_editor
expect_file BEASTS.RBK $'ЁЖ\r\n0\r\nКОТ\r\n0\r\n'

# The first run deletes it: the alphabet file goes with the last entry.
send 2; wait_for " SELECT A SUBJECT "
send B; wait_for "DELETE this subject (Y/N) ?"
send Y; wait_gone "DELETE this subject (Y/N) ?"
[ -e "$drive/RUBNAMEN.ABC" ] && fail "RUBNAMEN.ABC is left after the last subject of another alphabet"
[ -e "$drive/BEASTS.RBK" ] && fail "BEASTS.RBK is left after the delete"

run_a; send 0; wait_for "1. MAZELOGRAF screen puzzle."
run_b; send 0; wait_for "1. MAZELOGRAF screen puzzle."
run_b; tt_quit
run_a; tt_quit
echo "PASS: tt-shared-alphabets"
