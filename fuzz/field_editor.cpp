#include "screen/field_editor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text/cp437.h"

// The first byte gives the field length, the second whether letters are upcased (its lowest bit)
// and the field's alphabet (the rest), the next ones the mask, one class each; the rest are the
// keys, each one byte, where 0 and the three bytes after it make a code past one byte, up to the
// last Unicode code point. The keys go to the pure step one at a time until ENTER or ESC.

namespace {

constexpr std::string_view maskClasses = "@%aA$&";

using platform::AlphabetId;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool fitsClass(char maskCharacter, char c, AlphabetId alphabet) {
  const auto byte = static_cast<unsigned char>(c);
  const bool small = platform::isSmallByte(alphabet, byte);
  const bool capital = platform::isCapitalByte(alphabet, byte);
  switch (maskCharacter) {
    case '@':
      return (c >= ' ' && c <= 'z') || small || capital;
    case '%':
      return isDigit(c);
    case 'a':
      return c == ' ' || small;
    case 'A':
      return c == ' ' || capital;
    case '$':
      return c == ' ' || small || capital;
    default:
      return c == ' ' || small || capital || isDigit(c);
  }
}

// Every character of the text stands for one of the alphabet's text code, in its position's class.
void checkText(const ControlString& mask, const EditText& text, bool upcase, AlphabetId alphabet) {
  if (text.size() > mask.size()) __builtin_trap();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!fitsClass(mask[i], text[i], alphabet)) __builtin_trap();
    if (upcase && platform::isSmallByte(alphabet, byte)) __builtin_trap();
    if (platform::characterOf(alphabet, byte) == U'\uFFFD') __builtin_trap();
  }
}

// Past "z" only letters of the alphabet's language type, small or capital (U+FFFD stands for a
// taken-out letter's missing capital).
bool mayType(KeyCode key, AlphabetId alphabet) {
  const platform::Alphabet& letters = platform::alphabetOf(alphabet);
  return key <= 'z' || letters.capitals.find(key) != std::u32string_view::npos ||
         letters.smalls.find(key) != std::u32string_view::npos ||
         letters.takenOut.find(key) != std::u32string_view::npos ||
         (key != U'\uFFFD' && letters.takenOutUppers.find(key) != std::u32string_view::npos);
}

// The text after the step against the text before, by the effect the step named.
void checkStep(const EditText& before, const FieldStep& step, KeyCode key, AlphabetId alphabet) {
  const EditText& after = step.text;
  switch (step.effect) {
    case KeyEffect::typed:
      if (!mayType(key, alphabet) || after.size() != before.size() + 1) __builtin_trap();
      if (std::string_view(after.view()).substr(0, before.size()) != before.view())
        __builtin_trap();
      break;
    case KeyEffect::deleted:
      if (before.empty() || after.size() + 1 != before.size()) __builtin_trap();
      break;
    case KeyEffect::cleared:
      if (!after.empty()) __builtin_trap();
      break;
    case KeyEffect::dropped:  // only a latin field drops, and only a key code page 437 lacks
      if (alphabet != platform::latinAlphabet || platform::unicodeToCp437(key) >= 0)
        __builtin_trap();
      [[fallthrough]];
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
  const auto alphabet = static_cast<AlphabetId>((data[1] >> 1) % platform::alphabetCount());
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
    const FieldStep step = stepField(mask, upcase, text, key, alphabet);
    checkStep(text, step, key, alphabet);
    text = step.text;
    checkText(mask, text, upcase, alphabet);
    if (step.effect == KeyEffect::entered || step.effect == KeyEffect::escaped) break;
  }
  return 0;
}
