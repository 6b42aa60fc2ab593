#!/usr/bin/env bash
# Bytes the program sends to the terminal, caught with tmux pipe-pane: the start-up up to the main
# menu, the opening of a screen puzzle (from the subject's letter to the grid shown), one cursor
# move in each of the four directions (the mean of several, with the least and the most), the
# marking of a found word (its second Enter) running in each of the eight directions where the
# puzzle has one, and a new page of the word list editor (a letter typed and Enter: the list from
# that letter on, the mean of several), for each terminal type and locale, of one build or several
# (say before and after a change). Beside each figure stands its floor: a lower bound of the bytes
# that any updater must send for the cells that changed, under the terminal's own controls, from
# its real state (bench/screen-floor.py says what it counts and assumes).
#
#   bench/terminal-bytes.sh [-k] [-t TYPE]... [-n COUNT] [BINARY...]   (default: build/mazelograf)
#
# -k keeps the bytes of every run, in a directory that the script names at the end; -t measures
# under that terminal type only (again for more), in place of all four; -n takes COUNT cursor moves
# each way and COUNT editor pages, in place of 4 and 5.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../scripts/lib.sh"
source "$here/../scripts/puzzle-lib.sh"

keep=""
terminal_types=()
moves=4
pages=(M C T B P)
page_count=${#pages[@]}
while [ "${1:-}" = -k ] || [ "${1:-}" = -t ] || [ "${1:-}" = -n ]; do
  case "$1" in
    -k) keep=1; shift ;;
    -t) terminal_types+=("$2"); shift 2 ;;
    -n) moves="$2" page_count="$2"; shift 2 ;;
  esac
