#!/usr/bin/env bash
# A subject of 17 words (124 letters) is too short for the standard 12 x 12 printer puzzle: the
# menus' impossible window says so in its own six lines and no more, and nothing changes; the
# command line names the size that does work (see the command-line case short_subject).
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

tt_start
tt_reach_main_menu
tt_quit

drive="$TT_DIR/drive-c"
printf '%s\n' OX DOG HORSE RABBIT HAMSTER GOLDFISH PARROT TORTOISE "GUINEA PIG" CANARY FERRET \
  LIZARD "STICK INSECT" CHINCHILLA BUDGERIGAR KITTEN "POT BELLY PIG" >"$TT_DIR/pets.txt"
MAZELOGRAF_DRIVE_C="$drive" "$MZL_BIN" --import pets "$TT_DIR/pets.txt" >/dev/null ||
  fail "the import failed"
cp "$drive/PETS.RBK" "$TT_DIR/pets-before"
numbers_before="$(cat "$drive/PUZZELNR.QZ")"

tt_run_again
tt_reach_main_menu
send 2
wait_for " SELECT A SUBJECT "
send H  # PETS, the eighth subject by name
wait_for "IMPOSSIBLE TO MAKE A MAZELOGRAF."
wait_settled
lines=(
  "  There are too little characters in the selected "
  "  subject to fill the frame. So, it is impossible "
  "  to create a MAZELOGRAF.                         "
  "                                                  "
  "   Change the MAZELOGRAF configuration or select  "
  "   a subject with more characters.                "
)
for line in "${lines[@]}"; do
  screen | grep -qF -- "$line" || fail "the window lacks: $line"
done
# Nothing but the six lines between the title and the footer: no size, no count of letters.
inside="$(screen | sed -n '/IMPOSSIBLE TO MAKE A MAZELOGRAF./,/Hit a key to return to MENU./p' |
  cut -c5-60 | grep -c '[A-Za-z]')"
[ "$inside" = 7 ] || fail "the window holds $inside lines of text, not its title, five lines and footer"
send x
wait_gone "IMPOSSIBLE TO MAKE A MAZELOGRAF."
wait_for "1. MAZELOGRAF screen puzzle."
cmp -s "$drive/PETS.RBK" "$TT_DIR/pets-before" || fail "the subject's word file changed"
[ "$(cat "$drive/PUZZELNR.QZ")" = "$numbers_before" ] || fail "a puzzle number changed"
tt_quit
