#!/usr/bin/env bash
# Puzzle generation from the main menu. A subject of twenty four-letter words has too few letters
# for the 10 x 10 screen puzzle: the impossible window explains it, and the subject's word file and
# the puzzle numbers stay as they were. A sample subject then makes a puzzle (MAZELOGRAF_SEED), and
# its word file marks as used exactly the words hidden in it, as many as the title counts.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/puzzle-lib.sh"
export LC_ALL=C.UTF-8

tt_start MAZELOGRAF_SEED=1989
tt_reach_main_menu
tt_quit

drive="$TT_DIR/drive-c"
catalogue="$drive/RUBNAMEN.QZ"
count="$(line_of "$catalogue" 1)"
{
  printf '%s\r\n' "$((count + 1))"
  tail -n +2 "$catalogue"
  printf 'SHORT\r\nTWENTY WORDS OF FOUR\r\n20\r\n'
} >"$TT_DIR/catalogue" && mv "$TT_DIR/catalogue" "$catalogue"
for word in ABLE BARK CALM DART EACH FAIR GAME HAIL IDEA JOKE KNOT LAMP MAST NEST OPEN PART \
  QUIT REST SALT TAME; do
  printf '%s\r\n%s\r\n' "$word" "$([ "$word" = BARK ] && echo 1 || echo 0)"
done >"$drive/SHORT.RBK"
cp "$drive/SHORT.RBK" "$TT_DIR/short-before"
numbers_before="$(cat "$drive/PUZZELNR.QZ")"
letter="$(printf "\\$(printf '%03o' $((65 + count)))")"  # the new subject is the last one

tt_run_again
tt_reach_main_menu
send 1
wait_for " SELECT A SUBJECT "
send "$letter"
wait_for "IMPOSSIBLE TO MAKE A MAZELOGRAF."
wait_for "  There are too little characters in the selected "
wait_for "   a subject with more characters.                "
wait_for "Hit a key to return to MENU."
send x
wait_gone "IMPOSSIBLE TO MAKE A MAZELOGRAF."
wait_for "1. MAZELOGRAF screen puzzle."
cmp -s "$drive/SHORT.RBK" "$TT_DIR/short-before" || fail "the subject's word file changed"
[ "$(cat "$drive/PUZZELNR.QZ")" = "$numbers_before" ] || fail "a puzzle number changed"

send 1
wait_for " SELECT A SUBJECT "
send E
wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER "
wait_settled
hidden="$(screen | grep -o "[0-9][0-9]* WORDS HIDDEN IN MAZELOGRAF NUMBER" | head -1 | cut -d" " -f1)"
[ -n "$hidden" ] || fail "no count of hidden words in the title"
used="$(awk 'NR % 2 == 0 && $0 ~ /^1/' "$drive/FRUIT.RBK" | wc -l)"
[ "$used" -eq "$hidden" ] || fail "FRUIT.RBK marks $used words as used, the puzzle hides $hidden"

send Escape
wait_for " STOP FINDING MORE HIDDEN WORDS. "
send Y
wait_gone " STOP FINDING MORE HIDDEN WORDS. "
send Space
wait_for "1. MAZELOGRAF screen puzzle."
tt_quit
echo "PASS: tt-generator"
