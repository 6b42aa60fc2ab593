#!/usr/bin/env bash
# Whether two builds leave a data directory in the same state after the same day of edits, on
# the sample subjects and one with code page 437 letters in its words and description: word lists
# imported, added to and exported, printer puzzles by the command line (--copies, --unique,
# --size, --directions, a PDF, a web page), and two menu sessions under tmux (words added and
# deleted, subjects added, renamed and deleted, letters typed that the fields do not take, screen
# puzzles stopped and played to their end, printer puzzles, the configuration written). Every run
# has a fixed seed and avoids no words (MAZELOGRAF_AVOID=none), so that both sides draw the same
# puzzles. Then the two data directories are compared file by file, names and bytes, and so are
# the runs' standard outputs and printouts (the web page without its script, whose change is said
# but not counted).
#
#   scripts/compare-data-dirs.sh [-k] OLD_BINARY NEW_BINARY
#
# Exit code 0 when both sides are alike, 1 when they differ (each difference is named, and the
# directory that keeps both sides is left, as it is with -k), 2 when a run could not be made.
set -uo pipefail

keep=0
if [ "${1:-}" = -k ]; then keep=1; shift; fi
[ $# -eq 2 ] || { grep -m1 '^#   scripts/' "$0" >&2; exit 2; }
old="$(realpath "$1")" new="$(realpath "$2")"
scripts="$(cd "$(dirname "$0")" && pwd)"
# The terminal-test helpers; a failure inside them ends the whole comparison.
source "$scripts/lib.sh" "$old"
source "$scripts/puzzle-lib.sh"
set +e
export LC_ALL=C.UTF-8
command -v pdftotext >/dev/null || { echo "needs pdftotext (poppler-utils)" >&2; exit 2; }
menu="1. MAZELOGRAF screen puzzle."

work="$(mktemp -d "${TMPDIR:-/tmp}/mzl-data-dirs-XXXXXX")"
keep_work=1
trap 'tt_cleanup; [ "$keep_work" = 1 ] || rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$TT_SOCKET" ]; then screen >&2 || true; fi
  echo "(the runs are kept in $work)" >&2
  exit 2
}

# The word lists that the day imports.
printf '%s\n' Hamster "guinea pig" goldfish Goldfish Häschen "Stick insect" 12 parrot \
  supercalifragilisticexpialidocious ßeta canary tortoise kitten puppy ferret budgerigar \
  chinchilla lizard "pot belly pig" mouse >"$work/pets.txt"
printf '%s\r\n' ZEBRA ANTELOPE "WATER BUFFALO" Ocelot Narwhal >"$work/more-animals.txt"

# A subject of characters beyond the capitals, in code page 437 as the data files hold them (Ä is
# byte 8E, Ö 99): the animals with odd words, a description with such letters.
zoo_description=$'B\x8eREN UND L\x99WEN'
{
  tr -d '\r' <"$TT_ROOT/examples/ANIMALS.RBK" | awk 'NR % 2 == 1'
  printf '%s\n' $'\x8ePFEL' $'B\x8eR' $'K\x8eFER' E@MAIL T-REX "ROCK'N'ROLL" "SEA  LION"
} | LC_ALL=C sort | while IFS= read -r word; do printf '%s\r\n0\r\n' "$word"; done >"$work/ZOO.RBK"

# cli SIDE_DIR BINARY SEED OUTPUT_NAME ARGUMENTS...: one command-line run on the side's data; its
# standard output and exit code go to out/OUTPUT_NAME. Standard input is the side's stdin file;
# the printouts go to out/printout.txt, or to out/$printer when set. No words are avoided but
# those of the file $avoid when set, or the program's own list when it is "own".
cli() {
  local dir="$1" binary="$2" seed="$3" name="$4"
  shift 4
  local avoiding=(MAZELOGRAF_AVOID="${avoid:-none}")
  [ "${avoid:-}" = own ] && avoiding=()
  (cd "$dir/run" && env -i PATH=/usr/bin:/bin HOME="$dir/home" LC_ALL=C.UTF-8 \
    MAZELOGRAF_DRIVE_C="$dir/data" MAZELOGRAF_PRINTER="$dir/out/${printer:-printout.txt}" \
    MAZELOGRAF_SEED="$seed" "${avoiding[@]}" CUPS_SERVER=127.0.0.1:1 \
    "$binary" "$@" <"$dir/stdin" >"$dir/out/$name" 2>>"$dir/stderr"
    echo "exit code $?" >>"$dir/out/$name")
  sed -i "s#$dir#SIDE#g" "$dir/out/$name"
}

