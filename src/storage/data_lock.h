#pragma once
// The lock of the data directory, which every change of the catalogue, a word file or the
// puzzle-number file is made under, so that runs sharing the directory never undo each other's
// changes. A change reads the file again under the lock, applies its own change to what it read
// and saves (see changeDataFile).
//
// Takes nest: a take while the lock is held only counts up, and the lock goes when the count is
// back at zero. The lock is never held while the user is asked anything: the disk error dialog
// gives it back first and ENTER takes it again.

#include <string>

#include "platform/files/directory_lock.h"
#include "storage/disk_error.h"

// How far this run holds the lock; in the storage record.
struct DataLockState {
  int depth = 0;
  bool held = false;
  // The process that held the lock when the last wait for it ended without it; 0 when unknown.
  int otherHolder = 0;
  // Why the last take found no lock in the lock file (not a regular file, not to be opened);
  // no condition when it was busy.
  platform::LockRefusal refusal;
  // The last take ended without the lock: the user gave the wait up, or the lock file up.
  bool lastTakeGivenUp = false;
  friend bool operator==(const DataLockState&, const DataLockState&) = default;
};

// Takes the lock, waiting while another run holds it. After 30 s of waiting the disk error dialog
// says so ("Files in use by another MAZELOGRAF (process N)."): ENTER waits again, ESC gives up.
// A lock file that is no lock (not a regular file, or one the run may not open) goes to the
// dialog at once, as general failure or access denied, asked about the lock file with
// FileAccess::locking. False when the user gave up; the count goes up either way, so that every
// take is matched by one release.
bool holdDataLock();
void releaseDataLock();

// Holds the lock for as long as it lives.
class DataLockHold {
 public:
  DataLockHold() : taken_(holdDataLock()) {}
  ~DataLockHold() { releaseDataLock(); }
  DataLockHold(const DataLockHold&) = delete;
  DataLockHold& operator=(const DataLockHold&) = delete;
  // False when the user gave the wait up.
  bool taken() const { return taken_; }
  // What the operation gives back when the wait was given up.
  static FileOutcome givenUp();

 private:
  bool taken_;
};

// Around a question to the user: the lock goes (whatever the count; true when it was held), and
// comes back after; false when the user gave up waiting for it again.
bool suspendDataLock();
bool resumeDataLock();

// The text that says another run holds the lock, with its process when known.
std::string filesInUseMessage();
// The last take of the lock was given up; what was to be done under it was not done.
bool lastLockTakeGivenUp();
// What is wrong with the lock file, after a take it refused: "it is a FIFO, not a regular file".
std::string lockRefusalReason();

// The wait for the lock is to end the program when a signal asks that; the menus set this.
extern void (*endIfSignalledWhileWaiting)();
