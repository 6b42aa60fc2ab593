#include "support/terminal_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr char escapeByte = '\x1b';

// Continuation bytes of UTF-8 have the form 10xxxxxx, 0x80 to 0xBF.
bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes of one character from `at` on: one byte, or a UTF-8 sequence whole.
std::size_t glyphLength(std::string_view bytes, std::size_t at) {
  std::size_t end = at + 1;
  // Only a lead byte gathers followers: C3 A9 gives 2, while a continuation byte standing alone
  // counts as one character.
  if (static_cast<unsigned char>(bytes[at]) >= 0xC0) {
    while (end < bytes.size() && isContinuationByte(static_cast<unsigned char>(bytes[end]))) ++end;
  }
  return end - at;
}

// "12;5" gives 12 and 5; an empty parameter counts as 0.
std::vector<int> numbersOf(std::string_view text) {
  // Starting with one 0 keeps the list from ever being empty, so control may read parameters[0]
  // unchecked, and ESC [ m means 0.
  std::vector<int> numbers{0};
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

// A count or a position from 1, where 0 or nothing means 1.
int atLeastOne(const std::vector<int>& parameters, std::size_t index) {
  return index < parameters.size() && parameters[index] > 0 ? parameters[index] : 1;
}

}  // namespace

TerminalModel::TerminalModel(bool automaticMargins, bool wrapsLate, int columns, int rows)
    : automaticMargins_(automaticMargins),
      wrapsLate_(wrapsLate),
      columns_(columns),
      rows_(rows),
      cells_(static_cast<std::size_t>(columns * rows)) {}

// Column and row count from 0 and must lie within the grid, as the index is not checked. With 80
// columns, column 5 of row 2 is cell 165.
const std::string& TerminalModel::cellAt(int column, int row) const {
  return cells_[static_cast<std::size_t>(row * columns_ + column)].bytes;
}

const std::set<int>& TerminalModel::attributesAt(int column, int row) const {
  return cells_[static_cast<std::size_t>(row * columns_ + column)].attributes;
}

bool TerminalModel::lineDrawingAt(int column, int row) const {
  return cells_[static_cast<std::size_t>(row * columns_ + column)].lineDrawing;
}

TerminalModel::Cell& TerminalModel::at(int column, int row) {
  return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

void TerminalModel::feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const char byte = bytes[i];
    if (byte == escapeByte) {
      i = escape(bytes, i);
      continue;
    }
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && code != 0x7F) {
      const std::size_t length = glyphLength(bytes, i);
      print(bytes.substr(i, length));
      i += length;
      continue;
    }
    wrapPending_ = false;
    if (byte == '\r') {
      cursor_.column = 0;
    } else if (byte == '\n') {
      lineFeed();
    } else if (byte == '\f') {  // clears, as a console does
      erase(0, columns_ * rows_);
      cursor_ = {};
    } else if (byte == '\b') {
      cursor_.column = std::max(0, cursor_.column - 1);
    } else if (byte == '\x0e' || byte == '\x0f') {
      shifted_ = byte == '\x0e';
    } else if (byte != '\a') {
      ADD_FAILURE() << "the terminal model does not know the control byte " << int{code};
    }
    ++i;
  }
}

// An escape sequence from `at` on; returns where the next byte is.
std::size_t TerminalModel::escape(std::string_view bytes, std::size_t at) {
  if (at + 1 >= bytes.size()) {
    ADD_FAILURE() << "an escape sequence is cut off";
    return bytes.size();
  }
  const char kind = bytes[at + 1];
  if (kind == '(' && at + 2 < bytes.size()) firstSetDraws_ = bytes[at + 2] == '0';
  if (kind == '(' || kind == ')') return std::min(bytes.size(), at + 3);
  if (kind == 'M') {
    wrapPending_ = false;
    reverseLineFeed();
    return at + 2;
  }
  if (kind == 'c') {  // the reset, which clears
    attributes_.clear();
    firstSetDraws_ = shifted_ = false;
    insertMode_ = false;
    wrapPending_ = false;
    erase(0, columns_ * rows_);
    cursor_ = {};
    return at + 2;
  }
  if (kind != '[') {
    ADD_FAILURE() << "the terminal model does not know ESC " << kind;
    return at + 2;
  }
  std::size_t end = at + 2;
  while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
  if (end == bytes.size()) {
    ADD_FAILURE() << "a control sequence is cut off";
    return end;
  }
  const std::string_view parameters = bytes.substr(at + 2, end - at - 2);
  if (parameters.empty() || parameters[0] != '?') control(bytes[end], numbersOf(parameters));
  return end + 1;
}

