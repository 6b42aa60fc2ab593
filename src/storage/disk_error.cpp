#include "storage/disk_error.h"

#include <string>

#include "platform/screen/text_screen.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/data_lock.h"

using platform::IoCondition;

namespace {

std::string diskErrorMessage(IoCondition condition) {
  const std::string drive = settings.subjectDrive.str();
  switch (condition) {
    case IoCondition::fileNotFound:
    case IoCondition::pathNotFound:
    case IoCondition::invalidDrive:
      return "File does not exist in directory.";
    case IoCondition::tooManyOpenFiles:
      return "Too many file open.";
    case IoCondition::accessDenied:
      return "Too many entry's in directory.";
    case IoCondition::diskWriteError:
      return "Disk in drive " + drive + " full.";
    case IoCondition::invalidNumericFormat:
      return "Wrong file-format.";
    case IoCondition::diskReadError:
      return "General Error.";
    case IoCondition::filesInUse:
      return filesInUseMessage();
    default:
      return "File does not exist in " + drive + " anymore !";
  }
}

// Waits for ENTER (try again: false) or ESC (give up: true); other keys beep.
bool awaitRetryOrSkip() {
  for (;;) {
    char answer = 0;
    if (!pollKey(answer)) continue;
    if (answer == key::escape) return true;
    if (answer == key::enter) return false;
    beep(settings.beepOn);
  }
}

}  // namespace

// The lock goes while the user decides, so that other runs can go on meanwhile; ENTER takes it
// again for the repeat, which reads the files afresh.
bool showDiskError(IoCondition ioError) {
  const bool lockWasHeld = suspendDataLock();
  openWindow({7, 8, settings.screenWidth - 7, 20, 2, " ERROR WHILE READING FROM / WRITING TO DISK.",
              "ENTER to repeat, ESC to skip."});
  platform::gotoXY(4, 3);
  platform::writeLine("Error on drive " + settings.subjectDrive + " while reading or writing.");
  platform::gotoXY(4, 5);
  platform::writeLine(diskErrorMessage(ioError));
  const bool skipped = awaitRetryOrSkip();
  closeWindow();
  return skipped || (lockWasHeld && !resumeDataLock());
}

// As the disk error dialog, the warning waits for a key without the lock.
void showDataLossWarning() {
  const bool lockWasHeld = suspendDataLock();
  openWindow({18, 7, 78, 18, 1, "PROBABLE LOSS OF DATA !!!", " Hit any key. "});
  platform::gotoXY(3, 3);
  platform::writeLine("Impossible to save data to disk !!!");
  platform::gotoXY(3, 5);
  platform::writeLine("Probable you lost some important data.");
  // Row 7 lies below the six-row text area, so the cursor stays at the start of row 6 and the
  // last line end scrolls the text up by one row.
  platform::gotoXY(3, 7);
  platform::writeLine("Programm will continue.");
  waitKey();
  closeWindow();
  if (lockWasHeld) resumeDataLock();
}

bool (*answerDiskError)(std::string_view, FileAccess, IoCondition) =
    [](std::string_view, FileAccess, IoCondition ioError) { return showDiskError(ioError); };
