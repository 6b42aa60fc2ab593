/*
 * Runs the printer menu and its dialogs, which store their results in the shared settings. Three
 * of the dialogs ask for a number and differ only in the data they pass to one common routine,
 * which checks the range before it stores anything. The frame style dialog instead takes a single
 * key and also selects the matching frame pieces.
 */
#include "config/printer_settings.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "config/dialog_support.h"
#include "platform/screen/text_screen.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/menu.h"
#include "screen/windows.h"
#include "settings/settings.h"

void runPrinterMenu() {
  static constexpr std::array<MenuAction, 4> choices = {editFormFeed, chooseFrameStyle,
                                                        editPaperLength, editPaperWidth};
  openWindow({25, 5, 75, 16, 1, " CHANGE PRINTER CONFIGURATION ", " Enter a number (1-4) "});
  writeMenuLines(5, {"1. ASCII-value formfeed.", "2. Set framework style.", "3. Set paper-length.",
                     "4. Set paper-width."});
  runNumberedChoices(choices);
  closeWindow();
}

namespace {

// Describes one number dialog. It is filled by position, so the order of the members must match
// the calls below.
struct NumberDialog {
  int left, top, right, bottom;
  std::string_view title, footer;
  int promptColumn;
  std::string_view prompt;
  int fieldColumn;
  // A pointer to a member names the setting to change, so one routine can serve all three.
  std::int16_t Settings::*setting;
  // The values the setting may take; 0 is never taken.
  int lowest, highest;
};

// The widths for which the printout's centring, margins and word-list columns are defined.
constexpr int narrowestPaper = 21, widestPaper = 80;

// Asks for a three-digit number in the dialog's window; Esc, an empty field or 0 keep the
// setting, a value outside the dialog's range beeps and keeps it too.
void editPrinterNumber(const NumberDialog& dialog) {
  openWindow(
      {dialog.left, dialog.top, dialog.right, dialog.bottom, 1, dialog.title, dialog.footer});
  DialogFields fields;
  platform::writeAt(dialog.promptColumn, 2, dialog.prompt);
  std::int16_t& setting = settings.*dialog.setting;
  char shown[8];
  // Right-aligns the present value in three places, so 66 becomes a blank and "66", matching the
  // three-character mask.
  std::snprintf(shown, sizeof shown, "%3d", setting);
  const EditResult typed = fields.edit(dialog.fieldColumn, 2, "%%%", shown, false, setting);
  if (!typed.editEscaped && typed.editNumber != 0) {
    // Both ends of the range are allowed: a paper width of 80 is stored, while 81 beeps. The
    // window closes in either case, without a second try.
    if (typed.editNumber >= dialog.lowest && typed.editNumber <= dialog.highest) {
      setting = typed.editNumber;
    } else {
      beep(settings.beepOn);
    }
  }
  closeWindow();
}

}  // namespace

void editFormFeed() {
  editPrinterNumber({6, 5, settings.screenWidth - 6, 13, " SET ASCII FORMFEED VALUE ",
                     " Enter the right value. ", 3, "Enter Ascii-value for FORMFEED : ", 42,
                     &Settings::formFeedCode, 1, 999});
}

void editPaperLength() {
  editPrinterNumber({15, 5, 70, 13, " CHANGE PAPER-LENGTH  ", " Enter the right length. ", 6,
                     "Enter the number of line per sheet : ", 41, &Settings::paperLength, 1, 999});
}

void editPaperWidth() {
  editPrinterNumber({5, 10, 60, 18, " CHANGE PAPER-WIDTH ", " Enter the right value. ", 6,
                     "Enter the number of columns : ", 39, &Settings::paperWidth, narrowestPaper,
                     widestPaper});
}

// The printed frame always uses the pieces of the current style.
static void useFrameStyle(int style) {
  // The style is stored first because selectFramePieces is given no argument.
  settings.frameStyle = static_cast<std::int16_t>(style);
  selectFramePieces();
}

void chooseFrameStyle() {
  openWindow({6, 8, 74, 19, 1, " SET FRAMEWORK STYLE ", " Enter a number (1-4). "});
  platform::gotoXY(1, 2);
  platform::writeLine("      1.  IBM-character set (single lines).");
  platform::writeLine("      2.  IBM-character set (double lines).");
  platform::writeLine("      3.  Standard ASCII-characters (+,- en |)");
  platform::writeLine("      4.  NO frame.");
  // The list starts on row 2, so style n stands on row n + 1: the star for style 3 goes on row 4.
  platform::writeAt(3, settings.frameStyle + 1, "*");
  for (;;) {
    const char pressed = waitKey();
    // A valid digit takes effect at once, without Enter. The character "3" minus "0" gives style
    // 3.
    if (pressed >= '1' && pressed <= '4') {
      useFrameStyle(pressed - '0');
      break;
    }
    if (pressed == key::f1) {
      useFrameStyle(standardSettings.frameStyle);
      break;
    }
    // These keys leave the style and its pieces as they were; any other key beeps and the loop
    // waits again.
    if (pressed == '0' || pressed == key::enter || pressed == key::escape) break;
    beep(settings.beepOn);
  }
  closeWindow();
}
