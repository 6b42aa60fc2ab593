#include "platform/screen/terminal_output.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

namespace {

constexpr std::uint8_t blankAttribute = 0x07;  // light grey on black

// Beyond this many columns rewriting the cells in between never beats a cursor move.
constexpr int longestRewrite = 8;

constexpr CellPosition corner{screenColumnCount - 1, screenRowCount - 1};

const ScreenCell& cellOf(const ScreenImage& screen, CellPosition cell) {
  return screen[static_cast<std::size_t>(cell.row * screenColumnCount + cell.column)];
}

// The parameters of a control that sets graphic attributes ("\x1b[1;5m" gives "1;5"), or none.
std::optional<std::string_view> graphicParameters(std::string_view control) {
  if (control.size() < 3 || control.substr(0, 2) != "\x1b[" || control.back() != 'm') return {};
  const std::string_view parameters = control.substr(2, control.size() - 3);
  if (parameters.find_first_not_of("0123456789;") != std::string_view::npos) return {};
  return parameters;
}

// Appends a control; one that sets graphic attributes right after another joins it, as one
// sequence with both parameter lists ("\x1b[5m" after "\x1b[1m" gives "\x1b[1;5m").
void appendControl(std::string& out, std::string_view control) {
  const std::optional<std::string_view> added = graphicParameters(control);
  const std::size_t start = out.rfind("\x1b[");
  const std::optional<std::string_view> before =
      start == std::string::npos ? std::nullopt
                                 : graphicParameters(std::string_view(out).substr(start));
  if (!added || added->empty() || !before) {
    out += control;
    return;
  }
  out.pop_back();
  if (before->empty()) out += '0';
  out += ';';
  out += *added;
  out += 'm';
}

// Keeps the shorter of `best` and a candidate.
void keepShorter(std::optional<std::string>& best, std::optional<std::string> candidate) {
  if (candidate && (!best || candidate->size() < best->size())) best = std::move(candidate);
}

// `count` steps of a one-step control, or of the control that takes the count: the shorter.
std::string steps(const std::string& one, const std::function<std::string(int)>& many, int count) {
  std::string best = many ? many(count) : std::string();
  if (!one.empty() &&
      (best.empty() || one.size() * static_cast<std::size_t>(count) < best.size())) {
    best.clear();
    for (int i = 0; i < count; ++i) best += one;
  }
  return best;
}

// The reset without the part that leaves the line-drawing set, where it has one at its start or
// end: needless while that set is known to be off.
std::string withoutSetChange(const std::string& normal, const std::string& setOff) {
  if (setOff.empty() || normal.size() <= setOff.size()) return normal;
  if (normal.compare(0, setOff.size(), setOff) == 0) return normal.substr(setOff.size());
  if (normal.compare(normal.size() - setOff.size(), setOff.size(), setOff) == 0)
    return normal.substr(0, normal.size() - setOff.size());
  return normal;
}

// Beyond this many cells trying every order of their looks costs more time than it saves bytes.
constexpr std::size_t longestReordered = 200;
constexpr std::size_t mostLooksReordered = 4;

}  // namespace

TerminalOutput::TerminalOutput(TerminalControls controls, std::array<Glyph, 256> glyphs,
                               ColourDepth depth, OtherGlyph otherGlyph)
    : controls_(std::move(controls)),
      glyphs_(std::move(glyphs)),
      otherGlyph_(std::move(otherGlyph)),
      depth_(depth),
      normalKeepingSet_(withoutSetChange(controls_.normal, controls_.alternateOff)),
      cornerScrolls_(controls_.lastCellScrolls) {}

// Clearing and erasing give blanks in the background colour on only where the terminal takes it
// for them, and without attributes: bold alone does not show on a blank.
bool TerminalOutput::clearable(const Look& look) const {
  const CellStyle& style = look.style;
  const bool coloured =
      style.foreground != CellStyle::noColour || style.background != CellStyle::noColour;
  return !look.alternate && !style.blink && !style.reverse &&
         (!coloured || controls_.clearTakesBackground);
}

bool TerminalOutput::clear(std::uint8_t attribute, std::string& out) {
  const Look blank{cellStyle(attribute, depth_), false};
  if (controls_.clear.empty() || !clearable(blank)) return false;
  changeLook(blank, out);
  out += controls_.clear;
  state_.cursor = {0, 0};
  state_.cursorKnown = true;
  return true;
}

