/*
 * Shares one directory lock among nested takes: a depth counts the open takes, while a separate
 * flag tells whether the lock is really held, as the two can differ. Taking it polls the lock file
 * until it is free, refused or the wait limit is reached, and leaves what follows a failure to the
 * disk error dialog. That dialog suspends and resumes the lock without changing the depth.
 */
#include "storage/data_lock.h"

#include "platform/files/data_files.h"
#include "platform/random/clock.h"
#include "storage/file_operation.h"
#include "storage/storage_state.h"

using platform::IoCondition;
using platform::LockAttempt;

namespace {

constexpr int pollMilliseconds = 100;
constexpr std::uint64_t waitLimitMilliseconds = 30'000;

DataLockState& lock() { return storageState.dataLock; }

std::string lockFileName() { return dataFileName(".mazelograf-lock").str(); }

// Polls until the lock is taken (none), the wait limit is reached (filesInUse) or the lock file
// is refused (its condition, with the reason in the record).
IoCondition waitForLock() {
  platform::DataFiles& files = platform::installedFiles();
  platform::Clock& clock = platform::installedClock();
  const std::string name = lockFileName();
  const std::uint64_t start = clock.steadyMilliseconds();
  // Cleared for each wait, so that givenUp() does not report an earlier refusal after a wait that
  // merely ran out.
  lock().refusal = {};
  for (;;) {
    const LockAttempt attempt = files.tryLock(name);
    if (attempt == LockAttempt::taken) return IoCondition::none;
    if (attempt == LockAttempt::refused) {
      lock().refusal = files.lockRefusal();
      return lock().refusal.condition;
    }
    endIfSignalledWhileWaiting();
    // Checked after a try, so the lock is tried at least once; with pauses of 100 ms, at most
    // about 300 tries fit in the 30 000 ms.
    if (clock.steadyMilliseconds() - start >= waitLimitMilliseconds) {
      lock().otherHolder = files.lockHolder(name);
      return IoCondition::filesInUse;
    }
    clock.pauseMilliseconds(pollMilliseconds);
  }
}

// Waits, and after each wait in vain asks the user whether to wait again.
bool takeLock() {
  for (;;) {
    const IoCondition failed = waitForLock();
    if (failed == IoCondition::none) break;
    const FileAccess access =
        failed == IoCondition::filesInUse ? FileAccess::writing : FileAccess::locking;
    // The lock is not held here, so showDiskError finds nothing to suspend and does not come back
    // into takeLock.
    if (answerDiskError(lockFileName(), access, failed)) {
      lock().lastTakeGivenUp = true;
      return false;
    }
  }
  lock().lastTakeGivenUp = false;
  lock().held = true;
  return true;
}

}  // namespace

void (*endIfSignalledWhileWaiting)() = [] {};

bool holdDataLock() {
  ++lock().depth;
  // After a take that was given up, held is still false, so a nested take waits anew.
  return lock().held || takeLock();
}

void releaseDataLock() {
  if (lock().depth > 0) --lock().depth;
  if (lock().depth == 0 && lock().held) {
    platform::installedFiles().unlock();
    lock().held = false;
  }
}

bool suspendDataLock() {
  if (!lock().held) return false;
  platform::installedFiles().unlock();
  // The depth stays as it is: from it resumeDataLock knows that takes are still open.
  lock().held = false;
  return true;
}

bool resumeDataLock() { return lock().depth == 0 || lock().held || takeLock(); }

FileOutcome DataLockHold::givenUp() {
  const IoCondition refused = lock().refusal.condition;
  return {true, refused != IoCondition::none ? refused : IoCondition::filesInUse};
}

bool lastLockTakeGivenUp() { return lock().lastTakeGivenUp; }

std::string lockRefusalReason() { return lock().refusal.reason; }

std::string filesInUseMessage() {
  if (lock().otherHolder == 0) return "Files in use by another MAZELOGRAF.";
  return "Files in use by another MAZELOGRAF (process " + std::to_string(lock().otherHolder) + ").";
}
