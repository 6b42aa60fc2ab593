#!/usr/bin/env bash
# A person at the menus prints nr 1 and 2 into share.pdf while a --print names the same file: the
# --print is refused before it takes a number, naming the menus' process, and the file keeps 1
# and 2. Once the menus have ended, a --print replaces the file with its own printouts.
source "$(dirname "$0")/lib.sh"

tt_start MAZELOGRAF_PRINTER="share.pdf" MAZELOGRAF_ANSWER_KEY=0
share="$TT_DIR/work/share.pdf"
tt_reach_main_menu

numbers_in() { pdftotext "$1" - 2>/dev/null | grep -oE '^Nr: [0-9]+' | tr '\n' ' '; }

for number in 1 2; do
  send 2
  wait_for " SELECT A SUBJECT "
  send E
  deadline=$(( $(tt_now) + 15000 ))
  until [ "$(numbers_in "$share")" = "$(seq -f 'Nr: %g' 1 "$number" | tr '\n' ' ')" ]; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "share.pdf does not hold 1 to $number: $(numbers_in "$share")"
    sleep 0.05
  done
  wait_gone "MAZELOGRAF PRINTER PUZZLE"
done

print_from_cron() {
  (cd "$TT_DIR/work" && env HOME="$TT_DIR/home" MAZELOGRAF_DRIVE_C="$TT_DIR/drive-c" \
    MAZELOGRAF_PRINTER=share.pdf MAZELOGRAF_ANSWER_KEY=0 CUPS_SERVER=127.0.0.1:1 \
    "$MZL_BIN" --print animals --copies 2 </dev/null >"$TT_DIR/out" 2>"$TT_DIR/err")
}

menus="$(program_pid)"
status=0
print_from_cron || status=$?
[ "$status" = 1 ] || fail "the --print ended with $status while the menus held the file"
[ "$(cat "$TT_DIR/err")" = "mazelograf: share.pdf is being written by another MAZELOGRAF (process $menus)" ] ||
  fail "the refusal says: $(cat "$TT_DIR/err")"
[ -s "$TT_DIR/out" ] && fail "the refused run announced: $(cat "$TT_DIR/out")"
[ "$(numbers_in "$share")" = "Nr: 1 Nr: 2 " ] || fail "share.pdf now holds $(numbers_in "$share")"
[ "$(head -n 1 "$TT_DIR/drive-c/PUZZELNR.QZ" | tr -d '\r')" = 3 ] || fail "the refused run took a number"

tt_quit
print_from_cron || fail "the --print after the menus ended failed: $(cat "$TT_DIR/err")"
[ "$(numbers_in "$share")" = "Nr: 3 Nr: 4 " ] || fail "share.pdf holds $(numbers_in "$share") after the menus ended"
echo "PASS: tt-shared-set-file"
