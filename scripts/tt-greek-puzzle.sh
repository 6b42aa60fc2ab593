#!/usr/bin/env bash
# A subject in Greek letters beside the sample subjects, made through the menus as a teacher
# makes one: the add-subject dialog's alphabet choice (Ctrl-A), the description and the words
# typed in small Greek letters (UTF-8 keys, the final sigma too). It is stored as a subject of
# another alphabet is (its description and words in UTF-8, its alphabet in RUBNAMEN.ABC); the
# picker shows it in its own letters, and a screen puzzle of it (MAZELOGRAF_SEED) is played to its
# solution by reading the grid and the F1 word list from the screen and marking every word by its
# first and last letter. Every letter of the grid is Greek, every word listed is one of the
# subject's, the footer names the subject of the message words in its letters, and the word file
# holds its words in UTF-8 after the puzzle marked them used.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/puzzle-lib.sh"
export LC_ALL=C.UTF-8

greek=ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ
# One ASCII capital for each Greek one, so that the helpers' byte-wise searches can read the grid.
ascii=ABGDEZHQIKLMNXOPRSTYFCWV
description="ΖΩΑ ΚΑΙ ΠΟΥΛΙΑ"
words=(ΑΓΕΛΑΔΑ ΑΕΤΟΣ ΑΛΕΠΟΥ ΑΛΟΓΟ ΑΡΑΧΝΗ ΑΡΚΟΥΔΑ ΒΑΤΡΑΧΟΣ ΓΑΤΑ ΓΛΑΡΟΣ ΓΟΥΡΟΥΝΙ ΔΕΛΦΙΝΙ ΕΛΑΦΙ
  ΕΛΕΦΑΝΤΑΣ ΖΕΒΡΑ ΚΑΒΟΥΡΙ ΚΑΓΚΟΥΡΟ ΚΑΜΗΛΟΣ ΚΑΡΧΑΡΙΑΣ ΚΑΤΣΙΚΑ ΚΟΤΑ ΚΥΚΝΟΣ ΛΑΓΟΣ ΛΙΟΝΤΑΡΙ ΛΥΚΟΣ
  ΜΕΛΙΣΣΑ ΜΥΡΜΗΓΚΙ ΟΚΤΑΠΟΔΙ ΠΑΠΑΓΑΛΟΣ ΠΑΠΙΑ ΠΕΡΙΣΤΕΡΙ ΠΕΤΑΛΟΥΔΑ ΠΙΘΗΚΟΣ ΠΟΝΤΙΚΙ ΠΡΟΒΑΤΟ ΣΚΥΛΟΣ
  ΤΙΓΡΗΣ ΦΑΛΑΙΝΑ ΦΙΔΙ ΧΕΛΙΔΟΝΙ ΧΕΛΩΝΑ ΧΗΝΑ ΨΑΡΙ)

# The screen as the helpers read it, with each Greek capital as its ASCII stand-in and every
# Latin capital as "?", so that a Latin letter in the grid matches no word.
ascii_screen() {
  screen | sed "s/[┌└]/+/g; s/─/-/g; s/[A-Z]/?/g; y/$greek/$ascii/; s/[^ -~]/#/g"
}
to_ascii() { sed "y/$greek/$ascii/"; }
# The word in small letters, as a pupil writes it: a final sigma at its end.
in_small_letters() { sed "y/$greek/αβγδεζηθικλμνξοπρστυφχψω/; s/σ$/ς/"; }

drive="$(mktemp -d "${TMPDIR:-/tmp}/mzl-tt-greek-XXXXXX")"
trap 'tt_cleanup; rm -rf "$drive"' EXIT
cp "$TT_ROOT"/examples/* "$drive/"

# From the main menu: the subject ZOA added in the edit menu, Greek chosen before its description.
add_greek_subject() {
  local word
  send 3
  wait_for "MAZELOGRAF Edit Menu"
  send 1
  wait_for "ENTER SUBJECT NAME"
  send C-a
  wait_for " CHOOSE ALPHABET "
  wait_for "T  el     Greek"
  send t
  wait_gone " CHOOSE ALPHABET "
  send_text "$(in_small_letters <<<"$description")"$'\r'
  wait_for "Description subject  :  $description"
  send C-x
  send_text $'zoa\r'
  wait_for "ADD OR DELETE WORDS"
  for word in "${words[@]}"; do
    send_text "$(in_small_letters <<<"$word")"$'\r'
    wait_for "* $word"
  done
  wait_for "Number of words : ${#words[@]}"
  send Enter
  wait_gone "ADD OR DELETE WORDS"
  send 0
  wait_gone "MAZELOGRAF Edit Menu"
}

# Chooses the Greek subject in the picker just opened.
choose_greek_subject() {
  local letter
  wait_for " SELECT A SUBJECT "
  wait_for "$description"
  letter="$(screen | sed -n "s/.*│ \([A-Z]\)│ │ [ *]$description .*/\1/p" | head -1)"
  [ -n "$letter" ] || fail "no picker letter for $description"
  send "$letter"
}

tt_start MAZELOGRAF_SEED=1989 MAZELOGRAF_DRIVE_C="$drive"
tt_reach_main_menu
add_greek_subject
[ "$(cat "$drive/RUBNAMEN.ABC")" = $'ZOA\r\nel\r' ] || fail "RUBNAMEN.ABC: $(cat -A "$drive/RUBNAMEN.ABC")"
send 1
choose_greek_subject
wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER "
wait_for "└"
wait_settled
# The message words can come only from the one Greek subject, named in the footer.
footer="$(screen | sed -n 24p)"
[[ "$footer" == *"The remaining letters are at random."* ||
  "$footer" == *"The remaining letters form "*" $description "* ]] || fail "the footer: $footer"

# The helpers take the longest word from the word file: the ASCII stand-ins have its lengths.
to_ascii <"$drive/ZOA.RBK" >"$TT_DIR/zoa-ascii.RBK"
play_puzzle_to_end "$TT_DIR/zoa-ascii.RBK"
grep -v '^[A-Z@]*$' "$TT_DIR/grid.txt" >&2 && fail "the grid holds letters that are not Greek"
printf '%s\n' "${words[@]}" | to_ascii | sort >"$TT_DIR/subject-words.txt"
sort "$TT_DIR/words.txt" | comm -23 - "$TT_DIR/subject-words.txt" | grep . >&2 &&
  fail "the word list shows words that are not the subject's"

send Space
wait_for "1. MAZELOGRAF screen puzzle."
wait_gone "WORDS HIDDEN IN MAZELOGRAF"
printf '%s\n' "${words[@]}" | sort >"$TT_DIR/words-given.txt"
awk 'NR % 2 == 1' "$drive/ZOA.RBK" | tr -d '\r' | sort | cmp -s - "$TT_DIR/words-given.txt" ||
  fail "ZOA.RBK lost its words: $(head -c 200 "$drive/ZOA.RBK" | od -c | head -5)"
used="$(awk 'NR % 2 == 0 && $0 ~ /^1/' "$drive/ZOA.RBK" | wc -l)"
[ "$used" -eq "$hidden" ] || fail "ZOA.RBK marks $used words as used, the puzzle hid $hidden"
tt_quit
echo "PASS: tt-greek-puzzle"
