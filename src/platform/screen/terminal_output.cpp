#include "platform/screen/terminal_output.h"

#include <optional>
#include <string_view>
#include <utility>

namespace platform {

namespace {

constexpr std::uint8_t blankAttribute = 0x07;  // light grey on black

// Beyond this many columns rewriting the cells in between never beats a cursor move.
constexpr int longestRewrite = 8;

constexpr CellPosition corner{screenColumnCount - 1, screenRowCount - 1};

int offsetOf(CellPosition cell) { return (cell.row * screenColumnCount + cell.column) * 2; }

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

// Keeps the shorter of `best` and a candidate that the terminal offers (not empty).
void keepShorter(std::string& best, std::string candidate) {
  if (!candidate.empty() && candidate.size() < best.size()) best = std::move(candidate);
}

}  // namespace

TerminalOutput::TerminalOutput(TerminalControls controls, std::array<Glyph, 256> glyphs,
                               ColourDepth depth)
    : controls_(std::move(controls)),
      glyphs_(std::move(glyphs)),
      depth_(depth),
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
  cursor_ = {0, 0};
  cursorKnown_ = true;
  return true;
}

std::string TerminalOutput::draw(const ScreenImage& screen,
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
  if (!cells.empty()) changeLook(Look{}, out);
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
    if (screen[static_cast<std::size_t>(offsetOf(cell))] != ' ' || !(lookOf(screen, cell) == look))
      break;
  }
  return count;
}

// Erasing leaves the cursor on the first blank: unless the blanks end the row, it must then move
// past them.
bool TerminalOutput::erasedCheaper(const ScreenImage& screen, CellPosition first, int count) const {
  std::size_t erased = controls_.erase(count).size();
  const CellPosition after{first.column + count, first.row};
  if (after.column < screenColumnCount) {
    std::string move = controls_.moveTo(after.row, after.column);
    if (controls_.moveToColumn) keepShorter(move, controls_.moveToColumn(after.column));
    erased += move.size();
  }
  std::size_t written = 0;
  for (CellPosition cell = first; cell.column < after.column; ++cell.column) {
    written += glyphOf(screen, cell).bytes.size();
  }
  return erased < written;
}

void TerminalOutput::forget() {
  lookKnown_ = false;
  cursorKnown_ = false;
}

void TerminalOutput::setTerminalSize(int columns, int rows) {
  cornerScrolls_ =
      controls_.lastCellScrolls && columns == screenColumnCount && rows == screenRowCount;
}

const Glyph& TerminalOutput::glyphOf(const ScreenImage& screen, CellPosition cell) const {
  return glyphs_[screen[static_cast<std::size_t>(offsetOf(cell))]];
}

TerminalOutput::Look TerminalOutput::lookOf(const ScreenImage& screen, CellPosition cell) const {
  return {cellStyle(screen[static_cast<std::size_t>(offsetOf(cell) + 1)], depth_),
          glyphOf(screen, cell).alternate};
}

void TerminalOutput::moveTo(const ScreenImage& screen, CellPosition cell, std::string& out) {
  if (cursorKnown_ && cursor_ == cell) return;
  std::string best = controls_.moveTo(cell.row, cell.column);
  if (cursorKnown_ && cursor_.row == cell.row) {
    if (controls_.moveToColumn) keepShorter(best, controls_.moveToColumn(cell.column));
    if (cell.column == cursor_.column - 1) keepShorter(best, controls_.left);
    if (cell.column > cursor_.column) keepShorter(best, rewriteUpTo(screen, cell));
  }
  out += best;
  cursor_ = cell;
  cursorKnown_ = true;
}

// The cells from the cursor up to the one before `cell`, written again as they stand: empty when
// they are too many or need other attributes than those on.
std::string TerminalOutput::rewriteUpTo(const ScreenImage& screen, CellPosition cell) const {
  if (!lookKnown_ || cell.column - cursor_.column > longestRewrite) return {};
  std::string bytes;
  for (CellPosition between = cursor_; between.column < cell.column; ++between.column) {
    const Glyph& glyph = glyphOf(screen, between);
    if (glyph.width != 1 || !(lookOf(screen, between) == look_)) return {};
    bytes += glyph.bytes;
  }
  return bytes;
}

// Attributes can only be switched off all together: then the wanted ones go on again.
void TerminalOutput::changeLook(const Look& wanted, std::string& out) {
  if (lookKnown_ && look_ == wanted) return;
  const CellStyle& want = wanted.style;
  const CellStyle& have = look_.style;
  const auto dropped = [](bool had, bool wants) { return had && !wants; };
  const bool allOff =
      !lookKnown_ || dropped(have.bold, want.bold) || dropped(have.blink, want.blink) ||
      dropped(have.reverse, want.reverse) ||
      dropped(have.foreground != CellStyle::noColour, want.foreground != CellStyle::noColour) ||
      dropped(have.background != CellStyle::noColour, want.background != CellStyle::noColour);
  if (allOff) {
    if (lookKnown_ && look_.alternate) appendControl(out, controls_.alternateOff);
    appendControl(out, controls_.normal);
    look_ = Look{};
  }
  if (want.bold && !look_.style.bold) appendControl(out, controls_.bold);
  if (want.blink && !look_.style.blink) appendControl(out, controls_.blink);
  if (want.reverse && !look_.style.reverse) appendControl(out, controls_.reverse);
  if (want.foreground != look_.style.foreground)
    appendControl(out, controls_.foreground[static_cast<std::size_t>(want.foreground)]);
  if (want.background != look_.style.background)
    appendControl(out, controls_.background[static_cast<std::size_t>(want.background)]);
  if (wanted.alternate != look_.alternate)
    appendControl(out, wanted.alternate ? controls_.alternateOn : controls_.alternateOff);
  look_ = wanted;
  lookKnown_ = true;
}

// After the last column a terminal of just that width holds the cursor at its edge, and a glyph
// of another width leaves it where the terminal's own rules put it: a move must follow.
void TerminalOutput::write(const ScreenImage& screen, CellPosition cell, std::string& out) {
  const Glyph& glyph = glyphOf(screen, cell);
  out += glyph.bytes;
  cursor_ = {cell.column + 1, cell.row};
  cursorKnown_ = glyph.width == 1 && cursor_.column < screenColumnCount;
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
  cursor_ = corner;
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
    for (std::size_t i = 0; i < blanks.size(); i += 2) {
      blanks[i] = ' ';
      blanks[i + 1] = blankAttribute;
    }
    shown.assumeShown(blanks);
  }
  bytes += output.draw(wanted, shown.changedCells(wanted));
  bytes += output.park(wanted, inputCursor);
  return bytes;
}

}  // namespace platform
