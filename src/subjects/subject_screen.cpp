/*
 * Fits subject text to a width and switches between the two text colours, read from the settings
 * at each call. A marked colour stays until useTextForeground ends it.
 */
#include "subjects/subject_screen.h"

#include "platform/screen/text_screen.h"
#include "screen/subject_text.h"
#include "screen/windows.h"
#include "settings/settings.h"

std::string fittedText(std::string_view text, std::size_t width) {
  // substr cuts a longer text, resize fills a shorter one.
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

void writeFittedText(std::string_view text, std::size_t width, platform::AlphabetId alphabet) {
  writeSubjectText(fittedText(text, width), alphabet);
}

void useTextForeground() { platform::setForeground(settings.textColours.foreground); }

void useMarkedForeground() { platform::setForeground(settings.markedColours.foreground); }
