#include "subjects/subject_screen.h"

#include "platform/text_screen.h"
#include "screen/windows.h"
#include "shell/settings.h"

void openSubjectWindow(int left, int top, int right, int bottom, int style, std::string_view title,
                       std::string_view footer) {
  windowLeft = static_cast<std::int16_t>(left);
  windowTop = static_cast<std::int16_t>(top);
  windowRight = static_cast<std::int16_t>(right);
  windowBottom = static_cast<std::int16_t>(bottom);
  windowStyle = static_cast<std::int16_t>(style);
  windowTitle = title;
  windowFooter = footer;
  openRequestedWindow();
}

void writeAtCell(int column, int row, std::string_view text) {
  platform::gotoXY(column, row);
  platform::writeText(text);
}

std::string fittedText(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

void useTextForeground() { platform::setForeground(settings.textColours.foreground); }

void useMarkedForeground() { platform::setForeground(settings.markedColours.foreground); }
