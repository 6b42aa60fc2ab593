# Helpers for the terminal tests: the real program under tmux at 80 x 25, on a fresh copy of the
# sample subjects mapped as drive C:, with its own home and data directories. Tests wait until the
# screen shows what they expect, never for a fixed time.
#
#   source "$(dirname "$0")/lib.sh"
#   tt_start [NAME=value ...]   start the program (extra environment for it)
#   tt_run_again                after the program ended, start it again on the same files
#   tt_reach_main_menu          answer the start-up dialogs until the main menu shows
#   tt_start_second_run         a second run on the same files in a window of its own, up to its
#                               main menu; run_a and run_b choose the run keys go to
#   send KEY...                 tmux key names (Enter, Escape, Up, F1, C-c) or plain text
#   send_text TEXT              TEXT typed literally
#   wait_for TEXT [SECONDS]     until the screen shows TEXT (fails after SECONDS, default 10)
#   wait_gone TEXT [SECONDS]    until the screen no longer shows TEXT
#   wait_settled [SECONDS]      until the screen stays the same for a moment
#   screen                      the screen as text
#   expect_exit CODE [SECONDS]  the program ended with exit code CODE
#   expect_terminal_given_back  the alternate screen is left, the terminal modes are as before,
#                               the exit line is in the terminal's own look, and the command line
#                               shows again
#   exit_line_look [TEXT]       the attributes the exit line (or where TEXT first shows) is written
#                               in, empty when none
#   program_pid                 the process id of the running program
#   stop_job SIGNAL             send SIGNAL (TSTP or STOP) to the pane's job, as Ctrl-Z would in
#                               a cooked terminal, and wait until the program itself is stopped
#   alternate_screen_on         1 while the program holds the alternate screen, else 0
#   open_subject_words LETTER   from the edit menu, the word list editor of a subject
#   write_configuration         from the configuration menu, write the configuration to disk
#   tt_quit                     from the main menu, quit (choice 5, Y) and expect exit code 0
#   tt_cleanup                  end this run (done at exit anyway), before a tt_start again
#   fail MESSAGE                end the test as failed, with the screen
#
# The binary is the first argument of the test, or $MZL_BIN, or build/mazelograf. TT_TERM sets
# the terminal type inside tmux (default tmux-256color where known, else screen). TT_COLUMNS and
# TT_ROWS set the terminal size at the start (default 80 x 25). TT_LAUNCHER, when set, is a
# command that the program is started through (it gets the program as its arguments).

set -euo pipefail

