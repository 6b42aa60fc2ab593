#pragma once
// The retry-or-skip dialog for a data file that cannot be opened, created or understood, and the
// warning shown when a skipped save has lost data.

#include <string_view>

#include "platform/files/files.h"

// What an operation on a data file gives back: done, or given up by the user (ESC in the disk
// error dialog) with the condition of the attempt that failed last.
struct FileOutcome {
  bool fileSkipped = false;
  platform::IoCondition ioError = platform::IoCondition::none;
};

// Names the problem of `ioError` and waits: false for ENTER (the caller tries again), true for ESC
// (the operation is given up).
bool showDiskError(platform::IoCondition ioError);
// Tells the user that data could not be saved and waits for any key.
void showDataLossWarning();

// Reading or writing the named file, or taking the lock that the named lock file stands for;
// readInPart: the file was read, but lines of it that are no words were left out, and giving up
// goes on with the rest; alphabetsInPart: the same for the file of the subjects' alphabets, whose
// subjects left without an entry are taken as latin.
enum class FileAccess { reading, writing, locking, readInPart, alphabetsInPart };

// Who answers for the user when an attempt on the named data file failed with `ioError`: by
// default the dialog above; a run without a terminal puts in an answer of its own. True gives the
// operation up, as ESC in the dialog does.
extern bool (*answerDiskError)(std::string_view fileName, FileAccess access,
                               platform::IoCondition ioError);