# The picker letter of the subject with the description given.
picker_letter() {
  wait_for "$1"
  screen | sed -n "s/.*│ \([A-Z]\)│ │ [ *]$1 .*/\1/p" | head -1
}

# From a menu: choice CHOICE, then in the picker the subject with the description given.
pick_subject() {
  local letter
  send "$1"
  wait_for " SELECT A SUBJECT "
  letter="$(picker_letter "$2")"
  [ -n "$letter" ] || fail "no picker letter for $2"
  send "$letter"
}

to_edit_menu() {
  send 3
  wait_for "MAZELOGRAF Edit Menu"
}

leave_edit_menu() {
  send 0
  wait_for "$menu"
}

words_shown() { screen | sed -n 's/.*Number of words : \([0-9]*\).*/\1/p' | head -1; }

# In the word list editor: each word typed, and the count seen to move by one (a word beginning
# with - is deleted).
type_words() {
  local word count
  for word in "$@"; do
    count="$(words_shown)"
    [ -n "$count" ] || fail "no word count on the screen"
    send_text "$word"$'\r'
    if [ "${word:0:1}" = - ]; then count=$((count - 1)); else count=$((count + 1)); fi
    wait_for "Number of words : $count "
  done
}

# From the edit menu: the words of a subject (by its description), added (3) or deleted (4).
edit_words() {
  local choice="$1" description="$2"
  shift 2
  pick_subject "$choice" "$description"
  wait_for "ADD OR DELETE WORDS"
  wait_for "Number of words : "
  type_words "$@"
  send Enter
  wait_for "MAZELOGRAF Edit Menu"
}

# From the edit menu: a subject added by the description typed, under the name proposed.
add_subject() {
  send 1
  wait_for "ENTER SUBJECT NAME"
  send_text "$1"$'\r'
  wait_settled
  send Enter
  wait_for "ADD OR DELETE WORDS"
  wait_for "Number of words : "
}

# From the edit menu: a new name and description for a subject.
rename_subject() {
  local description="$1" new_description="$2" new_name="$3"
  pick_subject 6 "$description"
  wait_for "CHANGE this subject name or description (Y/N) ?"
  send Y
  wait_for "ENTER SUBJECT NAME"
  send_text "$new_description"$'\r'
  wait_settled
  send C-x
  send_text "$new_name"$'\r'
  wait_gone "ENTER SUBJECT NAME"
  wait_for "MAZELOGRAF Edit Menu"
}

delete_subject() {
  pick_subject 2 "$1"
  wait_for "DELETE this subject (Y/N) ?"
  send Y
  wait_gone "DELETE this subject (Y/N) ?"
  wait_for "MAZELOGRAF Edit Menu"
}

# A screen puzzle of a subject, stopped as soon as it shows.
stop_screen_puzzle() {
  pick_subject 1 "$1"
  wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER "
  wait_settled
  send Escape
  wait_for " STOP FINDING MORE HIDDEN WORDS. "
  send Y
  wait_gone " STOP FINDING MORE HIDDEN WORDS. "
  send Space
  wait_for "$menu"
}

play_screen_puzzle() {
  pick_subject 1 "$1"
  play_puzzle_to_end "$2"
  send Space
  wait_for "$menu"
}

print_from_menu() {
  local before
  before="$(wc -c <"$TT_SIDE/out/printout.txt" 2>/dev/null || echo 0)"
  pick_subject 2 "$1"
  local deadline=$(($(tt_now) + 20000))
  until [ "$(wc -c <"$TT_SIDE/out/printout.txt" 2>/dev/null || echo 0)" -gt "$before" ] &&
    tt_shows "$menu"; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "the printer puzzle of $1 was not printed"
    sleep 0.05
  done
}