// Each order is drawn from the state the terminal is in; the cheapest is kept, with the state it
// leaves.
std::string TerminalOutput::draw(const ScreenImage& screen,
                                 const std::vector<CellPosition>& cells) {
  const State start = state_;
  std::optional<std::string> best;
  State after = start;
  for (const std::vector<CellPosition>& order : orders(screen, cells)) {
    state_ = start;
    std::string out = drawInOrder(screen, order);
    if (!best || out.size() < best->size()) {
      best = std::move(out);
      after = state_;
    }
  }
  state_ = after;
  return best.value_or(std::string());
}

// The cells as they came (reading order), and the cells grouped by look, the groups in every order
// where they are few, so that an attribute that only a reset turns off is turned off once; each
// also backwards, which starts nearer a cursor left after the cells.
std::vector<std::vector<CellPosition>> TerminalOutput::orders(
    const ScreenImage& screen, const std::vector<CellPosition>& cells) const {
  std::vector<std::vector<CellPosition>> all = forwardOrders(screen, cells);
  if (!reversible(screen, cells)) return all;
  const std::size_t forward = all.size();
  for (std::size_t i = 0; i < forward; ++i) all.emplace_back(all[i].rbegin(), all[i].rend());
  return all;
}

// A glyph wider than its cell covers the next one, and the corner of a terminal that scrolls is
// written with the cell before it: those go only in reading order.
bool TerminalOutput::reversible(const ScreenImage& screen,
                                const std::vector<CellPosition>& cells) const {
  return std::none_of(cells.begin(), cells.end(), [&](CellPosition cell) {
    return glyphOf(screen, cell).width != 1 || (cell == corner && cornerScrolls_);
  });
}

std::vector<std::vector<CellPosition>> TerminalOutput::forwardOrders(
    const ScreenImage& screen, const std::vector<CellPosition>& cells) const {
  std::vector<std::vector<CellPosition>> all{cells};
  std::vector<Look> looks;
  std::vector<std::vector<CellPosition>> groups;
  for (const CellPosition cell : cells) {
    const Look look = lookOf(screen, cell);
    const auto found = std::find(looks.begin(), looks.end(), look);
    if (found == looks.end()) {
      looks.push_back(look);
      groups.push_back({cell});
    } else {
      groups[static_cast<std::size_t>(found - looks.begin())].push_back(cell);
    }
  }
  if (groups.size() < 2) return all;
  std::vector<std::size_t> sequence(groups.size());
  for (std::size_t i = 0; i < sequence.size(); ++i) sequence[i] = i;
  const bool everyOrder = cells.size() <= longestReordered && groups.size() <= mostLooksReordered;
  do {
    std::vector<CellPosition> order;
    for (const std::size_t group : sequence) {
      order.insert(order.end(), groups[group].begin(), groups[group].end());
    }
    all.push_back(std::move(order));
  } while (everyOrder && std::next_permutation(sequence.begin(), sequence.end()));
  return all;
}

std::string TerminalOutput::drawInOrder(const ScreenImage& screen,
                                        const std::vector<CellPosition>& cells) {
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CellPosition cell = cells[i];
    if (cell == corner && cornerScrolls_) {
      writeCorner(screen, out);
      continue;
    }
    moveTo(screen, cell, out);
    changeLook(lookOf(screen, cell), out);
    const int blanks = blankRun(screen, cells, i);
    if (blanks > 1 && erasedCheaper(screen, cell, blanks)) {
      out += controls_.erase(blanks);
      i += static_cast<std::size_t>(blanks - 1);
      continue;
    }
    write(screen, cell, out);
  }
  return out;
}

std::string TerminalOutput::normalLook() {
  std::string out;
  if (state_.lookKnown && !(state_.look == Look{})) changeLook(Look{}, out);
  return out;
}

// How many cells from cells[from] on are blanks side by side in a row, of one look that erasing
// gives; 0 when cells[from] is none of them.
int TerminalOutput::blankRun(const ScreenImage& screen, const std::vector<CellPosition>& cells,
                             std::size_t from) const {
  if (!controls_.erase) return 0;
  const CellPosition first = cells[from];
  const Look look = lookOf(screen, first);
  if (!clearable(look)) return 0;
  int count = 0;
  for (std::size_t i = from; i < cells.size(); ++i, ++count) {
    const CellPosition cell = cells[i];
    if (cell.row != first.row || cell.column != first.column + count) break;
    if (cellOf(screen, cell).character != U' ' || !(lookOf(screen, cell) == look)) break;
  }
  return count;
}

