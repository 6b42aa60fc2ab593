#pragma once
// The retry-or-skip dialog for a data file that cannot be opened, created or understood, and the
// warning shown when a skipped save has lost data.

#include <string_view>

#include "platform/files/files.h"

// The condition of the last attempt on a data file; none on success.
extern platform::IoCondition ioError;
// True after the user gave up a file operation with ESC in the disk error dialog.
extern bool fileSkipped;

// Names the problem of ioError and waits: ENTER leaves ioError as it is (the caller tries again),
// ESC sets ioError to none and fileSkipped to true.
void showDiskError();
// Tells the user that data could not be saved and waits for any key.
void showDataLossWarning();

enum class FileAccess { reading, writing };

// Who answers for the user when an attempt on the named data file failed: by default the dialog
// above; a run without a terminal puts in an answer of its own, which must leave ioError and
// fileSkipped as the dialog does.
extern void (*answerDiskError)(std::string_view fileName, FileAccess access);
