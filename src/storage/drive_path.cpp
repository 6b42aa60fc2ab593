#include "storage/drive_path.h"

#include <string>

#include "platform/screen/text_screen.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"

namespace {

constexpr int fieldColumn = 32;

void askDrive() {
  platform::gotoXY(2, 2);
  platform::writeText("Enter drive LETTER (A-E) :");
  keyLog.clear();
  editUpcase = true;
  editValue = settings.subjectDrive;
  editMask = "$";
  editField(fieldColumn, 2, editMask, editValue, editUpcase, editNumber);
  if (editEscaped) {
    settings.subjectDrive = standardSettings.subjectDrive;
  } else {
    settings.subjectDrive = editValue + ":";
  }
}

void askPath() {
  keyLog.clear();
  platform::gotoXY(2, 4);
  platform::writeText("Enter directory-path     :");
  editUpcase = true;
  editValue = settings.subjectPath;
  editMask = std::string(32, '@');
  editField(fieldColumn, 4, editMask, editValue, editUpcase, editNumber);
  if (editEscaped) {
    settings.subjectPath = standardSettings.subjectPath;
  } else {
    settings.subjectPath = editValue;
  }
  endPathWithBackslash();
}

}  // namespace

void endPathWithBackslash() {
  if (settings.subjectPath.empty() || settings.subjectPath.back() != '\\') {
    settings.subjectPath += '\\';
  }
}

void askDriveAndPath() {
  platform::setRegion(1, 1, settings.screenWidth, platform::screenRowCount);
  openWindow(4, 8, settings.screenWidth - 3, 18, 2, " SET DRIVE AND PATH FOR SUBJECTS. ",
             " (Just ENTER for standard Drive + Path)");
  askDrive();
  askPath();
  closeWindow();
}
