#pragma once
// The fake side of the data files for the tests: the host's files (of a temporary drive) with
// faults on demand. A fault waiting for an operation is returned in place of it, as if the host
// had reported it, so a test can meet a read error, a full or write-protected disk or a drive
// that is not ready, none of which a temporary directory can be made to give.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/data_files.h"

namespace platform {

enum class FileOperation { read, write, copy, remove };

class FakeFiles final : public HostFiles {
 public:
  // The next `times` calls of the operation fail with the condition and change nothing.
  void failNext(FileOperation operation, IoCondition condition, int times = 1);

  // The next `times` attempts to take the directory's lock find it held by another process.
  void holdLockElsewhere(int times, int process);
  // Runs once, just before the next attempt to take the lock: another run's change of the files
  // after this run read them.
  std::function<void()> beforeNextLock;

  // Every call of those operations, in order: "read NAME", "write NAME", "copy FROM TO",
  // "delete NAME", and "lock" and "unlock" for the directory's lock taken and let go.
  std::vector<std::string> calls;

  IoCondition readTextLines(std::string_view dosName, std::vector<std::string>& lines) override;
  IoCondition writeTextLines(std::string_view dosName,
                             const std::vector<std::string>& lines) override;
  IoCondition copyFile(std::string_view fromDosName, std::string_view toDosName) override;
  IoCondition deleteFile(std::string_view dosName) override;
  LockAttempt tryLock(std::string_view lockFileDosName) override;
  void unlock() override;
  int lockHolder(std::string_view lockFileDosName) override;

 private:
  struct Fault {
    IoCondition condition = IoCondition::none;
    int times = 0;
  };
  // The fault waiting for the operation, used up by one; none when there is none.
  IoCondition takeFault(FileOperation operation, std::string call);

  Fault faults_[4];
  int busyTakes_ = 0;
  int otherHolder_ = 0;
};

}  // namespace platform
