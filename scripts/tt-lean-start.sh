#!/usr/bin/env bash
# A start that prints nothing loads no printing library: at the first dialog and in the main menu
# the program maps none of cairo, fontconfig, libpaper and libcups. A PDF printout then loads them
# and is made as always.
source "$(dirname "$0")/lib.sh"

printing_libraries='lib(cairo|fontconfig|paper|cups)\.so'

# The printing libraries that the running program maps, one a line.
mapped_printing_libraries() {
  grep -oE "$printing_libraries[^ ]*" "/proc/$(program_pid)/maps" | sort -u || true
}

tt_start MAZELOGRAF_PRINTER="puzzle-%n.pdf"
wait_for " SET DRIVE AND PATH FOR SUBJECTS. "
mapped="$(mapped_printing_libraries)"
[ -z "$mapped" ] || fail "at the first dialog the program maps: $mapped"
tt_reach_main_menu
mapped="$(mapped_printing_libraries)"
[ -z "$mapped" ] || fail "in the main menu the program maps: $mapped"

send 2
wait_for " SELECT A SUBJECT "
send E
pdf="$TT_DIR/work/puzzle-1.pdf"
wait_for_file "$pdf"
wait_gone "MAZELOGRAF PRINTER PUZZLE"
pdftotext -layout "$pdf" - | grep -qE "^ *Nr: 1$" || fail "the PDF does not show puzzle 1"
mapped_printing_libraries | grep -q cairo || fail "the PDF was made without loading cairo"
tt_quit
echo "PASS: tt-lean-start"
