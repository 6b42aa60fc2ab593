# Helpers for the terminal tests that play a screen puzzle as a user does: read the grid and the
# F1 word list from the screen, find the places of every word in the grid, mark each word by its
# first and last letter with the cursor keys, and check the solution the grid shows at the end.
#
#   source "$(dirname "$0")/lib.sh"; source "$(dirname "$0")/puzzle-lib.sh"
#   line_of FILE N                 line N of FILE, without its carriage return
#   play_puzzle_to_end WORD_FILE   on a puzzle just shown, of the subject whose word file (on the
#                                  host) is given: every word found, then the solution checked;
#                                  the solution stays on the screen
#
# play_puzzle_to_end sets hidden (the number of hidden words) and keeps its files in $TT_DIR.

line_of() { sed -n "$2p" "$1" | tr -d '\r'; }

# The screen with one character a column: the grid's left corners as "+", its horizontal lines as
# "-", every other frame piece as "#".
ascii_screen() { screen | sed 's/[┌└]/+/g; s/─/-/g; s/[^ -~]/#/g'; }

# Reads the grid box: its top row, left column and size, and its letters into $TT_DIR/FILE.
read_grid() {
  local box
  box="$(ascii_screen | awk '
    /\+/ && !top { top = NR; left = index($0, "+"); columns = (index(substr($0, left + 1), "#") - 2) / 2 }
    /\+/ && top && NR > top { rows = NR - top - 1; print top, left, rows, columns; exit }')"
  read -r grid_top grid_left grid_rows grid_columns <<<"$box"
  [ -n "$grid_columns" ] || fail "no grid box on the screen"
  ascii_screen | awk -v top="$grid_top" -v left="$grid_left" -v rows="$grid_rows" \
    -v columns="$grid_columns" 'NR > top && NR <= top + rows {
      line = sprintf("%-80s", $0); row = ""
      for (x = 1; x <= columns; x++) row = row substr(line, left + 2 * x + 1, 1)
      print row }' >"$TT_DIR/$1"
}

# The words of the F1 list, laid out for the longest word of the subject, into words.txt.
read_word_list() {
  local word_file="$1" longest per_row left_column list_rows shown top
  longest="$(awk 'NR % 2 == 1' "$word_file" | tr -d '\r' | awk '
    length($0) > n { n = length($0) } END { print (n < 19 ? n : 19) }')"
  per_row=$(( 76 / (longest + 2) ))
  left_column=$(( (76 - (longest + 1) * per_row) / 2 + 1 ))
  list_rows=$(( (hidden + per_row - 1) / per_row ))
  shown=$(( list_rows < 3 ? 3 : list_rows ))
  [ "$list_rows" -lt 19 ] || fail "a list of $list_rows lines does not fit without scrolling"
  top=$(( 1 + (19 - shown) / 2 ))
  ascii_screen | awk -v first=$((top + 3)) -v last=$((top + 2 + list_rows)) \
    -v start=$((left_column + 2)) -v width="$longest" -v per_row="$per_row" '
    NR >= first && NR <= last {
      line = sprintf("%-80s", $0)
      for (c = 0; c < per_row; c++) {
        word = substr(line, start + c * (width + 1), width); sub(/ +$/, "", word)
        if (word != "") print word
      } }' >"$TT_DIR/words.txt"
  [ "$(wc -l <"$TT_DIR/words.txt")" -eq "$hidden" ] || fail "the list does not show $hidden words"
}

# Every place of every word in the grid: word, then column and row of its first and last letter.
find_places() {
  awk -F '\t' 'NR == FNR { grid[FNR] = $0; rows = FNR; columns = length($0); next }
    { word = $0; n = length(word); delete seen
      for (y = 1; y <= rows; y++) for (x = 1; x <= columns; x++)
        for (dy = -1; dy <= 1; dy++) for (dx = -1; dx <= 1; dx++) {
          if (dx == 0 && dy == 0) continue
          ex = x + (n - 1) * dx; ey = y + (n - 1) * dy
          if (ex < 1 || ex > columns || ey < 1 || ey > rows) continue
          ok = 1
          for (i = 0; i < n && ok; i++)
            if (substr(grid[y + i * dy], x + i * dx, 1) != substr(word, i + 1, 1)) ok = 0
          key = x " " y " " ex " " ey
          if (ok && !(key in seen)) { seen[key] = 1; print word "\t" key }
        } }' "$TT_DIR/grid.txt" "$TT_DIR/words.txt" >"$TT_DIR/places.txt"
}

