/*
 * Edits the subject drive and then the path in one window, writing each answer straight into the
 * global settings. Each field starts from the current value, and ESC in one resets only that
 * setting before the dialog goes on.
 */
#include "storage/drive_path.h"

#include <string>

#include "platform/screen/text_screen.h"
#include "screen/field_editor.h"
#include "screen/windows.h"
#include "settings/settings.h"

namespace {

constexpr int fieldColumn = 32;

void askDrive(DialogFields& fields) {
  platform::gotoXY(2, 2);
  platform::writeText("Enter drive LETTER (A-E) :");
  const EditResult drive = fields.edit(fieldColumn, 2, "$", settings.subjectDrive, true, 0);
  if (drive.editEscaped) {
    settings.subjectDrive = standardSettings.subjectDrive;
  } else {
    // The colon is put on here, so an answer of "C" is stored as "C:".
    settings.subjectDrive = drive.editValue + ":";
  }
}

void askPath(DialogFields& fields) {
  platform::gotoXY(2, 4);
  platform::writeText("Enter directory-path     :");
  const EditResult path =
      fields.edit(fieldColumn, 4, std::string(32, '@'), settings.subjectPath, true, 0);
  if (path.editEscaped) {
    settings.subjectPath = standardSettings.subjectPath;
  } else {
    settings.subjectPath = path.editValue;
  }
  // Needed after either branch: dataFileName joins path and file name directly, so "\QZ" and
  // "A.QZ" would give "\QZA.QZ".
  endPathWithBackslash();
}

}  // namespace

void endPathWithBackslash() {
  // The empty test comes first because back() on an empty string is undefined.
  if (settings.subjectPath.empty() || settings.subjectPath.back() != '\\') {
    settings.subjectPath += '\\';
  }
}

void askDriveAndPath() {
  platform::setRegion(1, 1, settings.screenWidth, platform::screenRowCount);
  openWindow({4, 8, settings.screenWidth - 3, 18, 2, " SET DRIVE AND PATH FOR SUBJECTS. ",
              " (Just ENTER for standard Drive + Path)"});
  DialogFields fields;
  askDrive(fields);
  askPath(fields);
  closeWindow();
}