TT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MZL_BIN="${1:-${MZL_BIN:-$TT_ROOT/build/mazelograf}}"
case "$MZL_BIN" in /*) ;; *) MZL_BIN="$PWD/$MZL_BIN" ;; esac
TT_DIR=""
TT_SOCKET=""
TT_TARGET="tt"
TT_EXIT_MARK="mazelograf-exit="
TT_TTY_CHANGED="mazelograf-left-the-terminal-modes-changed"

# Ends the tmux server and removes the run's files; a test may start the program again after.
tt_cleanup() {
  if [ -n "$TT_SOCKET" ]; then
    tmux -L "$TT_SOCKET" kill-server 2>/dev/null || true
    # The server leaves its socket behind, where tmux keeps the sockets named with -L.
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$TT_SOCKET"
  fi
  if [ -n "$TT_DIR" ]; then rm -rf "$TT_DIR"; fi
  TT_SOCKET=""
  TT_DIR=""
}
trap tt_cleanup EXIT

screen() { tmux -L "$TT_SOCKET" capture-pane -p -t "$TT_TARGET"; }

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$TT_SOCKET" ]; then
    echo "--- screen ---" >&2
    screen >&2 || true
    echo "--------------" >&2
  fi
  exit 1
}

send() { tmux -L "$TT_SOCKET" send-keys -t "$TT_TARGET" "$@"; }
send_text() { tmux -L "$TT_SOCKET" send-keys -t "$TT_TARGET" -l -- "$1"; }

# Milliseconds since the epoch, for deadlines.
tt_now() { date +%s%3N; }

tt_shows() { [[ "$(screen)" == *"$1"* ]]; }

wait_for() {
  local text="$1" deadline=$(( $(tt_now) + ${2:-10} * 1000 ))
  until tt_shows "$text"; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "the screen did not show: $text"
    sleep 0.05
  done
}

wait_gone() {
  local text="$1" deadline=$(( $(tt_now) + ${2:-10} * 1000 ))
  while tt_shows "$text"; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "the screen still shows: $text"
    sleep 0.05
  done
}

# Waits until two looks at the screen, a moment apart, find it the same: the terminal has shown
# all that the program sent.
wait_settled() {
  local before="" now deadline=$(( $(tt_now) + ${1:-10} * 1000 ))
  now="$(screen)"
  until [ "$now" = "$before" ]; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "the screen did not settle"
    sleep 0.05
    before="$now"
    now="$(screen)"
  done
}

# Waits until FILE exists; fails after SECONDS (default 15).
wait_for_file() {
  local deadline=$(( $(tt_now) + ${2:-15} * 1000 ))
  until [ -f "$1" ]; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "no $1"
    sleep 0.05
  done
}

# Waits until the screen differs from the one given; gives up quietly after SECONDS.
tt_wait_change() {
  local before="$1" deadline=$(( $(tt_now) + ${2:-3} * 1000 ))
  while [ "$(screen)" = "$before" ] && [ "$(tt_now)" -lt "$deadline" ]; do sleep 0.05; done
}

tt_terminal_type() {
  if [ -n "${TT_TERM:-}" ]; then echo "$TT_TERM"; return; fi
  if infocmp tmux-256color >/dev/null 2>&1; then echo tmux-256color; else echo screen; fi
}

# Writes the script that the pane's shell runs: the environment, the program, its exit code, and
# a line when the program left the terminal modes (stty) other than it found them.
tt_write_runner() {
  local runner="$TT_DIR/run.sh" assignment value
  {
    echo "cd '$TT_DIR/work' || exit 1"
    echo "export HOME='$TT_DIR/home' XDG_DATA_HOME='$TT_DIR/xdg-data'"
    echo "export XDG_CONFIG_HOME='$TT_DIR/xdg-config' MAZELOGRAF_DRIVE_C='$TT_DIR/drive-c'"
    echo "export MAZELOGRAF_PRINTER='$TT_DIR/printout.txt' LANG=C.UTF-8 LC_ALL=C.UTF-8"
    echo "unset NO_COLOR MAZELOGRAF_SEED MAZELOGRAF_PRINTER_CHARSET"
    # The plain draws, that the tests' screens expect; a test may ask for words to avoid.
    echo "export MAZELOGRAF_AVOID=none"
    for assignment in "$@"; do
      value="${assignment#*=}"
      printf "export %s='%s'\n" "${assignment%%=*}" "${value//\'/\'\\\'\'}"
    done
    echo "tty_modes=\$(stty -g 2>/dev/null)"
    echo "${TT_LAUNCHER:-} '$MZL_BIN'"
    echo "status=\$?"
    echo "[ \"\$(stty -g 2>/dev/null)\" = \"\$tty_modes\" ] || echo $TT_TTY_CHANGED"
    echo "echo $TT_EXIT_MARK\$status"
  } >"$runner"
}

tt_start() {
  [ -x "$MZL_BIN" ] || { echo "FAIL: no program at $MZL_BIN" >&2; exit 1; }
  TT_DIR="$(mktemp -d "${TMPDIR:-/tmp}/mzl-tt-XXXXXX")"
  mkdir -p "$TT_DIR/drive-c" "$TT_DIR/home" "$TT_DIR/xdg-data" "$TT_DIR/xdg-config" "$TT_DIR/work"
  if [ -d "$TT_ROOT/examples" ]; then cp -R "$TT_ROOT/examples/." "$TT_DIR/drive-c/"; fi
  tt_write_runner "$@"
  TT_SOCKET="mzl-tt-$$-$RANDOM"
  tmux -L "$TT_SOCKET" -f /dev/null new-session -d -s "$TT_TARGET" \
    -x "${TT_COLUMNS:-80}" -y "${TT_ROWS:-25}" \
    "env -i PATH='$PATH' TERM='$(tt_terminal_type)' HOME='$TT_DIR/home' PS1='$ ' sh"
  tmux -L "$TT_SOCKET" set-option -g status off >/dev/null
  wait_for '$'
  send_text "sh $TT_DIR/run.sh"
  send Enter
}

# A second run of the program on the same files, in a window of its own, up to its main menu;
# run_a and run_b then choose the run that send and wait_for talk to (run_b is left chosen).
run_a() { TT_TARGET="tt:0"; }
run_b() { TT_TARGET="tt:b"; }
tt_start_second_run() {
  tmux -L "$TT_SOCKET" new-window -d -t tt -n b \
    "env -i PATH='$PATH' TERM='$(tt_terminal_type)' HOME='$TT_DIR/home' PS1='$ ' sh"
  run_b
  wait_for '$'
  send_text "sh $TT_DIR/run.sh"
  send Enter
  tt_reach_main_menu
}

# The screen is cleared first, so that the command line shows alone when the run ends.
tt_run_again() {
  tmux -L "$TT_SOCKET" clear-history -t "$TT_TARGET"
  send_text "clear"
  send Enter
  wait_gone "$TT_EXIT_MARK"
  send_text "sh $TT_DIR/run.sh"
  send Enter
}

# Start-up may ask for the drive and path first and may report missing data files; the test
# takes the offered drive and path and skips what is missing.
tt_reach_main_menu() {
  local deadline=$(( $(tt_now) + ${1:-15} * 1000 )) before
  until tt_shows "1. MAZELOGRAF screen puzzle."; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "the main menu did not show"
    before="$(screen)"
    if [[ "$before" == *" SET DRIVE AND PATH FOR SUBJECTS. "* ]]; then
      send Enter
      tt_wait_change "$before"
    elif [[ "$before" == *"ENTER to repeat, ESC to skip."* ]]; then
      send Escape
      tt_wait_change "$before"
    else
      sleep 0.05
    fi
  done
}

# The pane runs a shell, which runs run.sh, which runs the program.
runner_pid() {
  local shell
  shell="$(tmux -L "$TT_SOCKET" display-message -p -t "$TT_TARGET" '#{pane_pid}')"
  pgrep -P "$shell" | head -n 1 || fail "run.sh is not running"
}

program_pid() {
  local runner
  runner="$(runner_pid)" || exit 1
  pgrep -P "$runner" | head -n 1 || fail "the program is not running"
}

# The shell may note the stop as soon as run.sh has stopped, before the program has, and on either
# screen: a test waits for the program's own state instead.
stop_job() {
  local program runner deadline
  program="$(program_pid)" || exit 1
  runner="$(runner_pid)" || exit 1
  kill -s "$1" -- "-$(ps -o pgid= -p "$runner" | tr -d ' ')"
  deadline=$(($(tt_now) + 10000))
  until [ "$(ps -o stat= -p "$program")" = T ]; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "SIG$1 did not stop the program"
    sleep 0.05
  done
}

expect_exit() {
  local code="$1"
  wait_for "$TT_EXIT_MARK" "${2:-10}"
  grep -qx -- "$TT_EXIT_MARK$code" <<<"$(screen)" || fail "expected exit code $code"
}

# 1 while the pane shows the alternate screen, else 0.
alternate_screen_on() { tmux -L "$TT_SOCKET" display-message -p -t "$TT_TARGET" '#{alternate_on}'; }

# The SGR state of the pane where the exit line begins, as "flags;foreground;background"; empty
# where all is the terminal's own.
exit_line_look() {
  tmux -L "$TT_SOCKET" capture-pane -e -p -t "$TT_TARGET" | LC_ALL=C awk -v mark="${1:-$TT_EXIT_MARK}" \
    -f "$TT_ROOT/scripts/sgr-state.awk" -f "$TT_ROOT/scripts/exit-line-look.awk"
}

expect_terminal_given_back() {
  [ "$(alternate_screen_on)" = "0" ] || fail "the terminal is still on the alternate screen"
  tt_shows "$TT_TTY_CHANGED" && fail "the terminal modes are not as they were before the start"
  local look
  look="$(exit_line_look)"
  [ -z "$look" ] || fail "the terminal was left with attributes on: $look"
  # Joined, as the command line may have wrapped on a narrow terminal.
  [[ "$(tmux -L "$TT_SOCKET" capture-pane -J -p -t "$TT_TARGET")" == *"sh $TT_DIR/run.sh"* ]] ||
    fail "the command line is not shown again"
}

# From the edit menu: opens the word list editor (choice 3) for the subject of the picker letter.
open_subject_words() {
  send 3
  wait_for " SELECT A SUBJECT "
  send "$1"
  wait_for "ADD OR DELETE WORDS"
  wait_for "Enter a word :"
}

# From the configuration menu: writes the configuration to disk through the file options.
write_configuration() {
  send 3
  wait_for " MAZELOGRAF FILE OPTIONS "
  send 2
  wait_for "Write configuration to disk (Y/N) ? "
  send y
  wait_gone "Write configuration to disk (Y/N) ? "
  send 0
  wait_gone " MAZELOGRAF FILE OPTIONS "
}

# From the main menu: quits through choice 5 and its question, and expects a clean end.
tt_quit() {
  send 5
  wait_for " Quit MAZELOGRAF "
  wait_for "Enter 'Y' to quit."
  send Y
  expect_exit 0
}

# From the edit menu: adds a subject by its description, takes the proposed file name and waits
# for the word list editor.
start_new_subject() {
  local description="$1" proposed_name="$2"
  send 1
  wait_for "ENTER SUBJECT NAME"
  send_text "$description"$'\r'
  wait_for "$proposed_name"
  send Enter
  wait_for "ADD OR DELETE WORDS"
}