done
binaries=()
for binary in "${@:-$TT_ROOT/build/mazelograf}"; do binaries+=("$(realpath "$binary")"); done
[ ${#terminal_types[@]} -gt 0 ] || terminal_types=(tmux-256color xterm-256color screen linux)
# The C locale comes after C.UTF-8: its line drawing is not read back, so the grid and the places
# of its words come from the run before, on the same seed.
locales=(C.UTF-8 C)

work="$(mktemp -d "${TMPDIR:-/tmp}/mzl-bytes-XXXXXX")"
if [ -z "$keep" ]; then trap 'tt_cleanup; rm -rf "$work"' EXIT; fi
# The program waits for this file, so that the pipe catches its output from the first byte.
cat >"$work/launch.sh" <<EOF
until [ -e "$work/go" ]; do sleep 0.02; done
exec "\$@"
EOF

bytes_so_far() { stat -c %s "$pipe_file"; }

# Waits until the terminal got more than BYTES and then nothing more for a moment.
wait_output_after() {
  local before="$1" size last deadline=$(( $(tt_now) + 10000 ))
  until [ "$(bytes_so_far)" -gt "$before" ]; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "no output came"
    sleep 0.02
  done
  last=-1
  size="$(bytes_so_far)"
  until [ "$size" = "$last" ]; do
    last="$size"
    sleep 0.2
    size="$(bytes_so_far)"
  done
}

# Waits until nothing more has come for a moment.
wait_quiet() {
  local size last=-1
  size="$(bytes_so_far)"
  until [ "$size" = "$last" ]; do
    last="$size"
    sleep 0.3
    size="$(bytes_so_far)"
  done
}

# The screen with its colours, for the floor of a change.
screen_with_looks() { tmux -L "$TT_SOCKET" capture-pane -e -p -t "$TT_TARGET"; }

# The bytes of one key's answer and its floor (see screen-floor.py): "BYTES FLOOR". The floor
# starts from the terminal's real state: its cursor, as tmux has it, and the attributes that the
# bytes sent so far left on.
measure_key() {
  local mark before cursor
  before="$(screen_with_looks)"
  cursor="$(tmux -L "$TT_SOCKET" display-message -p -t "$TT_TARGET" '#{cursor_y} #{cursor_x}')"
  mark="$(bytes_so_far)"
  send "$1"
  wait_output_after "$mark"
  { echo "$before"; echo ----; screen_with_looks; } >"$work/screens"
  # shellcheck disable=SC2086
  read -r _ floor < <(python3 "$here/screen-floor.py" --term "$measured_term" --utf8 "$utf8" \
    --cursor $cursor --bytes "$pipe_file" "$mark" "$work/screens")
  if [ -n "$keep" ]; then
    local kept
    kept="$pipe_file.$1.$(date +%s%N)"
    tail -c +"$((mark + 1))" "$pipe_file" >"$kept"
    { echo "$cursor $mark"; cat "$work/screens"; } >"$kept.screens"
  fi
  echo "$(( $(bytes_so_far) - mark )) $floor"
}

# Moves the cursor and waits for the terminal to settle.
move_cursor_to() { settled_after move_to "$1" "$2"; }

# Runs the command (keys sent) and waits for the terminal to settle.
settled_after() {
  "$@"
  wait_quiet
}

# COUNT CMD...: the command, which prints "BYTES FLOOR", run COUNT times; prints "MEAN LEAST MOST
# FLOOR_MEAN".
measure_repeated() {
  local count="$1" bytes floor total=0 floors=0 least="" most="" i
  shift
  for ((i = 0; i < count; ++i)); do
    "$@" >"$work/one"  # not in a subshell, so that the command may keep state between runs
    read -r bytes floor <"$work/one"
    total=$((total + bytes))
    floors=$((floors + floor))
    if [ -z "$least" ] || [ "$bytes" -lt "$least" ]; then least="$bytes"; fi
    if [ -z "$most" ] || [ "$bytes" -gt "$most" ]; then most="$bytes"; fi
  done
  echo "$((total / count)) $least $most $((floors / count))"
}

# Starts BINARY under tmux for TERM in LOCALE with the environment given, its bytes caught into
# $pipe_file (named by NAME) from the first on, once the caller touches $work/go. The run is a
# subshell of its own: a failure in it ends its tmux server too.
start_measured_run() {
  local binary="$1" term="$2" locale="$3" name="$4"
  shift 4
  trap tt_cleanup EXIT
  MZL_BIN="$binary" measured_term="$term"
  utf8=$([ "$locale" = C.UTF-8 ] && echo 1 || echo 0)
  rm -f "$work/go"
  pipe_file="$work/$(basename "$(dirname "$binary")")-$term-$locale-$name.bytes"
  : >"$pipe_file"
  TT_TERM="$term" TT_LAUNCHER="sh $work/launch.sh" tt_start LANG="$locale" LC_ALL="$locale" "$@"
  tmux -L "$TT_SOCKET" pipe-pane -t "$TT_TARGET" -o "cat >>'$pipe_file'"
}

# A compass name for the way from (x1, y1) to (x2, y2), rows counted down.
direction_of() {
  local dx=$(($3 - $1)) dy=$(($4 - $2)) name=""
  if [ "$dy" -lt 0 ]; then name=N; elif [ "$dy" -gt 0 ]; then name=S; fi
  if [ "$dx" -gt 0 ]; then name="${name}E"; elif [ "$dx" -lt 0 ]; then name="${name}W"; fi
  echo "$name"
}

# For each direction, a word of the F1 list with one place in the grid, running that way, marked
# by its first and its last letter; one word is always left unmarked, as the last ends the game.
mark_each_direction() {
  local direction word x1 y1 x2 y2 bytes floor left="$hidden"
  for direction in "$@"; do
    word=""
    while IFS=$'\t' read -r candidate place; do
      read -r x1 y1 x2 y2 <<<"$place"
      if [ "$(direction_of "$x1" "$y1" "$x2" "$y2")" = "$direction" ]; then word="$candidate"; break; fi
    done < <(awk -F '\t' 'NR == FNR { n[$1]++; next } n[$1] == 1' "$TT_DIR/places.txt" \
      "$TT_DIR/places.txt")
    if [ -z "$word" ] || [ "$left" -le 1 ]; then
      echo "mark-$direction-none 0 0 0 0"
      continue
    fi
    move_to "$x1" "$y1"
    send Enter
    move_cursor_to "$x2" "$y2"
    read -r bytes floor < <(measure_key Enter)
    left=$((left - 1))
    echo "mark-$direction-${#word}-letters $bytes $bytes $bytes $floor"
  done
}

# One run on the puzzle of SEED: prints the start-up and the opening of the puzzle, then a line for
# each direction of the cursor and one for marking a found word running in each of the DIRECTIONS,
# each with its floor.
measure() {
  local seed="$4" mark start open key
  start_measured_run "$1" "$2" "$3" "$seed" MAZELOGRAF_SEED="$seed"
  shift 4
  touch "$work/go"
  tt_reach_main_menu
  wait_output_after 0
  start="$(bytes_so_far)"
  send 1
  wait_for " SELECT A SUBJECT "
  wait_output_after "$start"
  mark="$(bytes_so_far)"
  send E
  wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER "
  wait_output_after "$mark"
  open=$(( $(bytes_so_far) - mark ))
  echo "start-up $start"
  echo "puzzle $open"
  # Each direction from the middle of the grid, and back to it.
  if [ "$utf8" = 1 ]; then
    read_grid grid.txt
    echo "$grid_rows $grid_columns" >"$work/grid-size-$seed"
  else
    read -r grid_rows grid_columns <"$work/grid-size-$seed"
  fi
  cursor_x=1 cursor_y=1
  move_cursor_to $((grid_columns / 2)) $((grid_rows / 2))
  for key in Right Left Down Up; do echo "$key $(measure_repeated "$moves" measure_key "$key")"; done
  # The words of the F1 list and their places, read in the run in UTF-8.
  if [ "$utf8" = 1 ]; then
    hidden="$(screen | sed -n 's/.* \([0-9]*\) WORDS HIDDEN IN MAZELOGRAF.*/\1/p' | head -1)"
    send F1
    wait_for "TO FIND."
    read_word_list "$TT_DIR/drive-c/FRUIT.RBK"
    send Enter
    wait_gone "TO FIND."
    wait_quiet
    find_places
    cp "$TT_DIR/places.txt" "$work/places-$seed.txt"
    echo "$hidden" >"$work/hidden-$seed"
  fi
  hidden="$(cat "$work/hidden-$seed")"
  cp "$work/places-$seed.txt" "$TT_DIR/places.txt"
  mark_each_direction "$@"
  tt_cleanup
}

# A letter of the list below typed, and then Enter: the page from that letter on. Prints "BYTES
# FLOOR" for the page.
turn_page() {
  settled_after send_text "${pages[0]}"
  pages=("${pages[@]:1}" "${pages[0]}")
  measure_key Enter
}

# One run in the word list editor of a subject of 499 words, a page for each letter of the list;
# prints "editor-page MEAN LEAST MOST FLOOR_MEAN".
measure_editor() {
  start_measured_run "$1" "$2" "$3" editor
  printf '1\r\nBIG\r\nFIVE HUNDRED WORDS\r\n499\r\n' >"$TT_DIR/drive-c/RUBNAMEN.QZ"
  head -n 499 "$here/words500.txt" | awk '{ printf "%s\r\n0\r\n", $0 }' >"$TT_DIR/drive-c/BIG.RBK"
  touch "$work/go"
  tt_reach_main_menu
  send 3
  wait_for "MAZELOGRAF Edit Menu"
  open_subject_words A
  wait_quiet
  echo "editor-page $(measure_repeated "$page_count" turn_page)"
  tt_cleanup
}

for binary in "${binaries[@]}"; do
  for term in "${terminal_types[@]}"; do
    for locale in "${locales[@]}"; do
      echo "$(dirname "$binary"), $term, $locale: bytes to the terminal"
      # The puzzle of the first seed lacks words running east and north-west: the second has them.
      first="$(measure "$binary" "$term" "$locale" 1989 E W S N SE SW NE NW)"
      missing="$(sed -n 's/^mark-\(.*\)-none .*/\1/p' <<<"$first")"
      {
        grep -v -- '-none ' <<<"$first"
        # shellcheck disable=SC2086
        if [ -n "$missing" ]; then measure "$binary" "$term" "$locale" 3 $missing | grep '^mark-'; fi
        measure_editor "$binary" "$term" "$locale"
      } | while read -r what mean least most floor; do
        case "$what" in
          start-up | puzzle) printf '  %-18s %6d\n' "$what" "$mean" ;;
          mark-*-none) printf '  %-18s   none\n' "${what%-none}" ;;
          mark-*) printf '  %-18s %6d            floor %4d\n' "$what" "$mean" "$floor" ;;
          editor-page) printf '  %-18s %6d (%3d-%3d)  floor %4d\n' "$what" "$mean" "$least" "$most" "$floor" ;;
          *) printf '  %-18s %6d (%3d-%3d)  floor %4d\n' "move $what" "$mean" "$least" "$most" "$floor" ;;
        esac
      done
    done
  done
done
if [ -n "$keep" ]; then echo "bytes kept in $work"; fi
