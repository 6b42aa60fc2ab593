#!/usr/bin/env bash
# A Russian subject added through the menus of the real program under tmux: Ctrl-A in the
# description field of the add-subject dialog opens the alphabet choice, which the dialog never
# shows otherwise; the description and the words are typed in Cyrillic (UTF-8 keys), the word
# file holds them in UTF-8 and the alphabet is named beside the catalogue. A letter and its
# combining mark typed apart make the one letter; in a latin subject they type as they always did,
# the letter of code page 437 without the mark.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

tt_start
tt_reach_main_menu
send 3
wait_for "MAZELOGRAF Edit Menu"
send 1
wait_for "ENTER SUBJECT NAME"
wait_settled
screen | grep -q "ALPHABET" && fail "the dialog speaks of alphabets before the key"
send C-a
wait_for " CHOOSE ALPHABET "
wait_for "U  ru     Russian"
wait_for "T  el     Greek"
send u
wait_gone " CHOOSE ALPHABET "
send_text $'звери\r'
wait_for "Description subject  :  ЗВЕРИ"
send C-x
send_text $'zoo\r'
wait_for "ADD OR DELETE WORDS"
wait_for "Description     : ЗВЕРИ"
send_text $'ёж\r'
wait_for "* ЁЖ"
send_text $'попугай\r'
wait_for "* ПОПУГАЙ"
# Letters and their marks typed apart, as a pasted decomposed text brings them: one letter each.
send_text $'е\u0308лка\r'
wait_for "* ЁЛКА"
send_text $'чаи\u0306\r'
wait_for "* ЧАЙ"
send_text $'cat\r'
wait_for "Number of words : 4"
send Enter
wait_gone "ADD OR DELETE WORDS"
start_new_subject "Towns" TOWNS
send_text $'cafe\u0301\rri\u0304ga\rA\u0308rhus\r'
wait_for "Number of words : 3"
send Enter
wait_gone "ADD OR DELETE WORDS"
send 0
wait_gone "MAZELOGRAF Edit Menu"
tt_quit

drive="$TT_DIR/drive-c"
printf 'ЁЖ\r\n0\r\nЁЛКА\r\n0\r\nПОПУГАЙ\r\n0\r\nЧАЙ\r\n0\r\n' >"$TT_DIR/expected.RBK"
cmp -s "$drive/ZOO.RBK" "$TT_DIR/expected.RBK" || fail "ZOO.RBK: $(od -c "$drive/ZOO.RBK")"
printf 'ARHUS\r\n0\r\nCAFE\r\n0\r\nRIGA\r\n0\r\n' >"$TT_DIR/expected-latin.RBK"
cmp -s "$drive/TOWNS.RBK" "$TT_DIR/expected-latin.RBK" || fail "TOWNS.RBK: $(od -c "$drive/TOWNS.RBK")"
grep -q $'^ZOO\r$' "$drive/RUBNAMEN.ABC" && grep -q $'^ru\r$' "$drive/RUBNAMEN.ABC" ||
  fail "RUBNAMEN.ABC does not name ZOO as ru: $(cat "$drive/RUBNAMEN.ABC")"
grep -q $'^ЗВЕРИ\r$' "$drive/RUBNAMEN.QZ" || fail "the catalogue lacks the description ЗВЕРИ"
echo "PASS: tt-alphabet-choice"
