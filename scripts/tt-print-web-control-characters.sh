#!/usr/bin/env bash
# A word file edited by hand with control characters, printed from the menus to a web page: the
# page holds U+FFFD in their place, and the menus' screen stays whole, with no note written over
# it (a --print run names them on standard error).
source "$(dirname "$0")/lib.sh"

tt_start MAZELOGRAF_PRINTER="class.html" MAZELOGRAF_SEED=4
# Every word of FRUIT, the fifth subject, holds an escape sequence.
sed -i 's/^\([A-Z][A-Z]\)\([A-Z]\)/\1\x1b[2J\2/' "$TT_DIR/drive-c/FRUIT.RBK"
tt_reach_main_menu
send 2
wait_for " SELECT A SUBJECT "
send E
page="$TT_DIR/work/class.html"
deadline=$(( $(tt_now) + 15000 ))
until grep -qs 'data-number="1"' "$page"; do
  [ "$(tt_now)" -lt "$deadline" ] || fail "no puzzle in $page"
  sleep 0.05
done
wait_gone "MAZELOGRAF PRINTER PUZZLE"
wait_settled
grep -q $'\xef\xbf\xbd\\[2J' "$page" || fail "the page lacks U+FFFD in place of the escape"
tt_shows "mazelograf:" && fail "a note was written over the menus' screen"
tt_shows "MAINMENU MAZELOGRAF" || fail "the main menu is not whole"
tt_shows "5. Quit MAZELOGRAF." || fail "the main menu is not whole"
tt_quit
echo "PASS: tt-print-web-control-characters"
