#!/usr/bin/env bash
# A Greek subject, written by hand in the data directory (its description and words in UTF-8, its
# alphabet beside the catalogue): words typed in Greek letters (UTF-8 keys, small letters with
# tonos, a capital with tonos as Caps Lock types it, and the final sigma) join its list in
# capitals as Greek writes them; the picker, the word list editor and the overview show its
# letters, the word file holds the new words, and so does the list after a start again.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

open_greek_subject() {
  send 3
  wait_for " SELECT A SUBJECT "
  wait_for "K│ │  ΖΩΑ ΤΟΥ ΔΑΣΟΥΣ"
  send K  # the eleventh subject by name
  wait_for "ADD OR DELETE WORDS"
  wait_for "Description     : ΖΩΑ ΤΟΥ ΔΑΣΟΥΣ"
  wait_for "Enter a word :"
}

quit_program() {
  send 0
  wait_gone "MAZELOGRAF Edit Menu"
  tt_quit
}

tt_start
tt_reach_main_menu
tt_quit

drive="$TT_DIR/drive-c"
{
  printf '11\r\n'
  tail -n +2 "$drive/RUBNAMEN.QZ"
  printf 'ZOA\r\nΖΩΑ ΤΟΥ ΔΑΣΟΥΣ\r\n2\r\n'
} >"$TT_DIR/catalogue"
mv "$TT_DIR/catalogue" "$drive/RUBNAMEN.QZ"
printf 'ZOA\r\nel\r\n' >"$drive/RUBNAMEN.ABC"
printf 'ΑΡΚΟΥΔΑ\r\n0\r\nΛΥΚΟΣ\r\n0\r\n' >"$drive/ZOA.RBK"

tt_run_again
tt_reach_main_menu
send 3
wait_for "MAZELOGRAF Edit Menu"
open_greek_subject
wait_for "ΑΡΚΟΥΔΑ"
wait_for "Number of words : 2"
send_text $'αλεπού\r'
wait_for "* ΑΛΕΠΟΥ"
wait_for "Number of words : 3"
send_text $'ελάφι\rλαγός\r'
wait_for "* ΛΑΓΟΣ"
wait_for "ΕΛΑΦΙ"
send_text $'ΆΛΟΓΟ\r'
wait_for "* ΑΛΟΓΟ"
wait_for "Number of words : 6"
send Enter
wait_gone "ADD OR DELETE WORDS"

printf 'ΑΛΕΠΟΥ\r\n0\r\nΑΛΟΓΟ\r\n0\r\nΑΡΚΟΥΔΑ\r\n0\r\nΕΛΑΦΙ\r\n0\r\nΛΑΓΟΣ\r\n0\r\nΛΥΚΟΣ\r\n0\r\n' \
  >"$TT_DIR/expected.RBK"
cmp -s "$drive/ZOA.RBK" "$TT_DIR/expected.RBK" || fail "ZOA.RBK: $(od -c "$drive/ZOA.RBK")"
grep -q $'^ZOA\r$' "$drive/RUBNAMEN.ABC" || fail "the alphabet file lost ZOA"

send 5
wait_for "  6*ΖΩΑ ΤΟΥ ΔΑΣΟΥΣ"
send Escape
wait_gone "Page : 1"
quit_program

tt_run_again
tt_reach_main_menu
send 3
wait_for "MAZELOGRAF Edit Menu"
open_greek_subject
for word in ΑΛΕΠΟΥ ΑΛΟΓΟ ΑΡΚΟΥΔΑ ΕΛΑΦΙ ΛΑΓΟΣ ΛΥΚΟΣ; do wait_for "$word"; done
wait_for "Number of words : 6"
send Enter
wait_gone "ADD OR DELETE WORDS"
quit_program
echo "PASS: tt-greek-words"
