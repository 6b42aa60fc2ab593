/*
 * Takes and gives back one lock file for the whole run, by polling. In the shared state, depth
 * counts the open takes and held tells whether the lock is really there; they differ after a wait
 * given up or during a suspend. Hold and release move depth, while suspend and resume leave it
 * alone.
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

// Polls until the lock is taken or the wait limit is reached.
bool waitForLock() {
  platform::DataFiles& files = platform::installedFiles();
  platform::Clock& clock = platform::installedClock();
  const std::string name = lockFileName();
  const std::uint64_t start = clock.steadyMilliseconds();
  for (;;) {
    if (files.tryLock(name) == LockAttempt::taken) return true;
    endIfSignalledWhileWaiting();
    // Tested after the try, so even a late poll gets its attempt: with a start of 1000, the first
    // failed try at 31000 or later ends the wait.
    if (clock.steadyMilliseconds() - start >= waitLimitMilliseconds) {
      lock().otherHolder = files.lockHolder(name);
      return false;
    }
    clock.pauseMilliseconds(pollMilliseconds);
  }
}

// Waits, and after each wait in vain asks the user whether to wait again.
bool takeLock() {
  while (!waitForLock()) {
    // held is still false here, so the dialog's suspendDataLock returns false and it does not call
    // resumeDataLock, which would start a second wait inside this one.
    if (answerDiskError(lockFileName(), FileAccess::writing, IoCondition::filesInUse)) return false;
  }
  lock().held = true;
  return true;
}

}  // namespace

void (*endIfSignalledWhileWaiting)() = [] {};

bool holdDataLock() {
  ++lock().depth;
  return lock().held || takeLock();
}

void releaseDataLock() {
  if (lock().depth > 0) --lock().depth;
  // After a wait given up, depth comes back to 0 with held false, and nothing is unlocked.
  if (lock().depth == 0 && lock().held) {
    platform::installedFiles().unlock();
    lock().held = false;
  }
}

bool suspendDataLock() {
  if (!lock().held) return false;
  platform::installedFiles().unlock();
  lock().held = false;
  return true;
}

bool resumeDataLock() { return lock().depth == 0 || lock().held || takeLock(); }

std::string filesInUseMessage() {
  if (lock().otherHolder == 0) return "Files in use by another MAZELOGRAF.";
  return "Files in use by another MAZELOGRAF (process " + std::to_string(lock().otherHolder) + ").";
}
