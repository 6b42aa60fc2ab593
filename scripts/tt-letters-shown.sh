#!/usr/bin/env bash
# A subject of another alphabet on terminals that can and cannot show its letters: in a UTF-8
# locale the menus start as usual; in the C locale, which lacks Cyrillic, the program ends at
# start-up with exit code 2 and a message that names the alphabet, and gives the terminal back,
# before any frame is drawn with the letters out of place.
source "$(dirname "$0")/lib.sh"

message="mazelograf: the terminal cannot show the Russian letters, one column each: run mazelograf in a UTF-8 locale where they are, such as C.UTF-8"

# Starts the program in the locale given, first with the sample subjects alone (which every
# locale shows), then again once a Russian subject is imported.
start_with_russian_subject() {
  tt_start LC_ALL="$1" LANG="$1"
  tt_reach_main_menu
  tt_quit
  printf '%s\n' КОШКА СОБАКА ЛОШАДЬ >"$TT_DIR/zoo.txt"
  MAZELOGRAF_DRIVE_C="$TT_DIR/drive-c" "$MZL_BIN" --import zoo --alphabet ru "$TT_DIR/zoo.txt" \
    >/dev/null || fail "the import failed"
  tt_run_again
}

# The data directory is chosen first, as ever; its catalogue then holds the Russian subject.
start_with_russian_subject C
wait_for " SET DRIVE AND PATH FOR SUBJECTS. "
send Enter
send Enter
expect_exit 2
# The screen is 80 columns wide: the message is looked for up to where it wraps.
tt_shows "${message:0:80}" || fail "no message in the C locale"
expect_terminal_given_back
tt_cleanup

start_with_russian_subject C.UTF-8
tt_reach_main_menu
tt_shows "${message:0:40}" && fail "the message in a UTF-8 locale"
tt_quit

echo "PASS: tt-letters-shown"
