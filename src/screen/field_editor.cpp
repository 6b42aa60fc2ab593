#include "screen/field_editor.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/screen/program_end.h"
#include "platform/screen/text_screen.h"
#include "platform/text/letters.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/screen_state.h"
#include "settings/settings.h"

namespace {

constexpr std::string_view badControlString = "Programmeursfout met controlestring voor invoer";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void stopForBadControlString() {
  beep(settings.beepOn);
  platform::clearRegion();
  platform::writeLine(badControlString);
  platform::endProgram(0, badControlString);
}

// Whether the mask character's class takes the key; a character outside the classes is a fault
// of the program itself, not of the user.
bool maskAccepts(char maskCharacter, char c) {
  const bool letter = isSmallLetter(c) || isCapital(c);
  switch (maskCharacter) {
    case '@':
      return c >= ' ' && c <= 'z';
    case '%':
      return isDigit(c);
    case 'a':
      return c == ' ' || isSmallLetter(c);
    case 'A':
      return c == ' ' || isCapital(c);
    case '$':
      return c == ' ' || letter;
    case '&':
      return c == ' ' || letter || isDigit(c);
    default:
      stopForBadControlString();
  }
}

// The decimal value of the text, leading spaces allowed; 0 when it is not a whole 16-bit number.
std::int16_t numberOf(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == text.size()) return 0;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (!isDigit(text[i])) return 0;
    value = value * 10 + (text[i] - '0');
    if (value > 32768) return 0;
  }
  if (negative) value = -value;
  if (value > 32767) return 0;
  return static_cast<std::int16_t>(value);
}

class FieldEdit {
 public:
  FieldEdit(int column, int row, const ControlString& mask, EditText copy, bool upcase)
      : column_(column),
        row_(row),
        mask_(mask),
        length_(mask.size()),
        blank_(mask.size(), '.'),
        copy_(copy),
        upcase_(upcase) {}

  void drawStart() {
    writeAt(blank_);
    writeAt(copy_);
    if (copy_.size() < length_) platform::writeText("_");
  }

  // Handles keys until ENTER or ESC; true for ENTER.
  bool editUntilDone() {
    for (;;) {
      platform::setInputCursor(inputColumn(), row_);
      key_ = nextKey();
      const unsigned char code = static_cast<unsigned char>(key_);
      if (code >= ' ' && code <= 'z') {
        typeCharacter();
      } else if (key_ == key::backspace || key_ == key::del) {
        deleteLast();
      } else if (key_ == key::enter) {
        return true;
      } else if (key_ == key::ctrlX) {
        writeAt(blank_);
        copy_.clear();
      } else if (key_ == key::escape) {
        return false;
      } else {
        beep(settings.beepOn);
      }
    }
  }

  void drawEnd() {
    writeAt(blank_);
    writeAt(copy_);
  }

  const EditText& copy() const { return copy_; }

 private:
  void writeAt(std::string_view text) {
    platform::gotoXY(column_, row_);
    platform::writeText(text);
  }

  // Where the next character goes; on the last one while the field is full.
  int inputColumn() const {
    const std::size_t last = length_ > 0 ? length_ - 1 : 0;
    return column_ + static_cast<int>(std::min(copy_.size(), last));
  }

  static char nextKey() {
    KeyLog& keyLog = screenState.keyLog;
    char polled = 0;
    while (keyLog.empty()) pollKey(polled);
    const char c = keyLog.front();
    keyLog.erase_front();
    return c;
  }

  void typeCharacter() {
    if (upcase_) key_ = upperCaseOf(key_);
    // Past the field's end the full-field class "&" applies, so a full field never reaches the
    // fault of a bad mask character.
    const char maskCharacter = copy_.size() < length_ ? mask_[copy_.size()] : '&';
    if (!maskAccepts(maskCharacter, key_) || copy_.size() >= length_) {
      beep(settings.beepOn);
      return;
    }
    copy_.push_back(key_);
    writeAt(copy_);
    if (copy_.size() < length_) platform::writeText("_");
  }

  void deleteLast() {
    if (copy_.empty()) {
      beep(settings.beepOn);
      return;
    }
    copy_.pop_back();
    writeAt(copy_);
    platform::writeText("_");
    if (copy_.size() + 1 < length_) platform::writeText(".");
  }

  int column_;
  int row_;
  const ControlString& mask_;
  std::size_t length_;
  std::string blank_;
  EditText copy_;
  bool upcase_;
  char key_ = ' ';
};

}  // namespace

EditResult editField(int column, int row, const ControlString& editMask, EditText editValue,
                     bool editUpcase, std::int16_t editNumber) {
  useColours(settings.headingColours);
  editValue.truncate(editMask.size());
  FieldEdit edit(column, row, editMask, editValue, editUpcase);
  edit.drawStart();
  const bool accepted = edit.editUntilDone();
  platform::clearInputCursor();
  edit.drawEnd();
  EditResult result{editValue, editNumber, !accepted};
  if (accepted) {
    result.editValue = edit.copy();
    result.editNumber = numberOf(result.editValue);
  }
  useColours(settings.textColours);
  return result;
}