// Erasing leaves the cursor on the first blank: unless the blanks end the row, it must then move
// past them.
bool TerminalOutput::erasedCheaper(const ScreenImage& screen, CellPosition first, int count) const {
  std::size_t erased = controls_.erase(count).size();
  const CellPosition after{first.column + count, first.row};
  if (after.column < screenColumnCount) erased += moveBetween(screen, first, after).size();
  std::size_t written = 0;
  for (CellPosition cell = first; cell.column < after.column; ++cell.column) {
    written += glyphOf(screen, cell).bytes.size();
  }
  return erased < written;
}

void TerminalOutput::forget() { state_ = State{}; }

void TerminalOutput::setTerminalSize(int columns, int rows) {
  cornerScrolls_ =
      controls_.lastCellScrolls && columns == screenColumnCount && rows == screenRowCount;
}

const Glyph& TerminalOutput::glyphOf(const ScreenImage& screen, CellPosition cell) const {
  const char32_t character = cellOf(screen, cell).character;
  if (const std::optional<std::uint8_t> byte = cp437ByteOf(character)) return glyphs_[*byte];
  auto known = otherGlyphs_.find(character);
  if (known == otherGlyphs_.end()) {
    known =
        otherGlyphs_.emplace(character, otherGlyph_ ? otherGlyph_(character) : Glyph{"?"}).first;
  }
  return known->second;
}

TerminalOutput::Look TerminalOutput::lookOf(const ScreenImage& screen, CellPosition cell) const {
  return {cellStyle(cellOf(screen, cell).attribute, depth_), glyphOf(screen, cell).alternate};
}

void TerminalOutput::moveTo(const ScreenImage& screen, CellPosition cell, std::string& out) {
  if (state_.cursorKnown && state_.cursor == cell) return;
  out += state_.cursorKnown ? moveBetween(screen, state_.cursor, cell)
                            : controls_.moveTo(cell.row, cell.column);
  state_.cursor = cell;
  state_.cursorKnown = true;
}

// The cheapest of the move by address and a move to the row followed by one along it.
std::string TerminalOutput::moveBetween(const ScreenImage& screen, CellPosition from,
                                        CellPosition to) const {
  std::string best = controls_.moveTo(to.row, to.column);
  const std::string vertical = verticalMove(from.row, to.row);
  if (vertical.empty() && from.row != to.row) return best;
  if (vertical.size() >= best.size()) return best;
  const std::optional<std::string> horizontal = horizontalMove(screen, {from.column, to.row}, to);
  if (horizontal && vertical.size() + horizontal->size() < best.size()) {
    best = vertical + *horizontal;
  }
  return best;
}

// Empty where the rows are the same or the terminal has no such move.
std::string TerminalOutput::verticalMove(int from, int to) const {
  if (from == to) return {};
  std::string best = from < to ? steps(controls_.down, controls_.moveDown, to - from)
                               : steps(controls_.up, controls_.moveUp, from - to);
  if (controls_.moveToRow) {
    std::string absolute = controls_.moveToRow(to);
    if (best.empty() || (!absolute.empty() && absolute.size() < best.size())) best = absolute;
  }
  return best;
}

// Along a row: steps either way, to the column, back to the first column and on from there, or
// the cells in between written again; none where the terminal has no such move.
std::optional<std::string> TerminalOutput::horizontalMove(const ScreenImage& screen,
                                                          CellPosition from,
                                                          CellPosition to) const {
  if (from.column == to.column) return std::string();
  std::optional<std::string> best;
  const auto offer = [&best](std::string candidate) {
    if (!candidate.empty()) keepShorter(best, std::move(candidate));
  };
  if (controls_.moveToColumn) offer(controls_.moveToColumn(to.column));
  if (to.column < from.column) {
    offer(steps(controls_.left, controls_.moveLeft, from.column - to.column));
  } else {
    offer(steps(controls_.right, controls_.moveRight, to.column - from.column));
    keepShorter(best, rewrite(screen, from, to));
  }
  if (!controls_.carriageReturn.empty() && to.column < from.column) {
    const CellPosition first{0, to.row};
    std::optional<std::string> onwards = std::string();
    if (to.column > 0) {
      onwards = rewrite(screen, first, to);
      std::string moved = steps(controls_.right, controls_.moveRight, to.column);
      if (!moved.empty()) keepShorter(onwards, std::move(moved));
    }
    if (onwards) offer(controls_.carriageReturn + *onwards);
  }
  return best;
}

