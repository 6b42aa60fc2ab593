#include <string>

#include "config/layout_settings.h"
#include "platform/screen/text_screen.h"
#include "settings/settings.h"

// The value right-aligned in two characters: a blank before values below 10.
static std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 1, ' ');
  return text;
}

void drawColumnScale(int current, int max, int min) {
  // Centres a full-width scale of the largest size allowed.
  const int x0 = (settings.screenWidth - 2 - max) / 2 + 4;
  for (int value = min; value <= max; ++value) {
    const int column = x0 + value - min + 1;
    const std::string digits = twoDigits(value);
    platform::writeAt(column, 2, digits.substr(0, 1));
    platform::writeAt(column, 3, digits.substr(1, 1));
    platform::writeAt(column, 4, value == current ? "*" : ".");
  }
}

struct ScalePlace {
  int column;
  int row;
};

// Columns of fifteen entries, each further column one row lower than the one before.
static ScalePlace rowScalePlace(int n) {
  if (n <= 15) return {3, n + 1};
  if (n <= 30) return {11, n - 13};
  if (n <= 45) return {19, n - 27};
  return {27, n - 41};
}

void drawRowScale(int current, int max, int min) {
  for (int value = min; value <= max; ++value) {
    const ScalePlace place = rowScalePlace(value - min + 1);
    // ". " also wipes out a star left from before.
    platform::writeAt(place.column, place.row,
                      twoDigits(value) + "-" + (value == current ? "*" : ". "));
  }
}
