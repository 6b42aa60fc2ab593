#!/usr/bin/env bash
# A first start on an empty data directory: the drive-and-path dialog, then the disk error dialog
# for the missing catalogue and again for the missing puzzle numbers, each skipped with Esc, and
# the main menu. Skipping creates no file.
source "$(dirname "$0")/lib.sh"

empty_drive="$(mktemp -d "${TMPDIR:-/tmp}/mzl-tt-empty-XXXXXX")"
trap 'tt_cleanup; rm -rf "$empty_drive"' EXIT

bell_rung() {
  tmux -L "$TT_SOCKET" display-message -p -t "$TT_TARGET" '#{window_bell_flag}' | grep -qx 1
}

tt_start MAZELOGRAF_DRIVE_C="$empty_drive"
tmux -L "$TT_SOCKET" set-option -g monitor-bell on >/dev/null
wait_for " SET DRIVE AND PATH FOR SUBJECTS. "
wait_for "Enter drive LETTER (A-E) :    C"
send Enter
wait_for "Enter directory-path     :    \\"
send Enter

wait_for "File does not exist in directory."
tt_shows "Error on drive C: while reading or writing." || fail "the drive line is missing"
tt_shows "1. MAZELOGRAF screen puzzle." && fail "the main menu came before the catalogue"
send Escape
# The puzzle-number dialog looks the same as the catalogue's; it takes the second Esc, so the
# main menu never hears it and does not beep.
wait_for "File does not exist in directory."
send Escape
wait_for "1. MAZELOGRAF screen puzzle."
tt_shows "ESC to skip." && fail "a disk error dialog is still open"
send 5
wait_for "Enter 'Y' to quit."
bell_rung && fail "an Esc reached the main menu: there were not two disk error dialogs"
send Y
expect_exit 0
[ -z "$(ls -A "$empty_drive")" ] || fail "skipping created files: $(ls -A "$empty_drive")"
echo "PASS: tt-storage"
