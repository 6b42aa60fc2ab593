/*
 * Writes the label once and each later count at a fixed place.
 */
#include "screen/progress.h"

#include <charconv>
#include <string_view>

#include "platform/screen/text_screen.h"

void showPlacedWords(int count) {
  if (count == 0) {
    platform::gotoXY(5, 2);
    platform::writeText("Number of words in MAZELOGRAF = ");
    return;
  }
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
  // The label fills columns 5 to 36, so one column stays blank.
  platform::gotoXY(38, 2);
  platform::writeText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}
