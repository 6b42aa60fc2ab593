#!/usr/bin/env bash
# Printer puzzles from the main menu to a web page without %n, in the current directory: each
# printout rewrites the one page, which then holds every puzzle of the run, each numbered, under
# a list of links.
source "$(dirname "$0")/lib.sh"

tt_start MAZELOGRAF_PRINTER="class.html"
tt_reach_main_menu

page="$TT_DIR/work/class.html"
for number in 1 2; do
  send 2
  wait_for " SELECT A SUBJECT "
  send E
  deadline=$(( $(tt_now) + 15000 ))
  until grep -qs "data-number=\"$number\"" "$page"; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "no puzzle $number in $page: $(ls "$TT_DIR/work")"
    sleep 0.05
  done
  wait_gone "MAZELOGRAF PRINTER PUZZLE"
done
[ "$(grep -c '<section class="puzzle"' "$page")" = 2 ] || fail "not two puzzles in the page"
grep -q '<a href="#puzzle-1">MAZELOGRAF nr 1</a>' "$page" || fail "no link to puzzle 1"
grep -q '<title>MAZELOGRAF nr 1 to 2</title>' "$page" || fail "title: $(grep '<title>' "$page")"

tt_quit
echo "PASS: tt-print-web"
