#!/usr/bin/env bash
# SIGTERM in the middle of a word list edit gives the terminal back and leaves the word file and
# the catalogue as the last completed save left them: first with no save yet in this run, then
# after words were added and saved and the editor opened again.
source "$(dirname "$0")/lib.sh"

snapshot() { (cd "$drive" && ls -A && sha256sum ./*); }

end_with_sigterm() {
  kill -s TERM "$(program_pid)"
  expect_exit 143
  expect_terminal_given_back
  [ "$(snapshot)" = "$1" ] || fail "the data files changed: $(diff <(echo "$1") <(snapshot))"
}

tt_start
drive="$TT_DIR/drive-c"
tt_reach_main_menu
original="$(snapshot)"
send 3
wait_for "MAZELOGRAF Edit Menu"
open_subject_words E
send_text $'KIWIFRUIT\rLOQUAT\r'
wait_for "LOQUAT"
send_text "MANGOSTE"
wait_for "MANGOSTE"
end_with_sigterm "$original"

tt_run_again
tt_reach_main_menu
send 3
wait_for "MAZELOGRAF Edit Menu"
open_subject_words E
send_text $'KIWIFRUIT\r'
wait_for "KIWIFRUIT"
send Enter
wait_gone "ADD OR DELETE WORDS"
wait_for "MAZELOGRAF Edit Menu"
grep -q $'^KIWIFRUIT\r$' "$drive/FRUIT.RBK" || fail "the word was not saved"
saved="$(snapshot)"
[ "$saved" != "$original" ] || fail "the save changed nothing"
open_subject_words E
send_text $'LOQUAT\r-APPLE\r'
wait_for "Mode  : Delete"
end_with_sigterm "$saved"
echo "PASS: tt-robust-sigterm"
