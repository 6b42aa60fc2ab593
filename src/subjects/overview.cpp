/*
 * Shows the catalogue's subjects in one window, a page of three columns at a time, until Enter,
 * Esc or 0 closes it. A page is drawn over the previous one without clearing, so every place on it
 * is written, those past the last subject with the placeholder.
 */
#include "subjects/overview.h"

#include <string>

#include "platform/screen/text_screen.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "subjects/subject_screen.h"

namespace {

constexpr int subjectsPerPage = 39;
constexpr int rowsPerColumn = 13;
constexpr int columnWidth = 25;
// As wide as an entry: 3 for the count, 1 for the mark and 20 for the description, which leaves
// one blank column before the next.
constexpr std::string_view placeholder = "--- --------------------";

std::string rightAligned(int number, std::size_t width) {
  std::string text = std::to_string(number);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

void drawOverviewEntry(int place, int subject) {
  // Places run down a column first: place 14 lands at column 26, row 2.
  platform::gotoXY(columnWidth * (place / rowsPerColumn) + 1, place % rowsPerColumn + 1);
  if (subject > storageState.subjectCount) {
    platform::writeText(placeholder);
    return;
  }
  const Subject& shown = storageState.SubjectCatalogue[subject];
  platform::writeText(rightAligned(shown.wordCount, 3));
  if (subject == storageState.loadedSubject) {
    useMarkedForeground();
    platform::writeText("*");
    useTextForeground();
  } else {
    platform::writeText(" ");
  }
  writeFittedText(shown.description, 20, shown.alphabet);
}

void drawOverviewPage(int page) {
  useTextForeground();
  for (int place = 0; place < subjectsPerPage; ++place) {
    drawOverviewEntry(place, subjectsPerPage * (page - 1) + place + 1);
  }
  platform::writeAt(35, 14, "Page : " + std::to_string(page));
}

}  // namespace

void showSubjectOverview() {
  if (storageState.subjectCount <= 0) return;
  openWindow({1, 5, 80, 20, 1, " ", " "});
  // Opens on the page that holds the loaded subject, rounding up: subject 39 gives page 1, subject
  // 40 page 2.
  int page = storageState.loadedSubject == 0
                 ? 1
                 : (storageState.loadedSubject + subjectsPerPage - 1) / subjectsPerPage;
  drawOverviewPage(page);
  for (;;) {
    const char key = readKeyDirect();
    if (key == key::enter || key == key::escape || key == '0') break;
    // With exactly 39 subjects there is no second page, so + beeps.
    if (key == '+' && subjectsPerPage * page < storageState.subjectCount) {
      drawOverviewPage(++page);
    } else if (key == '-' && page > 1) {
      drawOverviewPage(--page);
    } else {
      beep(settings.beepOn);
    }
  }
  closeWindow();
}
