#!/usr/bin/env bash
# Subjects: a new subject with words typed in one go through the edit menu, seen in the overview,
# one word deleted; after quitting and starting again, the words are in the files and on screen.
source "$(dirname "$0")/lib.sh"

drive="" # set after the start

quit_program() {
  send 0
  wait_gone "MAZELOGRAF Edit Menu"
  tt_quit
}

tt_start
drive="$TT_DIR/drive-c"
tt_reach_main_menu
send 3
wait_for "MAZELOGRAF Edit Menu"

start_new_subject "Musical instruments" MUSICALI
wait_for "MUSICAL INSTRUMENTS"
send_text $'VIOLIN\rPIANO\rDRUM\rFLUTE\rHARP\r'
wait_for "Number of words : 5"
send_text $'-DRUM\r'
wait_for "Mode  : Delete"
wait_for "Number of words : 4"
wait_settled
tt_shows "DRUM" && fail "DRUM is still listed"
send Enter
wait_gone "ADD OR DELETE WORDS"

send 5
wait_for "  4*MUSICAL INSTRUMENTS"
wait_for "Page : 1"
send Escape
wait_gone "Page : 1"
quit_program

printf 'FLUTE\r\n0\r\nHARP\r\n0\r\nPIANO\r\n0\r\nVIOLIN\r\n0\r\n' >"$TT_DIR/expected.RBK"
cmp -s "$drive/MUSICALI.RBK" "$TT_DIR/expected.RBK" || fail "MUSICALI.RBK: $(od -c "$drive/MUSICALI.RBK")"
grep -q $'^KITCHEN\r$' "$drive/RUBNAMEN.QZ" || fail "the catalogue lost KITCHEN"
order="$(tr -d '\r' <"$drive/RUBNAMEN.QZ" | sed -n '1p;23,26p' | tr '\n' ' ')"
[ "$order" = "11 MUSICALI MUSICAL INSTRUMENTS 4 SCHOOL " ] || fail "catalogue order: $order"

# The same data directory again, in the same pane.
send_text "clear; sh $TT_DIR/run.sh"
send Enter
tt_reach_main_menu
send 3
wait_for "MAZELOGRAF Edit Menu"
send 3
wait_for "SELECT A SUBJECT"
wait_for "MUSICAL INSTRUMENTS"
send H
wait_for "ADD OR DELETE WORDS"
wait_for "Number of words : 4"
for word in FLUTE HARP PIANO VIOLIN; do wait_for "$word"; done
wait_settled
tt_shows "DRUM" && fail "DRUM came back"
send Enter
wait_gone "ADD OR DELETE WORDS"
quit_program
echo "PASS: tt-subjects"
