#include "storage/data_lock.h"

#include "platform/files/data_files.h"
#include "platform/random/clock.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"

using platform::IoCondition;
using platform::LockAttempt;

namespace {

constexpr int pollMilliseconds = 100;
constexpr std::uint64_t waitLimitMilliseconds = 30'000;

struct LockState {
  int depth = 0;
  bool held = false;
  int otherHolder = 0;
};
LockState lock;

// Polls until the lock is taken or the wait limit is reached.
bool waitForLock() {
  platform::DataFiles& files = platform::installedFiles();
  platform::Clock& clock = platform::installedClock();
  const std::string name = lockFileName();
  const std::uint64_t start = clock.steadyMilliseconds();
  for (;;) {
    if (files.tryLock(name) == LockAttempt::taken) return true;
    endIfSignalledWhileWaiting();
    if (clock.steadyMilliseconds() - start >= waitLimitMilliseconds) {
      lock.otherHolder = files.lockHolder(name);
      return false;
    }
    clock.pauseMilliseconds(pollMilliseconds);
  }
}

// Waits, and after each wait in vain asks the user whether to wait again.
bool takeLock() {
  while (!waitForLock()) {
    ioError = IoCondition::filesInUse;
    answerDiskError(lockFileName(), FileAccess::writing);
    if (ioError == IoCondition::none) return false;
  }
  lock.held = true;
  return true;
}

}  // namespace

void (*endIfSignalledWhileWaiting)() = [] {};

std::string lockFileName() { return dataFileName(".mazelograf-lock").str(); }

bool holdDataLock() {
  ++lock.depth;
  if (lock.held) return true;
  return takeLock();
}

void releaseDataLock() {
  if (lock.depth > 0) --lock.depth;
  if (lock.depth == 0 && lock.held) {
    platform::installedFiles().unlock();
    lock.held = false;
  }
}

bool suspendDataLock() {
  if (!lock.held) return false;
  platform::installedFiles().unlock();
  lock.held = false;
  return true;
}

bool resumeDataLock() {
  if (lock.depth == 0 || lock.held) return true;
  return takeLock();
}

int otherLockHolder() { return lock.otherHolder; }

void forgetDataLock() {
  if (lock.held) platform::installedFiles().unlock();
  lock = LockState{};
}