# Printer puzzles of 14 rows by 13 columns, written into the settings file.
write_bigger_printer_size() {
  send 4
  wait_for " ADJUST MAZELOGRAF CONFIGURATION "
  send 1
  wait_for " MAZELOGRAF PUZZLE LAYOUT "
  send 2
  wait_for " CHANGE PRINTER PUZZLE LAYOUT "
  send Down Down Right Enter
  wait_gone " CHANGE PRINTER PUZZLE LAYOUT "
  send 0
  wait_gone " MAZELOGRAF PUZZLE LAYOUT "
  write_configuration
  send 0
  wait_for "$menu"
}

# menu_session SIDE_DIR BINARY SEED STEPS: the menus under tmux on the side's data, the function
# STEPS run from the main menu, then quit.
menu_session() {
  TT_SIDE="$1"
  MZL_BIN="$2"
  tt_start MAZELOGRAF_DRIVE_C="$1/data" MAZELOGRAF_PRINTER="$1/out/printout.txt" \
    MAZELOGRAF_SEED="$3"
  tt_reach_main_menu
  "$4"
  tt_quit
  tt_cleanup
}

first_session() {
  to_edit_menu
  edit_words 3 "ANIMALS OF FARM AND ZOO" AARDVARK WOMBAT "MOUNTAIN GOAT"
  edit_words 4 "ANIMALS OF FARM AND ZOO" -COW
  add_instruments
  rename_subject "FRUIT" "SWEET FRUIT" SWEETS
  # Letters that the word and name fields do not take.
  edit_words 3 "BÄREN UND LÖWEN" ZEBU KÄFER "ÄRGER ÜBER ÖL"
  add_subject "Ärger für Öl, ½ € and ΑΩ"
  type_words HUND "KATZE" "ÆBLE"
  send Enter
  wait_for "MAZELOGRAF Edit Menu"
  delete_subject "THE HUMAN BODY"
  leave_edit_menu
  stop_screen_puzzle "SPORTS AND GAMES"
  print_from_menu "AT SCHOOL"
  write_bigger_printer_size
  print_from_menu "SWEET FRUIT"
}

add_instruments() {
  add_subject "Musical instruments"
  type_words VIOLIN PIANO DRUM FLUTE HARP GUITAR TRUMPET CELLO BANJO ORGAN TUBA OBOE XYLOPHONE \
    SAXOPHONE CLARINET ACCORDION HARMONICA TROMBONE VIOLA BASSOON TAMBOURINE TRIANGLE CASTANETS \
    GLOCKENSPIEL SPINET HARPSICHORD MANDOLIN UKULELE BAGPIPES RECORDER CYMBAL LUTE ZITHER SITAR \
    -DRUM
  send Enter
  wait_for "MAZELOGRAF Edit Menu"
}

second_session() {
  play_screen_puzzle "SWEET FRUIT" "$TT_SIDE/data/SWEETS.RBK"
  to_edit_menu
  add_subject "Short lived"
  type_words ONE TWO THREE
  send Enter
  wait_for "MAZELOGRAF Edit Menu"
  delete_subject "SHORT LIVED"
  edit_words 3 "PETS AT HOME" GERBIL
  leave_edit_menu
  stop_screen_puzzle "ANIMALS OF FARM AND ZOO"
  print_from_menu "WEATHER AND SEASONS"
}

