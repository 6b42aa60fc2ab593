#!/usr/bin/env bash
# Printer puzzle to a PDF file named after the puzzle number, in the current directory: two printouts give two files, each
# a PDF of one page on letter paper with the puzzle's number, its heading and its title.
source "$(dirname "$0")/lib.sh"

tt_start MAZELOGRAF_PRINTER="puzzle-%n.pdf" PAPERSIZE=letter MAZELOGRAF_ANSWER_KEY=0
tt_reach_main_menu

for number in 1 2; do
  send 2
  wait_for " SELECT A SUBJECT "
  send E
  pdf="$TT_DIR/work/puzzle-$number.pdf"
  wait_for_file "$pdf"
  wait_gone "MAZELOGRAF PRINTER PUZZLE"
  info="$(pdfinfo "$pdf")"
  grep -q "^Pages: *1$" <<<"$info" || fail "puzzle $number: not one page: $info"
  grep -q "^Title: *MAZELOGRAF nr $number$" <<<"$info" || fail "puzzle $number: title: $info"
  grep -q "^Page size: *612 x 792 pts" <<<"$info" || fail "puzzle $number: not letter: $info"
  text="$(pdftotext -layout "$pdf" -)"
  grep -q "F R U I T" <<<"$text" || fail "puzzle $number: no FRUIT heading"
  grep -qE "^ *Nr: $number$" <<<"$text" || fail "puzzle $number: not numbered $number"
done

tt_quit
echo "PASS: tt-print-pdf"