// The cells from `from` up to the one before `to`, written again as the screen memory has them:
// none when they are too many or need other attributes than those on.
std::optional<std::string> TerminalOutput::rewrite(const ScreenImage& screen, CellPosition from,
                                                   CellPosition to) const {
  if (!state_.lookKnown || to.column - from.column > longestRewrite) return std::nullopt;
  std::string bytes;
  for (CellPosition between = from; between.column < to.column; ++between.column) {
    const Glyph& glyph = glyphOf(screen, between);
    if (glyph.width != 1 || !(lookOf(screen, between) == state_.look)) return std::nullopt;
    bytes += glyph.bytes;
  }
  return bytes;
}

// Attributes can only be switched off all together: then the wanted ones go on again. The reset
// leaves the line-drawing set out where that set is known to be off.
void TerminalOutput::changeLook(const Look& wanted, std::string& out) {
  Look& on = state_.look;
  const bool known = state_.lookKnown;
  if (known && on == wanted) return;
  const CellStyle& want = wanted.style;
  const CellStyle& have = on.style;
  const auto dropped = [](bool had, bool wants) { return had && !wants; };
  const bool allOff =
      !known || dropped(have.bold, want.bold) || dropped(have.blink, want.blink) ||
      dropped(have.reverse, want.reverse) ||
      dropped(have.foreground != CellStyle::noColour, want.foreground != CellStyle::noColour) ||
      dropped(have.background != CellStyle::noColour, want.background != CellStyle::noColour);
  if (allOff) {
    const bool setOn = known && on.alternate;
    if (setOn && normalKeepingSet_ == controls_.normal) {
      appendControl(out, controls_.alternateOff);
    }
    appendControl(out, known && !setOn ? normalKeepingSet_ : controls_.normal);
    on = Look{};
  }
  if (want.bold && !on.style.bold) appendControl(out, controls_.bold);
  if (want.blink && !on.style.blink) appendControl(out, controls_.blink);
  if (want.reverse && !on.style.reverse) appendControl(out, controls_.reverse);
  if (want.foreground != on.style.foreground)
    appendControl(out, controls_.foreground[static_cast<std::size_t>(want.foreground)]);
  if (want.background != on.style.background)
    appendControl(out, controls_.background[static_cast<std::size_t>(want.background)]);
  if (wanted.alternate != on.alternate)
    appendControl(out, wanted.alternate ? controls_.alternateOn : controls_.alternateOff);
  on = wanted;
  state_.lookKnown = true;
}

// After the last column a terminal of just that width holds the cursor at its edge, and a glyph
// of another width leaves it where the terminal's own rules put it: a move must follow.
void TerminalOutput::write(const ScreenImage& screen, CellPosition cell, std::string& out) {
  const Glyph& glyph = glyphOf(screen, cell);
  out += glyph.bytes;
  state_.cursor = {cell.column + 1, cell.row};
  state_.cursorKnown = glyph.width == 1 && state_.cursor.column < screenColumnCount;
}

// The corner's character goes in one column early and is pushed into the corner by its neighbour,
// inserted before it; where the terminal cannot insert, the corner stays unwritten.
void TerminalOutput::writeCorner(const ScreenImage& screen, std::string& out) {
  const CellPosition before{corner.column - 1, corner.row};
  const bool inserts = !controls_.insertCharacter.empty() || !controls_.insertOn.empty();
  if (!inserts || glyphOf(screen, corner).width != 1 || glyphOf(screen, before).width != 1) return;
  moveTo(screen, before, out);
  changeLook(lookOf(screen, corner), out);
  out += glyphOf(screen, corner).bytes;
  state_.cursor = corner;
  moveTo(screen, before, out);
  changeLook(lookOf(screen, before), out);
  if (!controls_.insertCharacter.empty()) {
    out += controls_.insertCharacter;
    write(screen, before, out);
    return;
  }
  out += controls_.insertOn;
  write(screen, before, out);
  out += controls_.insertOff;
}

std::string TerminalOutput::park(const ScreenImage& screen,
                                 std::optional<CellPosition> inputCursor) {
  std::string out;
  if (!controls_.cursorHides) moveTo(screen, inputCursor.value_or(corner), out);
  return out;
}

std::string bringUpToDate(TerminalOutput& output, ShownScreen& shown, const ScreenImage& wanted,
                          std::optional<CellPosition> inputCursor) {
  std::string bytes;
  if (!shown.knowsShown() && output.clear(blankAttribute, bytes)) {
    ScreenImage blanks;
    blanks.fill({U' ', blankAttribute});
    shown.assumeShown(blanks);
  }
  bytes += output.draw(wanted, shown.changedCells(wanted));
  bytes += output.park(wanted, inputCursor);
  return bytes;
}

}  // namespace platform
