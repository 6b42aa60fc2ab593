#include "screen/field_editor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fakes/fake_backend.h"
#include "platform/startup/reset.h"
#include "screen/reset.h"
#include "settings/settings.h"

// The first byte gives the field length, the second whether letters are upcased, the next ones
// the mask, one class each; the rest are the keys, where 0 and the byte after it make a key
// without a character.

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

platform::FakeBackend& freshBackend() {
  static platform::FakeBackend fake;
  fake = platform::FakeBackend{};
  fake.emptyPollLimit = 0;  // the first wait for a key the script does not hold ends the run
  platform::installBackend(fake);
  platform::resetPlatformState();
  resetScreenState();
  return fake;
}

void checkAccepted(const ControlString& mask, const EditText& text, bool upcase) {
  if (text.size() > mask.size()) __builtin_trap();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!fitsClass(mask[i], text[i])) __builtin_trap();
    if (upcase && isSmallLetter(text[i])) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = [] {
    resetSettingsState();
    return true;
  }();
  (void)prepared;
  if (size < 2) return 0;
  const std::size_t length = std::min<std::size_t>(data[0] % 80, size - 2);
  const bool upcase = data[1] & 1;
  ControlString mask;
  for (std::size_t i = 0; i < length; ++i) {
    mask.push_back(maskClasses[data[2 + i] % maskClasses.size()]);
  }
  platform::FakeBackend& fake = freshBackend();
  for (std::size_t i = 2 + length; i < size; ++i) {
    if (data[i] == 0 && i + 1 < size) {
      fake.pushExtended(data[++i]);
    } else {
      fake.pushKey(data[i]);
    }
  }
  EditResult result;
  try {
    result = editField(1, 1, mask, "", upcase, 0);
  } catch (const platform::RunEnded& end) {
    if (!end.scriptExhausted) __builtin_trap();  // the editor stopped the program
    return 0;
  }
  if (result.editEscaped) {
    // ESC keeps text and number
    if (!result.editValue.empty() || result.editNumber != 0) __builtin_trap();
  } else {
    checkAccepted(mask, result.editValue, upcase);
  }
  return 0;
}
