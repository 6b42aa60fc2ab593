#!/usr/bin/env bash
# A lock of the data directory held by a stopped process: the run waits for it 30 seconds, then
# the disk error dialog names the holder; once the holder is gone, ENTER takes the lock and the
# puzzle is made. (The only terminal test that waits the full 30 s; the command line's wait is
# tested with the fake clock.)
source "$(dirname "$0")/lib.sh"

command -v flock >/dev/null || fail "flock (util-linux) is needed for this test"
tt_start
drive="$TT_DIR/drive-c"
tt_reach_main_menu

# flock takes the lock, and its child, the sleep, keeps it open; both are stopped.
flock "$drive/.mazelograf-lock" sleep 600 </dev/null >/dev/null 2>&1 &
holder=$!
deadline=$(( $(tt_now) + 10000 ))
while flock -n "$drive/.mazelograf-lock" true || ! keeper="$(pgrep -P "$holder")"; do
  [ "$(tt_now)" -lt "$deadline" ] || fail "the holder did not take the lock"
  sleep 0.05
done
end_holder() { kill -s KILL "$holder" "$keeper" 2>/dev/null || true; }
trap 'end_holder; tt_cleanup' EXIT
kill -s STOP "$holder" "$keeper"

send 1
wait_for " SELECT A SUBJECT "
send A
wait_for "Files in use by another MAZELOGRAF (process $holder)." 45
wait_for "ENTER to repeat, ESC to skip."
[ "$(cat "$drive/PUZZELNR.QZ")" = "$(printf '1\r\n0\r\n')" ] || fail "the waiting run changed a file"

end_holder
wait "$holder" 2>/dev/null || true
send Enter
wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER 1" 20
send Escape
wait_for "Enter 'Y' to quit."
send y
deadline=$(( $(tt_now) + 10000 ))
until tt_shows "1. MAZELOGRAF screen puzzle."; do
  [ "$(tt_now)" -lt "$deadline" ] || fail "the screen puzzle did not end"
  send Space
  sleep 0.2
done
tt_quit
echo "PASS: tt-lock-wait"
