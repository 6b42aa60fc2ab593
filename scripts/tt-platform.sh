#!/usr/bin/env bash
# The terminal side: Ctrl-C is an ordinary key, a small terminal shows the request to enlarge it
# and the program goes on once it is large enough, NO_COLOR draws without colours, and the ending
# signals give the terminal back.
source "$(dirname "$0")/lib.sh"

menu="1. MAZELOGRAF screen puzzle."
quit_question="Enter 'Y' to quit."

tt_start
tt_reach_main_menu

send C-c
send 5
wait_for "$quit_question"
send N
wait_gone "$quit_question"

tmux -L "$TT_SOCKET" resize-window -t "$TT_TARGET" -x 70 -y 20
wait_for "Please enlarge the terminal to 80 x 25."
send 5  # unseen, so not taken
tmux -L "$TT_SOCKET" resize-window -t "$TT_TARGET" -x 80 -y 25
wait_for "$menu"
wait_for "M A Z E L O G R A F"
wait_settled
tt_shows "$quit_question" && fail "a key typed while the terminal was too small was taken"

send 5
wait_for "$quit_question"
send y
expect_exit 0
expect_terminal_given_back
tt_cleanup

tt_start NO_COLOR=1
tt_reach_main_menu
colours="$(tmux -L "$TT_SOCKET" capture-pane -e -p -t "$TT_TARGET" | grep -cE $'\e\\[([0-9;]*;)?(3[0-7]|4[0-7]|9[0-7])(;[0-9;]*)?m' || true)"
[ "$colours" = "0" ] || fail "NO_COLOR set, yet the screen has colours"
tt_cleanup

for ending in TERM:143 HUP:129 QUIT:131; do
  tt_start
  tt_reach_main_menu
  kill -s "${ending%%:*}" "$(program_pid)"
  expect_exit "${ending#*:}"
  expect_terminal_given_back
  tt_cleanup
done
# A terminal that goes away without sending the hang-up signal (the program in a session of its
# own) must not leave the program polling it for ever.
TT_LAUNCHER=setsid tt_start
tt_reach_main_menu
pid="$(program_pid)"
tmux -L "$TT_SOCKET" kill-server
deadline=$(( $(tt_now) + 5000 ))
while kill -0 "$pid" 2>/dev/null; do
  if [ "$(tt_now)" -ge "$deadline" ]; then
    kill -9 "$pid"
    TT_SOCKET="" fail "the program went on without its terminal"
  fi
  sleep 0.05
done
tt_cleanup

echo "PASS: tt-platform"
