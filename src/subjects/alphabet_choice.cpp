#include "subjects/alphabet_choice.h"

#include <string>

#include "platform/screen/presentation.h"
#include "platform/screen/text_screen.h"
#include "platform/text/letters.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "subjects/subject_screen.h"

namespace {

constexpr int rowsOfNames = 12;
constexpr int columnWidth = 28;

// "A  latin  Latin": the letter that takes it, its code and its name, in code page 437.
std::string lineOf(int index) {
  const platform::Alphabet& alphabet =
      platform::alphabetOf(static_cast<platform::AlphabetId>(index));
  std::string code(alphabet.code);
  code.resize(5, ' ');
  const std::string name =
      platform::utf8ToText(platform::latinAlphabet, alphabet.name).value_or(std::string());
  return std::string(1, static_cast<char>('A' + index)) + "  " + code + "  " + name;
}

void showAlphabets(platform::AlphabetId chosen) {
  for (int index = 0; index < platform::alphabetCount(); ++index) {
    if (index == chosen) useMarkedForeground();
    platform::writeAt(2 + index / rowsOfNames * columnWidth, 2 + index % rowsOfNames,
                      lineOf(index));
    if (index == chosen) useTextForeground();
  }
}

}  // namespace

platform::AlphabetId chooseAlphabet(platform::AlphabetId chosen) {
  // Closing a window gives back the region that the window below had when it opened, its title
  // rows too; the dialog goes on writing in its own.
  const platform::ScreenRegion region = platform::activeRegion();
  openWindow({10, 3, 69, 20, 1, "CHOOSE ALPHABET", " "});
  showAlphabets(chosen);
  for (;;) {
    const char key = upperCaseOf(readKeyDirect());
    if (key == key::enter || key == key::escape) break;
    const int index = key - 'A';
    if (key == 0) {
      readKeyDirect();  // the scan code of a key without a character
    } else if (index >= 0 && index < platform::alphabetCount() &&
               platform::terminalShowsLetters(static_cast<platform::AlphabetId>(index))) {
      chosen = static_cast<platform::AlphabetId>(index);
      break;
    }
    beep(settings.beepOn);
  }
  closeWindow();
  platform::setRegion(region.left, region.top, region.right, region.bottom);
  return chosen;
}

EditText textInAlphabet(const EditText& text, platform::AlphabetId from, platform::AlphabetId to) {
  const std::optional<std::string> converted =
      platform::utf8ToText(to, platform::textToUtf8(from, text.view()));
  return converted ? EditText(*converted) : EditText();
}