void TerminalModel::control(char final, const std::vector<int>& parameters) {
  if (final != 'm') wrapPending_ = false;  // a change of attributes keeps a wrap due
  const int count = atLeastOne(parameters, 0);
  switch (final) {
    case 'H':
    case 'f':
      // Positions arrive counted from 1 and are clamped to the grid: row 99 of 25 becomes index
      // 24.
      cursor_.row = std::min(rows_, atLeastOne(parameters, 0)) - 1;
      cursor_.column = std::min(columns_, atLeastOne(parameters, 1)) - 1;
      return;
    case 'G':
    case '`':
      cursor_.column = std::min(columns_, count) - 1;
      return;
    case 'd':
      cursor_.row = std::min(rows_, count) - 1;
      return;
    case 'A':
      cursor_.row = std::max(0, cursor_.row - count);
      return;
    case 'B':
      cursor_.row = std::min(rows_ - 1, cursor_.row + count);
      return;
    case 'C':
      cursor_.column = std::min(columns_ - 1, cursor_.column + count);
      return;
    case 'D':
      cursor_.column = std::max(0, cursor_.column - count);
      return;
    case '@':
      insertBlanks(count);
      return;
    case 'X':
      // The cursor stays where it is, and the erasure stops at the end of the row.
      erase(cursor_.row * columns_ + cursor_.column,
            cursor_.row * columns_ + std::min(columns_, cursor_.column + count));
      return;
    case 'K':
      erase(cursor_.row * columns_ + cursor_.column, (cursor_.row + 1) * columns_);
      return;
    case 'J':
      erase(parameters[0] == 2 ? 0 : cursor_.row * columns_ + cursor_.column, columns_ * rows_);
      return;
    case 'h':
    case 'l':
      // Mode 4 is insert mode; other modes are accepted and ignored.
      if (parameters[0] == 4) insertMode_ = final == 'h';
      return;
    case 'm':
      setAttributes(parameters);
      return;
    default:
      ADD_FAILURE() << "the terminal model does not know the control ESC [ ... " << final;
  }
}

namespace {

bool isForeground(int parameter) {
  return (parameter >= 30 && parameter <= 37) || (parameter >= 90 && parameter <= 97);
}
bool isBackground(int parameter) {
  return (parameter >= 40 && parameter <= 47) || (parameter >= 100 && parameter <= 107);
}

}  // namespace

// 0 turns everything off; 10 to 12 choose a character set and are no attribute; 22 to 27 turn one
// off; a colour takes the place of the one before.
void TerminalModel::setAttributes(const std::vector<int>& parameters) {
  for (const int parameter : parameters) {
    if (parameter == 38 || parameter == 48) {
      ADD_FAILURE() << "the terminal model does not know the colours of SGR " << parameter;
      return;
    }
    if (parameter == 0) {
      attributes_.clear();
    } else if (parameter >= 10 && parameter <= 12) {
      continue;
    } else if (parameter >= 22 && parameter <= 27) {
      attributes_.erase(parameter - 20);
      if (parameter == 22) attributes_.erase(2);
    } else if (isForeground(parameter) || parameter == 39) {
      std::erase_if(attributes_, isForeground);
      if (parameter != 39) attributes_.insert(parameter);
    } else if (isBackground(parameter) || parameter == 49) {
      std::erase_if(attributes_, isBackground);
      if (parameter != 49) attributes_.insert(parameter);
    } else {
      attributes_.insert(parameter);
    }
  }
}

void TerminalModel::print(std::string_view glyph) {
  if (wrapPending_) {
    wrapPending_ = false;
    cursor_.column = 0;
    lineFeed();
  }
  if (insertMode_) insertBlanks(1);
  Cell& cell = at(cursor_.column, cursor_.row);
  cell.bytes = glyph;
  cell.attributes = attributes_;
  cell.lineDrawing = shifted_ || firstSetDraws_;
  if (cursor_.column < columns_ - 1) {
    ++cursor_.column;
  } else if (automaticMargins_ && wrapsLate_) {
    wrapPending_ = true;
  } else if (automaticMargins_) {
    cursor_.column = 0;
    lineFeed();
  }
}

void TerminalModel::lineFeed() {
  if (cursor_.row < rows_ - 1) {
    ++cursor_.row;
  } else {
    scroll();
  }
}

// Up a line; on the top line the picture moves down instead.
void TerminalModel::reverseLineFeed() {
  if (cursor_.row > 0) {
    --cursor_.row;
    return;
  }
  std::rotate(cells_.rbegin(), cells_.rbegin() + columns_, cells_.rend());
  std::fill(cells_.begin(), cells_.begin() + columns_, Cell{});
  ++scrolls_;
}

void TerminalModel::scroll() {
  // The rotation brings the top row to the end, where it is blanked to serve as the new bottom
  // row.
  std::rotate(cells_.begin(), cells_.begin() + columns_, cells_.end());
  std::fill(cells_.end() - columns_, cells_.end(), Cell{});
  ++scrolls_;
}

void TerminalModel::insertBlanks(int count) {
  const auto rowEnd = cells_.begin() + (cursor_.row + 1) * columns_;
  const auto from = cells_.begin() + cursor_.row * columns_ + cursor_.column;
  // Limited to what is left of the row: a count of 5 at column 78 of 80 shifts by 2.
  const auto shift = std::min<long>(count, rowEnd - from);
  // The ranges overlap, so the cells are moved from the right end; from the left, some would be
  // overwritten before they were moved.
  std::move_backward(from, rowEnd - shift, rowEnd);
  std::fill(from, from + shift, Cell{});
}

void TerminalModel::erase(int from, int to) {
  // Erased cells take the current attributes, unlike the blanks that scroll and insertBlanks put
  // in, which have none.
  std::fill(cells_.begin() + from, cells_.begin() + to, Cell{" ", attributes_});
}
