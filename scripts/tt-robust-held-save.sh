#!/usr/bin/env bash
# A save held in its flush (strace delays every fsync by two seconds) while the program is ended:
#  - SIGKILL inside the word file's flush, and again inside the catalogue's: the next start opens
#    the subject with its old words, then with its new ones (the word file has them, whatever
#    count the catalogue still gives), and its first save clears the temporary file left behind;
#  - SIGTERM inside the word file's flush, and SIGINT: the saves run to their end, then the
#    program ends with the terminal given back, the files whole and no temporary file.
# And a file size limit too small for the word file: the save fails as a full disk, through the
# disk error dialog, and the program goes on.
source "$(dirname "$0")/lib.sh"

command -v strace >/dev/null || fail "strace is needed for this test"
# strace's own notes would land on the screen.
held_flush="strace -f -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=2000000 2>/dev/null"
small_files="sh -c 'ulimit -f 1; exec \"\$0\"'"

temporary_files() { (cd "$drive" && ls -A | grep -e '\.mazelograf-[0-9]' || true); }

# Waits until a temporary file of the named data file exists: its save is under way.
wait_for_temporary() {
  local deadline=$(( $(tt_now) + 10000 ))
  until (cd "$drive" && ls -A | grep -q -e "^\.$1\.mazelograf-"); do
    [ "$(tt_now)" -lt "$deadline" ] || fail "no save of $1 began"
    sleep 0.02
  done
}

# The program itself, below strace.
traced_program_pid() { pgrep -P "$(program_pid)" | head -n 1 || fail "the traced program is not running"; }

# Starts the program again on the same files, through the launcher given (none for plain).
run_again_through() {
  TT_LAUNCHER="$1" tt_write_runner
  tt_run_again
  tt_reach_main_menu
}

# After a kill the exit line lands where the program left the cursor and may wrap: the lines
# are read joined.
expect_killed() {
  local deadline=$(( $(tt_now) + 10000 ))
  until tmux -L "$TT_SOCKET" capture-pane -J -p -t "$TT_TARGET" | grep -q "${TT_EXIT_MARK}137"; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "the program did not end by SIGKILL"
    sleep 0.05
  done
}

# A killed program leaves the terminal raw; the shell's next line needs its modes back.
restore_terminal_modes() {
  send_text "stty sane"
  send C-j
}

open_fruit_words() {
  send 3
  wait_for "MAZELOGRAF Edit Menu"
  open_subject_words E
}

add_word_and_leave() {
  open_fruit_words
  send_text "$1"$'\r'
  wait_for "$1"
  send Enter
}

quit_from_edit_menu() {
  wait_for "MAZELOGRAF Edit Menu"
  send 0
  wait_for "1. MAZELOGRAF screen puzzle."
  send 5
  send y
  expect_exit 0
}

# Kills the program, starts it again without strace and checks that the subject opens with the
# word count given; its first save, of one more word, then clears the temporary file left.
kill_and_check_the_next_start() {
  local count_shown="$1" word="$2"
  kill -s KILL "$(traced_program_pid)"
  expect_killed
  restore_terminal_modes
  run_again_through ""
  open_fruit_words
  wait_for "Number of words : $count_shown"
  send_text "$word"$'\r'
  wait_for "$word"
  send Enter
  wait_for "MAZELOGRAF Edit Menu"
  [ -z "$(temporary_files)" ] || fail "the first save left: $(temporary_files)"
  grep -q "^$word"$'\r$' "$drive/FRUIT.RBK" || fail "the word was not saved"
  [ "$(fruit_count_in_catalogue)" = $((count_shown + 1)) ] ||
    fail "the catalogue count is $(fruit_count_in_catalogue)"
  quit_from_edit_menu
}

fruit_count_in_catalogue() { tr -d '\r' <"$drive/RUBNAMEN.QZ" | grep -A2 -x FRUIT | sed -n 3p; }

TT_LAUNCHER="$held_flush" tt_start
drive="$TT_DIR/drive-c"
tt_reach_main_menu
original_words="$(cat "$drive/FRUIT.RBK")"
original_catalogue="$(cat "$drive/RUBNAMEN.QZ")"

# SIGKILL while the word file is flushed: the old words and the old catalogue stay.
add_word_and_leave LOQUAT
wait_for_temporary FRUIT.RBK
[ "$(cat "$drive/FRUIT.RBK")" = "$original_words" ] || fail "the word file changed"
[ "$(cat "$drive/RUBNAMEN.QZ")" = "$original_catalogue" ] || fail "the catalogue changed"
kill_and_check_the_next_start 77 SOURSOP
grep -q "^LOQUAT" "$drive/FRUIT.RBK" && fail "a word of the killed save was kept"

# SIGKILL while the catalogue is flushed: the word file has the new word, the catalogue the old
# count; the word file wins.
run_again_through "$held_flush"
add_word_and_leave KIWANO
wait_for_temporary RUBNAMEN.QZ
grep -q $'^KIWANO\r$' "$drive/FRUIT.RBK" || fail "the word file was not in place before the catalogue"
[ "$(fruit_count_in_catalogue)" = 78 ] || fail "the catalogue changed before its save"
kill_and_check_the_next_start 79 PITAYA

# A signal while the word file is flushed: both saves end whole, then the program ends with exit
# code 128 + the signal.
end_held_save_by() {
  local signal="$1" code="$2" word="$3" count="$4"
  run_again_through "$held_flush"
  add_word_and_leave "$word"
  wait_for_temporary FRUIT.RBK
  kill -s "$signal" "$(traced_program_pid)"
  expect_exit "$code" 20
  expect_terminal_given_back
  grep -q "^$word"$'\r$' "$drive/FRUIT.RBK" || fail "the save held at SIG$signal did not end"
  [ "$(fruit_count_in_catalogue)" = "$count" ] || fail "the catalogue save did not follow SIG$signal"
  [ -z "$(temporary_files)" ] || fail "left behind: $(temporary_files)"
}
end_held_save_by TERM 143 SALAK 81
# SIGINT (kill -INT; in the menus Ctrl-C is a key) is held back in the same way.
end_held_save_by INT 130 DUKU 82

# A file size limit below the word file's size: a full disk, reported, and the program goes on.
saved_words="$(cat "$drive/FRUIT.RBK")"
run_again_through "$small_files"
add_word_and_leave RAMBAI
wait_for "Disk in drive C: full."
send Escape
wait_for "PROBABLE LOSS OF DATA !!!"
send Enter
quit_from_edit_menu
expect_terminal_given_back
[ "$(cat "$drive/FRUIT.RBK")" = "$saved_words" ] || fail "the word file changed"
[ -z "$(temporary_files)" ] || fail "left behind: $(temporary_files)"
echo "PASS: tt-robust-held-save"
