#!/usr/bin/env bash
# A private print server behind a relay: a paused queue takes the printer puzzle and the wait
# window says "queued; queue office is paused" until a key; then a server that stalls in the
# middle of the document, where SIGTERM ends the program within a second with the terminal given
# back, the number given back and no job left on the server.
source "$(dirname "$0")/lib.sh"

relay_program="$(dirname "$MZL_BIN")/tests/print_server_relay"
[ -x "$relay_program" ] || fail "no print server relay at $relay_program (build the tests)"
relay_pid=""
stop_relay() {
  if [ -n "$relay_pid" ]; then
    kill "$relay_pid" 2>/dev/null || true
    wait "$relay_pid" 2>/dev/null || true
  fi
  relay_pid=""
}
trap 'stop_relay; tt_cleanup' EXIT

# start_relay FAULT BYTES [paused]: sets relay and server, the addresses.
start_relay() {
  coproc RELAY { exec "$relay_program" "$@"; }
  relay_pid=$RELAY_PID
  read -r -t 20 relay server <&"${RELAY[0]}" || fail "the print server did not start"
}

print_fruit_puzzle() {
  send 2
  wait_for " SELECT A SUBJECT "
  send E
}

start_relay none 0 paused
tt_start MAZELOGRAF_PRINTER=lp:office CUPS_SERVER="$relay"
tt_reach_main_menu
print_fruit_puzzle
wait_for "queued; queue office is paused"
wait_for "Hit any key."
send Space
wait_gone " MAZELOGRAF PRINTER PUZZLE "
[ -n "$(CUPS_SERVER="$server" lpstat -o office)" ] || fail "no job waits in the paused queue"
[ "$(head -n 1 "$TT_DIR/drive-c/PUZZELNR.QZ")" = $'2\r' ] || fail "the number did not advance"
tt_quit
tt_cleanup
stop_relay

start_relay stall-after-bytes 3000
tt_start MAZELOGRAF_PRINTER=lp:office CUPS_SERVER="$relay"
tt_reach_main_menu
before="$(head -n 1 "$TT_DIR/drive-c/PUZZELNR.QZ" 2>/dev/null || echo none)"
print_fruit_puzzle
read -r -t 10 _ <&"${RELAY[0]}" || fail "the relay saw no fault"
sent=$(tt_now)
kill -s TERM "$(program_pid)"
expect_exit 143 2
[ $(($(tt_now) - sent)) -lt 1500 ] || fail "it ended $(($(tt_now) - sent)) ms after SIGTERM"
expect_terminal_given_back
[ "$(head -n 1 "$TT_DIR/drive-c/PUZZELNR.QZ" 2>/dev/null || echo none)" = "$before" ] ||
  fail "the number was not given back"
[ -z "$(CUPS_SERVER="$server" lpstat -o office)" ] || fail "a job is left on the server"
echo "PASS: tt-print-queue-states"