# The day on one side, in SIDE_DIR with BINARY.
day_of_edits() {
  local dir="$1" binary="$2"
  mkdir -p "$dir/data" "$dir/home" "$dir/run" "$dir/out"
  cp "$TT_ROOT"/examples/* "$work/ZOO.RBK" "$dir/data/"
  {
    printf '%s\r\n' $(($(line_of "$TT_ROOT/examples/RUBNAMEN.QZ" 1) + 1))
    tail -n +2 "$TT_ROOT/examples/RUBNAMEN.QZ"
    printf 'ZOO\r\n%s\r\n%s\r\n' "$zoo_description" $(($(wc -l <"$work/ZOO.RBK") / 2))
  } >"$dir/data/RUBNAMEN.QZ"
  : >"$dir/stdin"
  cli "$dir" "$binary" 1 list-1 --list
  cli "$dir" "$binary" 2 import-pets --import pets --description "Pets at home" "$work/pets.txt"
  cli "$dir" "$binary" 3 import-animals --import animals "$work/more-animals.txt"
  cli "$dir" "$binary" 11 print-animals --print animals --copies 3
  cli "$dir" "$binary" 12 print-pets --print pets --size 8x8 --copies 2 --unique
  cli "$dir" "$binary" 13 print-6 --print 6 --size 15x15 --directions easy --copies 2 --unique
  cli "$dir" "$binary" 19 print-colours --print colours
  cli "$dir" "$binary" 22 print-zoo --print zoo --copies 2 --unique
  avoid="$TT_ROOT/data/avoided-words.txt" cli "$dir" "$binary" 26 print-avoiding \
    --print kitchen --copies 3
  avoid=own cli "$dir" "$binary" 27 print-avoiding-own --print school --copies 3 --unique
  cli "$dir" "$binary" 23 export-zoo --export zoo
  cli "$dir" "$binary" 24 import-zoo --import zoo "$work/more-animals.txt"
  printer=kitchen.pdf cli "$dir" "$binary" 20 print-kitchen-pdf --print kitchen --copies 2
  pdftotext -layout "$dir/out/kitchen.pdf" "$dir/out/kitchen.text" && rm "$dir/out/kitchen.pdf"
  printer=clothes.html cli "$dir" "$binary" 21 print-clothes-page --print clothes --unique
  # The page's script is the program's code, not the puzzle: it is compared apart.
  perl -0pe 's#<script>.*?</script>#<script></script>#s; s#sha256-[A-Za-z0-9+/=]+#sha256-#g' \
    "$dir/out/clothes.html" >"$dir/out/clothes.page"
  perl -0ne 'print $1 if m#<script>(.*?)</script>#s' "$dir/out/clothes.html" >"$dir/script.js"
  rm "$dir/out/clothes.html"
  menu_session "$dir" "$binary" 1989 first_session
  cli "$dir" "$binary" 14 print-musicali --print musicali --copies 2 --size fit --directions E,S,SE
  cli "$dir" "$binary" 15 export-pets --export pets
  head -n -1 "$dir/out/export-pets" >"$dir/stdin"
  cli "$dir" "$binary" 16 import-copy --import copy --description "A copy of the pets" -
  : >"$dir/stdin"
  cli "$dir" "$binary" 17 print-copy --print copy --size fit --unique
  menu_session "$dir" "$binary" 2024 second_session
  cli "$dir" "$binary" 18 list-2 --list
  cli "$dir" "$binary" 25 export-zoo-2 --export zoo
  rm -f "$dir/stdin" "$dir/out/.kitchen.pdf.lock" "$dir/out/.clothes.html.lock"
}

# The differences of one kind between the sides: names on one side only, and for each file that
# differs its size on both sides and its first differing bytes.
compare_trees() {
  local what="$1" a="$work/old/$1" b="$work/new/$1" name found=0
  while IFS= read -r name; do
    if [ ! -e "$a/$name" ]; then
      echo "$what/$name: only in the new program's"
      found=1
    elif [ ! -e "$b/$name" ]; then
      echo "$what/$name: only in the old program's"
      found=1
    elif ! cmp -s "$a/$name" "$b/$name"; then
      echo "$what/$name: differs ($(wc -c <"$a/$name") bytes old, $(wc -c <"$b/$name") new);" \
        "first bytes apart (offset, old, new in octal):"
      cmp -l "$a/$name" "$b/$name" 2>&1 | head -5 | sed 's/^/    /'
      found=1
    fi
  done < <(find "$a" "$b" -mindepth 1 -printf '%P\n' | sort -u)
  return "$found"
}

day_of_edits "$work/old" "$old"
day_of_edits "$work/new" "$new"
alike=0
compare_trees data || alike=1
compare_trees out || alike=1
cmp -s "$work/old/script.js" "$work/new/script.js" ||
  echo "(the web page's script differs, not counted as it is the program's code; -k keeps it)"
if [ "$alike" = 0 ]; then
  echo "alike: the data directories ($(find "$work/old/data" -mindepth 1 | wc -l) files)," \
    "the standard outputs and the printouts"
  keep_work="$keep"
  exit 0
fi
echo "(both sides are kept in $work)"
exit 1
