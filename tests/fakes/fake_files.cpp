/*
 * Runs file operations on the host's files while logging calls and returning failures set up in
 * advance. Reads, writes, copies and deletes first pass through takeFault; the base class does the
 * work only when no fault is pending. Locking has its own counter and holder instead of a fault
 * slot.
 */
#include "fakes/fake_files.h"

#include <utility>

namespace platform {

void FakeFiles::failNext(FileOperation operation, IoCondition condition, int times) {
  // Replaces any fault still pending for this operation; faults do not queue.
  faults_[static_cast<int>(operation)] = {condition, times};
}

IoCondition FakeFiles::takeFault(FileOperation operation, std::string call) {
  // Logged before the fault is looked up, so failed calls appear too.
  calls.push_back(std::move(call));
  Fault& fault = faults_[static_cast<int>(operation)];
  if (fault.times == 0) return IoCondition::none;
  // With times 2, two calls fail and the third reaches the host.
  --fault.times;
  return fault.condition;
}

IoCondition FakeFiles::readTextLines(std::string_view dosName, std::vector<std::string>& lines) {
  const IoCondition fault = takeFault(FileOperation::read, "read " + std::string(dosName));
  if (fault == IoCondition::none) return HostFiles::readTextLines(dosName, lines);
  // A failed read leaves no stale lines with the caller.
  lines.clear();
  return fault;
}

IoCondition FakeFiles::writeTextLines(std::string_view dosName,
                                      const std::vector<std::string>& lines) {
  const IoCondition fault = takeFault(FileOperation::write, "write " + std::string(dosName));
  return fault == IoCondition::none ? HostFiles::writeTextLines(dosName, lines) : fault;
}

IoCondition FakeFiles::copyFile(std::string_view fromDosName, std::string_view toDosName) {
  const IoCondition fault = takeFault(
      FileOperation::copy, "copy " + std::string(fromDosName) + " " + std::string(toDosName));
  return fault == IoCondition::none ? HostFiles::copyFile(fromDosName, toDosName) : fault;
}

IoCondition FakeFiles::deleteFile(std::string_view dosName) {
  const IoCondition fault = takeFault(FileOperation::remove, "delete " + std::string(dosName));
  return fault == IoCondition::none ? HostFiles::deleteFile(dosName) : fault;
}

void FakeFiles::holdLockElsewhere(int times, int process) {
  busyTakes_ = times;
  // Outlasts the busy attempts: lockHolder reports it until this is called again with process 0.
  otherHolder_ = process;
}

LockAttempt FakeFiles::tryLock(std::string_view lockFileDosName) {
  // Emptied before it runs, so a hook that itself calls tryLock does not recurse.
  if (beforeNextLock) std::exchange(beforeNextLock, nullptr)();
  if (busyTakes_ > 0) {
    --busyTakes_;
    return LockAttempt::busy;
  }
  const LockAttempt attempt = HostFiles::tryLock(lockFileDosName);
  // Busy attempts leave no entry.
  if (attempt == LockAttempt::taken) calls.push_back("lock");
  return attempt;
}

void FakeFiles::unlock() {
  calls.push_back("unlock");
  HostFiles::unlock();
}

int FakeFiles::lockHolder(std::string_view lockFileDosName) {
  return otherHolder_ != 0 ? otherHolder_ : HostFiles::lockHolder(lockFileDosName);
}

}  // namespace platform
