#pragma once
// The retry-or-skip dialog for a data file that cannot be opened, created or understood, and the
// warning shown when a skipped save has lost data.

#include <string_view>

#include "platform/files.h"

// The condition of the last attempt on a data file; none on success.
extern platform::IoCondition ioError;
// True after the user gave up a file operation with ESC in the disk error dialog.
extern bool fileSkipped;

// Names the problem of ioError and waits: ENTER leaves ioError as it is (the caller tries again),
// ESC sets ioError to none and fileSkipped to true.
void showDiskError();
// Tells the user that data could not be saved: by default in a window that waits for any key.
void showDataLossWarning();

enum class FileAccess { reading, writing };

// Who answers for the user when a data file fails: by default the dialog and the window above; a
// run without a terminal puts in answers of its own. retryOrSkip gets the file's name and must
// leave ioError and fileSkipped as showDiskError does.
struct DiskErrorAnswers {
  void (*retryOrSkip)(std::string_view fileName, FileAccess access);
  void (*dataLoss)();
};
extern DiskErrorAnswers diskErrorAnswers;
