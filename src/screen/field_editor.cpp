#include "screen/field_editor.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen/program_end.h"
#include "platform/screen/text_screen.h"
#include "platform/text/cp437.h"
#include "platform/text/letters.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/screen_state.h"
#include "screen/subject_text.h"
#include "settings/settings.h"

namespace {

constexpr std::string_view badControlString = "Programmeursfout met controlestring voor invoer";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Never returns, which is why maskAccepts needs no value after its default case.
[[noreturn]] void stopForBadControlString() {
  beep(settings.beepOn);
  platform::clearRegion();
  platform::writeLine(badControlString);
  platform::endProgram(0, badControlString);
}

enum class MaskAnswer { takes, refuses, badMask };

// Whether the mask character's class takes the byte typed in a field of the alphabet; a mask
// character outside the classes is a fault of the program itself, not of the user.
MaskAnswer maskAnswer(char maskCharacter, unsigned char byte, platform::AlphabetId alphabet) {
  const char c = static_cast<char>(byte);
  const bool small = platform::isSmallByte(alphabet, byte);
  const bool capital = platform::isCapitalByte(alphabet, byte);
  const bool letter = small || capital;
  const auto takes = [](bool yes) { return yes ? MaskAnswer::takes : MaskAnswer::refuses; };
  switch (maskCharacter) {
    case '@':
      return takes((c >= ' ' && c <= 'z') || letter);
    case '%':
      return takes(isDigit(c));
    case 'a':
      return takes(c == ' ' || small);
    case 'A':
      return takes(c == ' ' || capital);
    case '$':
      return takes(c == ' ' || letter);
    case '&':
      return takes(c == ' ' || letter || isDigit(c));
    default:
      return MaskAnswer::badMask;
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
    // Checking after each digit keeps value from overflowing on long input. 32768 itself must pass
    // here because "-32768" is valid; the check after the sign is applied turns "32768" into 0.
    if (value > 32768) return 0;
  }
  if (negative) value = -value;
  if (value > 32767) return 0;
  return static_cast<std::int16_t>(value);
}

bool isCharacter(KeyCode key, char character) {
  return key == static_cast<unsigned char>(character);
}

// The byte a key types in a field of the alphabet, upcased when asked: characters from space to
// "z" and the alphabet's letters type, and upcased, so do the letters of the language that its
// capitals write as one of them (Greek ς as Σ, ά as Α); none for any other key. A letter a to z
// that the alphabet lacks is upcased all the same, as a latin field upcases it.
std::optional<unsigned char> typedByte(KeyCode key, platform::AlphabetId alphabet, bool upcase) {
  const std::optional<unsigned char> byte = platform::byteOf(alphabet, key);
  const bool letter =
      byte && (platform::isCapitalByte(alphabet, *byte) || platform::isSmallByte(alphabet, *byte));
  if (letter) return upcase ? platform::capitalOf(alphabet, *byte) : *byte;
  if (byte && key >= ' ' && key <= 'z') {
    return upcase ? static_cast<unsigned char>(upperCaseOf(static_cast<char>(*byte))) : *byte;
  }
  if (upcase) return platform::takenOutCapitalByte(alphabet, key);
  return std::nullopt;
}

// Whether a latin field drops the key unheard: a letter that only other alphabets have.
bool latinFieldDrops(KeyCode key, platform::AlphabetId alphabet) {
  return alphabet == platform::latinAlphabet && platform::isLetterOfSomeAlphabet(key) &&
         platform::unicodeToCp437(key) < 0;
}

enum class FieldEnd { entered, escaped, byKey };

// Draws each key's effect on the field and feeds the keys to the step until ENTER or ESC.
class FieldEdit {
 public:
  FieldEdit(int column, int row, const ControlString& mask, EditText copy, bool upcase,
            platform::AlphabetId alphabet, KeyCode endKey)
      : column_(column),
        row_(row),
        mask_(mask),
        length_(mask.size()),
        blank_(mask.size(), '.'),
        copy_(copy),
        upcase_(upcase),
        alphabet_(alphabet),
        endKey_(endKey) {}

  void drawStart() {
    writeAt(blank_);
    drawTextAndCursor();
  }

  // Handles keys until ENTER, ESC or the end key.
  FieldEnd editUntilDone() {
    for (;;) {
      platform::setInputCursor(inputColumn(), row_);
      const KeyCode key = nextKey();
      if (endKey_ != 0 && key == endKey_) return FieldEnd::byKey;
      const FieldStep step = stepField(mask_, upcase_, copy_, key, alphabet_);
      copy_ = step.text;
      switch (step.effect) {
        case KeyEffect::typed:
          drawTextAndCursor();
          break;
        case KeyEffect::deleted:
          writeAt(copy_);
          platform::writeText("_");
          if (copy_.size() + 1 < length_) platform::writeText(".");
          break;
        case KeyEffect::cleared:
          writeAt(blank_);
          break;
        case KeyEffect::entered:
          return FieldEnd::entered;
        case KeyEffect::escaped:
          return FieldEnd::escaped;
        case KeyEffect::beeped:
          beep(settings.beepOn);
          break;
        case KeyEffect::dropped:
          break;
        case KeyEffect::badMask:
          stopForBadControlString();
      }
    }
  }

