/*
 * Flattens the composed sheets into one string, adding line ends and form feeds.
 */
#include "print/printout_sheets.h"

std::string textStream(const PrintoutSheets& printout) {
  std::string text;
  for (const PrintedSheet& sheet : printout.sheets) {
    for (const std::string& line : sheet) text += line + "\r\n";
    text += printout.formFeed;
    text += "\r\n";
  }
  return text;
}
