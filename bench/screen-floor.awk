# The estimated floor of the bytes that turn one terminal screen into another: the screens as
# tmux capture-pane -e -p gives them (each cell's character and the SGR state it is drawn in),
# first screen then second, separated by a line "----". Every cell that differs is written with
# its character; before it, a cursor move when it does not directly follow the cell written last
# (the shorter of an absolute position and relative moves), and an SGR sequence when its
# attributes differ from those of the cell written last (only what changed, where no attribute
# has to go). The terminal starts where the update before left it: after the cell that it wrote
# last, in that cell's look (from_row, from_column, from_look, as this script printed them for
# that update); without them the first write needs an absolute position and its whole look.
# Prints "CELLS BYTES LAST_ROW LAST_COLUMN LAST_LOOK": the cells that differ, the floor, and where
# the terminal is left.
#   LC_ALL=C awk -f scripts/sgr-state.awk -f bench/screen-floor.awk -v utf8=1 \
#     [-v from_row=R -v from_column=C -v from_look=L] BOTH_SCREENS
BEGIN { screen = 1 }
# Each screen starts in the terminal's own look; its codes carry on from line to line.
$0 == "----" { screen = 2; row = 0; fg = ""; bg = ""; flags = ""; next }
{
  row++
  line = $0; column = 0
  while (length(line) > 0) {
    if (take_sgr()) continue
    character = substr(line, 1, 1)
    line = substr(line, 2)
    # A UTF-8 character goes on to its continuation bytes.
    while (length(line) > 0 && substr(line, 1, 1) ~ /[\200-\277]/) {
      character = character substr(line, 1, 1)
      line = substr(line, 2)
    }
    column++
    cell[screen, row, column] = character
    look[screen, row, column] = flags ";" fg ";" bg
    if (row > rows) rows = row
    if (column > columns) columns = column
  }
}
# The shortest SGR from one look to another: only what changed, or from the reset state
# ("ESC [ 0 ; ... m") where an attribute has to go.
function sgr_length(from, to,   old, new, text, i, kept) {
  split(from, old, ";")
  split(to, new, ";")
  kept = 1
  for (i = 2; i <= 3; i++) if (old[i] != new[i] && new[i] == "") kept = 0
  if (index(new[1], old[1]) != 1) kept = 0
  if (!kept) return reset_length(to)
  text = substr(new[1], length(old[1]) + 1)
  gsub(/,,/, ";", text); gsub(/,/, "", text)
  for (i = 2; i <= 3; i++) if (old[i] != new[i]) text = text (text == "" ? "" : ";") new[i]
  return length(text) + 3
}
function reset_length(to,   part, count, text, i) {
  count = split(to, part, ";")
  text = "0"
  gsub(/,,/, ";", part[1]); gsub(/,/, "", part[1])
  for (i = 1; i <= count; i++) if (part[i] != "") text = text ";" part[i]
  return length(text) + 3
}
function digits(n) { return length(n "") }
# A relative move of n cells: one byte for a single line feed or backspace, else ESC [ n X.
function relative(n, single) { return n == 1 ? single : 3 + digits(n) }
# From the cell after the one written last to (r, c): the shorter of an absolute position and
# the relative moves; the first write has only the absolute one.
function move_length(r, c,   absolute, here, vertical, horizontal) {
  absolute = 4 + digits(r) + digits(c)
  if (written_row < 0) return absolute
  here = written_column + 1
  vertical = r == written_row ? 0 : r > written_row ? relative(r - written_row, 1) : relative(written_row - r, 3)
  horizontal = c == here ? 0 : c > here ? relative(c - here, 3) : (here - c <= 3 ? here - c : relative(here - c, 3))
  return vertical + horizontal < absolute ? vertical + horizontal : absolute
}
END {
  written_row = from_row == "" ? -1 : from_row
  written_column = from_column == "" ? -1 : from_column
  written_look = from_look == "" ? "none" : from_look
  for (r = 1; r <= rows; r++) for (c = 1; c <= columns; c++) {
    if (cell[1, r, c] == cell[2, r, c] && look[1, r, c] == look[2, r, c]) continue
    changed++
    bytes += move_length(r, c)
    if (written_look == "none") bytes += reset_length(look[2, r, c])
    else if (look[2, r, c] != written_look) bytes += sgr_length(written_look, look[2, r, c])
    character = cell[2, r, c] == "" ? " " : cell[2, r, c]
    bytes += utf8 ? length(character) : 1
    written_row = r; written_column = c; written_look = look[2, r, c]
  }
  print changed + 0, bytes + 0, written_row, written_column, written_look
}
