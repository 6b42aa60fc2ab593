#!/usr/bin/env bash
# An update leaves the attributes of its last cell on; every way out turns them off again, also
# on terminals without an alternate screen to go back from (linux), where the shell would write
# on in them: the quit from the main menu, a stop (SIGTSTP) and the shell's note of it, and
# SIGTERM in a puzzle whose cursor blinks.
source "$(dirname "$0")/lib.sh"

for type in linux tmux-256color; do
  TT_TERM="$type" tt_start
  tt_reach_main_menu
  send 5
  wait_for "Enter 'Y' to quit."
  send Y
  wait_for "${TT_EXIT_MARK}0"
  look="$(exit_line_look)"
  [ -z "$look" ] || fail "$type: the quit left attributes on: $look"
  tt_cleanup

  TT_TERM="$type" tt_start
  tt_reach_main_menu
  wait_settled
  # What the shell writes once the program has stopped must be in its own look.
  stop_job TSTP
  send_text "echo written-after-the-stop"
  send C-j
  wait_for "written-after-the-stop"
  look="$(exit_line_look written-after-the-stop)"
  [ -z "$look" ] || fail "$type: the stop left attributes on: $look"
  tt_cleanup

  TT_TERM="$type" tt_start MAZELOGRAF_SEED=7
  tt_reach_main_menu
  send 1
  wait_for " SELECT A SUBJECT "
  send E
  wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER "
  send Right
  wait_settled
  kill -s TERM "$(program_pid)"
  wait_for "${TT_EXIT_MARK}143"
  look="$(exit_line_look)"
  [ -z "$look" ] || fail "$type: SIGTERM left attributes on: $look"
  tt_cleanup
done

echo "PASS: tt-attributes-given-back"
