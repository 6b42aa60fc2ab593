#!/usr/bin/env bash
# Stopped in the edit menu, as Ctrl-Z in a cooked terminal would stop it (SIGTSTP to the job) and
# as SIGSTOP does, and brought back with fg from the shell: the program sets the terminal up
# again and draws the whole screen again, which is then the very screen it left, and the next
# key, typed without Enter, is answered.
source "$(dirname "$0")/lib.sh"

tt_start
tt_reach_main_menu
send 3
wait_for "MAZELOGRAF Edit Menu"
wait_settled
edit_menu="$(screen)"

# The shell's note that the job stopped may land on either screen, the program's or its own, so
# the test waits for the program's state instead, and then for the screen it left.
for stop in TSTP STOP; do
  stop_job "$stop"
  # A line feed ends the line whether the shell finds the terminal raw (after SIGSTOP) or not.
  send_text "fg"
  send C-j
  deadline=$(($(tt_now) + 10000))
  until [ "$(screen)" = "$edit_menu" ]; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "after SIG$stop and fg the screen is not the one left"
    sleep 0.05
  done
done

# The key is answered at once, without Enter: the terminal is raw again.
send 0
wait_gone "MAZELOGRAF Edit Menu"
wait_for "5. Quit MAZELOGRAF."
tt_quit
expect_terminal_given_back
echo "PASS: tt-robust-suspend"
