#!/usr/bin/env bash
# A print server that takes the connection and never answers: the printer puzzle ends in the
# printer error window that names the server once the wait MAZELOGRAF_PRINT_SERVER_WAIT gives is
# over, and SIGTERM while the program waits for it (the default ten seconds) ends the program at
# once, with the terminal given back.
source "$(dirname "$0")/lib.sh"

server_program="$(dirname "$MZL_BIN")/tests/silent_print_server"
[ -x "$server_program" ] || fail "no silent print server at $server_program (build the tests)"
coproc SERVER { exec "$server_program"; }
trap 'kill "$SERVER_PID" 2>/dev/null; tt_cleanup' EXIT
read -r -t 10 address <&"${SERVER[0]}" || fail "the silent print server did not start"

print_fruit_puzzle() {
  send 2
  wait_for " SELECT A SUBJECT "
  send E
  read -r -t 10 connected <&"${SERVER[0]}" || fail "the program did not connect to the server"
  [[ "$connected" == connection* ]] || fail "the server said: $connected"
}

tt_start MAZELOGRAF_PRINTER=lp:office CUPS_SERVER="$address" MAZELOGRAF_PRINT_SERVER_WAIT=0.5
tt_reach_main_menu
print_fruit_puzzle
wait_for " PRINTER ERROR " 5
wait_for "The print server $address does not answer"
send Space
wait_gone " PRINTER ERROR "
tt_quit
tt_cleanup

tt_start MAZELOGRAF_PRINTER=lp:office CUPS_SERVER="$address"
tt_reach_main_menu
print_fruit_puzzle
kill -s TERM "$(program_pid)"
expect_exit 143 2
expect_terminal_given_back
echo "PASS: tt-print-server"
