#!/usr/bin/env bash
# Printer puzzle: two printouts of the sample subject FRUIT into the printer file, each checked
# for the shape of its page, numbered 1 and 2; the screen puzzle number stays as it was.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

tt_start
tt_reach_main_menu
printout="$TT_DIR/printout.txt"
numbers="$TT_DIR/drive-c/PUZZELNR.QZ"
screen_number="$(sed -n 2p "$numbers" | tr -d '\r')"

# Line n of a file, without its carriage return.
line_of() { sed -n "$2p" "$1" | tr -d '\r'; }

wait_for_printer_number() {
  local deadline=$(( $(tt_now) + 15000 ))
  until [ -f "$numbers" ] && [ "$(line_of "$numbers" 1)" = "$1" ]; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "the printer puzzle number did not become $1"
    sleep 0.05
  done
}

print_fruit_puzzle() {
  send 2
  wait_for " SELECT A SUBJECT "
  send E
  wait_for_printer_number "$1"
  wait_gone "MAZELOGRAF PRINTER PUZZLE"
  wait_for "1. MAZELOGRAF screen puzzle."
}

# The page of a 12 x 12 puzzle on 80 columns: heading, framed grid, number line, word list, the
# sentence on the remaining letters and, when they form words, the solution.
check_printout() {
  local file="$1" number="$2" margin dashes
  margin="$(printf '%28s' '')"
  dashes=" $(printf '%78s' '' | tr ' ' -)"
  [ -z "$(line_of "$file" 1)" ] || fail "printout $number does not start with an empty line"
  [ "$(line_of "$file" 2)" = "$dashes" ] || fail "printout $number has no dash line"
  [[ "$(line_of "$file" 3)" == *"   F R U I T "* ]] || fail "printout $number has no FRUIT heading"
  [[ "$(line_of "$file" 6)" == "$margin┌"*"┐" ]] || fail "printout $number has no top frame"
  [ "$(sed -n 7,18p "$file" | grep -cE "^ {28}│( [A-Z@ ]){12} │"$'\r$')" = 12 ] ||
    fail "printout $number has not 12 grid rows"
  [[ "$(line_of "$file" 19)" == "$margin└"*"┘" ]] || fail "printout $number has no bottom frame"
  [ "$(line_of "$file" 20)" = "$margin  Nr: $number" ] || fail "printout $number is not numbered $number"
  grep -q " Following words are hidden in the MAZELOGRAF." "$file" ||
    fail "printout $number has no word list heading"
  if grep -q "The remaining letters form" "$file"; then
    grep -q " S  O  L  U  T  I  O  N " "$file" || fail "printout $number has no solution"
    grep -q "The solution of MAZELOGRAF nr $number is: " "$file" ||
      fail "printout $number names no solution number"
  else
    grep -q "The remaining letters are at random." "$file" ||
      fail "printout $number says nothing on the remaining letters"
  fi
  [ "$(grep -vc $'\r$' "$file")" = 0 ] || fail "printout $number has lines without carriage return"
  [ "$(tail -c 3 "$file" | od -An -tx1 | tr -d ' ')" = "0c0d0a" ] ||
    fail "printout $number does not end with a form feed"
}

print_fruit_puzzle 2
check_printout "$printout" 1
first_size="$(wc -c <"$printout")"

print_fruit_puzzle 3
tail -c +"$((first_size + 1))" "$printout" >"$TT_DIR/second.txt"
check_printout "$TT_DIR/second.txt" 2
[ "$(line_of "$numbers" 2)" = "$screen_number" ] || fail "the screen puzzle number changed"

tt_quit
echo "PASS: tt-print"