  void drawEnd() {
    // Writing the dots first wipes the underscore that marked the next position.
    writeAt(blank_);
    writeAt(copy_);
  }

  const EditText& copy() const { return copy_; }

 private:
  // The text (or the dots, the same in every alphabet) in the field's letters.
  void writeAt(std::string_view text) { writeSubjectTextAt(column_, row_, text, alphabet_); }

  // The text, and the "_" where the next character goes while there is room.
  void drawTextAndCursor() {
    writeAt(copy_);
    if (copy_.size() < length_) platform::writeText("_");
  }

  // Where the next character goes; on the last one while the field is full.
  int inputColumn() const {
    const std::size_t last = length_ > 0 ? length_ - 1 : 0;
    return column_ + static_cast<int>(std::min(copy_.size(), last));
  }

  static KeyCode nextKey() {
    KeyLog& keyLog = screenState.keyLog;
    char polled = 0;
    while (keyLog.empty()) pollKey(polled);
    const KeyCode key = keyLog.front();
    keyLog.erase_front();
    return key;
  }

  int column_;
  int row_;
  const ControlString& mask_;
  std::size_t length_;
  std::string blank_;
  EditText copy_;
  bool upcase_;
  platform::AlphabetId alphabet_;
  KeyCode endKey_;
};

EditResult editFieldKeepingTheLog(int column, int row, const ControlString& editMask,
                                  EditText editValue, bool editUpcase, std::int16_t editNumber,
                                  platform::AlphabetId alphabet, KeyCode endKey) {
  useColours(settings.headingColours);
  editValue.truncate(editMask.size());
  FieldEdit edit(column, row, editMask, editValue, editUpcase, alphabet, endKey);
  edit.drawStart();
  const FieldEnd end = edit.editUntilDone();
  platform::clearInputCursor();
  edit.drawEnd();
  const bool accepted = end != FieldEnd::escaped;
  EditResult result{editValue, editNumber, !accepted, end == FieldEnd::byKey};
  if (accepted) {
    result.editValue = edit.copy();
    result.editNumber = numberOf(result.editValue);
  }
  useColours(settings.textColours);
  return result;
}

}  // namespace

FieldStep stepField(const ControlString& mask, bool upcase, const EditText& text, KeyCode key,
                    platform::AlphabetId alphabet) {
  FieldStep step{text, KeyEffect::beeped};
  if (latinFieldDrops(key, alphabet)) {
    step.effect = KeyEffect::dropped;
  } else if (const std::optional<unsigned char> typed = typedByte(key, alphabet, upcase)) {
    // Past the field's end the full-field class "&" applies, so a full field never reaches the
    // fault of a bad mask character.
    const char maskCharacter = text.size() < mask.size() ? mask[text.size()] : '&';
    const MaskAnswer answer = maskAnswer(maskCharacter, *typed, alphabet);
    if (answer == MaskAnswer::badMask) {
      step.effect = KeyEffect::badMask;
    } else if (answer == MaskAnswer::takes && text.size() < mask.size()) {
      step.text.push_back(static_cast<char>(*typed));
      step.effect = KeyEffect::typed;
    }
  } else if (isCharacter(key, key::backspace) || isCharacter(key, key::del)) {
    if (!text.empty()) {
      step.text.pop_back();
      step.effect = KeyEffect::deleted;
    }
  } else if (isCharacter(key, key::enter)) {
    step.effect = KeyEffect::entered;
  } else if (isCharacter(key, key::ctrlX)) {
    step.text.clear();
    step.effect = KeyEffect::cleared;
  } else if (isCharacter(key, key::escape)) {
    step.effect = KeyEffect::escaped;
  }
  return step;
}

DialogFields::DialogFields(KeyLogEmptying emptying) : emptying_(emptying) {
  screenState.keyLog.clear();
}

EditResult DialogFields::edit(int column, int row, const ControlString& editMask,
                              EditText editValue, bool editUpcase, std::int16_t editNumber,
                              platform::AlphabetId alphabet, KeyCode endKey) {
  const bool startsAfresh =
      emptying_ == KeyLogEmptying::beforeEachField ||
      (emptying_ == KeyLogEmptying::beforeEachPair && fieldsEdited_ > 0 && fieldsEdited_ % 2 == 0);
  if (startsAfresh) screenState.keyLog.clear();
  ++fieldsEdited_;
  return editFieldKeepingTheLog(column, row, editMask, editValue, editUpcase, editNumber, alphabet,
                                endKey);
}