cursor_x=1
cursor_y=1
move_to() {
  local keys=()
  while [ "$cursor_x" -lt "$1" ]; do keys+=(Right); cursor_x=$((cursor_x + 1)); done
  while [ "$cursor_x" -gt "$1" ]; do keys+=(Left); cursor_x=$((cursor_x - 1)); done
  while [ "$cursor_y" -lt "$2" ]; do keys+=(Down); cursor_y=$((cursor_y + 1)); done
  while [ "$cursor_y" -gt "$2" ]; do keys+=(Up); cursor_y=$((cursor_y - 1)); done
  if [ ${#keys[@]} -gt 0 ]; then send "${keys[@]}"; fi
}

words_left() {
  send F1
  wait_for "TO FIND."
  local count
  count="$(screen | sed -n 's/.*STILL *\([0-9]*\) WORDS\{0,1\} TO FIND\..*/\1/p' | head -1)"
  send Enter
  wait_gone "TO FIND."
  echo "$count"
}

# Marks the word at one place. A found word leaves the cursor on its last letter, a wrong pair
# on its first.
mark() {
  move_to "$1" "$2"
  send Enter
  move_to "$3" "$4"
  send Enter
}

# Marks every word of words.txt at one of its places, trying the next place when the program
# did not take one; the words found go to found.txt with their places.
find_every_word() {
  local left="$hidden" word found place before accepted x1 y1 x2 y2
  # The words with one place go last, so that the word that ends the game has no wrong place.
  cut -f1 "$TT_DIR/places.txt" | sort | uniq -c | sort -rn | sed 's/^ *[0-9]* //' >"$TT_DIR/order.txt"
  : >"$TT_DIR/found.txt"
  while IFS= read -r word <&3; do
    [ "$left" -gt 0 ] || fail "the game ended before all words were marked"
    found=""
    while IFS=$'\t' read -r _ place <&4; do
      read -r x1 y1 x2 y2 <<<"$place"
      before="$(screen)"
      mark "$x1" "$y1" "$x2" "$y2"
      if [ "$left" -gt 1 ]; then
        accepted=$([ "$(words_left)" -eq $((left - 1)) ] && echo yes || echo no)
      else
        # The last word ends the game: the grid changes to the solution.
        tt_wait_change "$before" 5
        accepted=$([ "$(screen)" != "$before" ] && echo yes || echo no)
      fi
      if [ "$accepted" = yes ]; then
        found="$place"
        cursor_x="$x2"
        cursor_y="$y2"
        break
      fi
      cursor_x="$x1"
      cursor_y="$y1"
    done 4< <(awk -F '\t' -v w="$word" '$1 == w' "$TT_DIR/places.txt")
    [ -n "$found" ] || fail "no place of $word was accepted"
    printf '%s\t%s\n' "$word" "$found" >>"$TT_DIR/found.txt"
    left=$((left - 1))
  done 3<"$TT_DIR/order.txt"
}

# The solution: with message words only the remaining letters, else only the hidden words.
expect_solution() {
  local keep=hidden deadline
  if [[ "$1" == *"The remaining letters form"* ]]; then keep=remaining; fi
  awk -F '\t' -v keep="$keep" 'NR == FNR { grid[FNR] = $0; rows = FNR; columns = length($0); next }
    { split($2, p, " "); n = length($1); dx = (p[3] > p[1]) - (p[3] < p[1]); dy = (p[4] > p[2]) - (p[4] < p[2])
      for (i = 0; i < n; i++) covered[p[1] + i * dx, p[2] + i * dy] = 1 }
    END { for (y = 1; y <= rows; y++) { row = ""
        for (x = 1; x <= columns; x++) {
          c = substr(grid[y], x, 1); inside = ((x, y) in covered)
          if (c == "@") c = " "  # a blank of a message word is cleared with the rest
          row = row (((keep == "hidden") == inside) ? c : " ") }
        print row } }' "$TT_DIR/grid.txt" "$TT_DIR/found.txt" >"$TT_DIR/solution.txt"
  deadline=$(( $(tt_now) + 5000 ))
  until read_grid shown.txt && cmp -s "$TT_DIR/solution.txt" "$TT_DIR/shown.txt"; do
    if [ "$(tt_now)" -ge "$deadline" ]; then
      diff "$TT_DIR/solution.txt" "$TT_DIR/shown.txt" >&2
      fail "the solution does not show the $keep letters"
    fi
    sleep 0.05
  done
}

play_puzzle_to_end() {
  local footer
  wait_for " WORDS HIDDEN IN MAZELOGRAF NUMBER "
  wait_for "└"
  wait_settled
  hidden="$(screen | sed -n 2p | sed 's/^[^0-9]*\([0-9]*\) WORDS HIDDEN.*/\1/')"
  [ "$hidden" -gt 1 ] || fail "the puzzle hides $hidden words"
  footer="$(screen | sed -n 24p)"
  cursor_x=1
  cursor_y=1
  read_grid grid.txt
  send F1
  wait_for "Hit ENTER to return."
  wait_settled
  [[ "$(screen)" == *"STILL $(printf '%3d' "$hidden") WORDS TO FIND."* ]] || fail "the list title"
  read_word_list "$1"
  send Enter
  wait_gone "TO FIND."
  find_places
  find_every_word
  expect_solution "$footer"
}
