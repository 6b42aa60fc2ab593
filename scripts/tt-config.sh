#!/usr/bin/env bash
# Configuration: change the colours and the screen puzzle size, write the configuration, quit,
# start again and see the new colours and size in use; then reset everything to the defaults.
source "$(dirname "$0")/lib.sh"

# The colour codes of the top-left corner of the screen, the title window's frame, as the
# terminal shows them.
corner_style() {
  tmux -L "$TT_SOCKET" capture-pane -e -p -t "$TT_TARGET" | head -1 | sed 's/╔.*//'
}

# Rows and columns of the letter grid of a screen puzzle, from its single-line box.
grid_size() {
  screen | awk '
    /┌/ { top = NR; n = gsub(/─/, "─"); columns = (n - 1) / 2 }
    /└/ { print NR - top - 1 " x " columns; exit }'
}

open_configuration() {
  send 4
  wait_for " ADJUST MAZELOGRAF CONFIGURATION "
}

leave_configuration() {
  send 0
  wait_gone " ADJUST MAZELOGRAF CONFIGURATION "
}

quit_program() {
  tt_quit
}

start_again() {
  tmux -L "$TT_SOCKET" clear-history -t "$TT_TARGET"
  send_text "clear; sh $TT_DIR/run.sh"
  send Enter
  wait_gone "$TT_EXIT_MARK"
  tt_reach_main_menu
}

tt_start
tt_reach_main_menu
wait_settled
standard_style="$(corner_style)"

# Frame colours 8 on 4: one step up for the foreground, four for the background.
open_configuration
send 4
wait_for " SELECTING SCREEN COLORS "
send + Right + + + +
send Enter
wait_gone " SELECTING SCREEN COLORS "
wait_settled
chosen_style="$(corner_style)"
[ "$chosen_style" != "$standard_style" ] || fail "the chosen colours do not show"

# Screen puzzle of 12 rows by 11 columns.
send 1
wait_for " MAZELOGRAF PUZZLE LAYOUT "
send 1
wait_for " CHANGE SCREEN PUZZLE LAYOUT "
send Down Down Right
wait_for "12-*"
send Enter
wait_gone " CHANGE SCREEN PUZZLE LAYOUT "
send 0
wait_gone " MAZELOGRAF PUZZLE LAYOUT "

write_configuration
leave_configuration
setup="$(tr -d '\r' <"$TT_DIR/drive-c/SETUP.QZ" | sed -n '1p;2p;11p;16p' | paste -sd ' ')"
[ "$setup" = "12 11 8 4" ] || fail "SETUP.QZ holds rows, columns and frame colours $setup"
quit_program

start_again
wait_settled
[ "$(corner_style)" = "$chosen_style" ] || fail "the written colours are not in use after a restart"
send 1
wait_for "SELECT A SUBJECT"
send A
wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER "
wait_settled
[ "$(grid_size)" = "12 x 11" ] || fail "the screen puzzle is $(grid_size), not 12 x 11"
send Escape
wait_for "Enter 'Y' to quit."
send y
wait_gone "Enter 'Y' to quit."
send Enter
wait_for "1. MAZELOGRAF screen puzzle."

open_configuration
send 5
wait_for "All values to defaults (Y/N) ? "
send y
wait_gone "All values to defaults"
wait_settled
[ "$(corner_style)" = "$standard_style" ] || fail "the reset did not bring back the standard colours"
send 1
wait_for " MAZELOGRAF PUZZLE LAYOUT "
send 1
wait_for "10-*"
send Enter 0
wait_gone " MAZELOGRAF PUZZLE LAYOUT "
leave_configuration
quit_program
echo "PASS: tt-config"
