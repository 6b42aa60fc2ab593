#include "screen/field_editor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The first byte gives the field length, the second whether letters are upcased, the next ones
// the mask, one class each; the rest are the keys, each one byte, where 0 and the three bytes
// after it make a code past one byte, up to the last Unicode code point. The keys go to the pure
// step one at a time until ENTER or ESC.

namespace {

constexpr std::string_view maskClasses = "@%aA$&";

bool isSmallLetter(char c) { return c >= 'a' && c <= 'z'; }
bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool fitsClass(char maskCharacter, char c) {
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
      return c == ' ' || isSmallLetter(c) || isCapital(c);
    default:
      return c == ' ' || isSmallLetter(c) || isCapital(c) || isDigit(c);
  }
}

void checkText(const ControlString& mask, const EditText& text, bool upcase) {
  if (text.size() > mask.size()) __builtin_trap();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!fitsClass(mask[i], text[i])) __builtin_trap();
    if (upcase && isSmallLetter(text[i])) __builtin_trap();
  }
}

// The text after the step against the text before, by the effect the step named.
void checkStep(const EditText& before, const FieldStep& step, KeyCode key) {
  const EditText& after = step.text;
  switch (step.effect) {
    case KeyEffect::typed:
      if (key > 'z' || after.size() != before.size() + 1) __builtin_trap();
      if (std::string_view(after.view()).substr(0, before.size()) != before.view())
        __builtin_trap();
      break;
    case KeyEffect::deleted:
      if (before.empty() || after.size() + 1 != before.size()) __builtin_trap();
      break;
    case KeyEffect::cleared:
      if (!after.empty()) __builtin_trap();
      break;
    case KeyEffect::entered:
    case KeyEffect::escaped:
    case KeyEffect::beeped:
      if (after != before) __builtin_trap();
      break;
    case KeyEffect::badMask:
      __builtin_trap();  // every mask here is made of the classes
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t length = std::min<std::size_t>(data[0] % 80, size - 2);
  const bool upcase = data[1] & 1;
  ControlString mask;
  for (std::size_t i = 0; i < length; ++i) {
    mask.push_back(maskClasses[data[2 + i] % maskClasses.size()]);
  }
  EditText text;
  for (std::size_t i = 2 + length; i < size; ++i) {
    KeyCode key = data[i];
    if (key == 0 && i + 3 < size) {
      key = ((KeyCode{data[i + 1]} << 16) | (KeyCode{data[i + 2]} << 8) | data[i + 3]) % 0x110000;
      i += 3;
    }
    const FieldStep step = stepField(mask, upcase, text, key);
    checkStep(text, step, key);
    text = step.text;
    checkText(mask, text, upcase);
    if (step.effect == KeyEffect::entered || step.effect == KeyEffect::escaped) break;
  }
  return 0;
}
