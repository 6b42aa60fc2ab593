#include "platform/files/data_files.h"

namespace platform {
namespace {

HostFiles hostFiles;
DataFiles* installed = &hostFiles;

}  // namespace

void installFiles(DataFiles& files) { installed = &files; }

void installHostFiles() { installed = &hostFiles; }

DataFiles& installedFiles() { return *installed; }

LockAttempt HostFiles::tryLock(std::string_view lockFileDosName) {
  std::filesystem::path path;
  // A drive that leads nowhere has no files to protect; its reads and writes fail on their own.
  if (resolveDosName(lockFileDosName, path) != IoCondition::none) return LockAttempt::taken;
  return lock_.tryTake(path);
}

int HostFiles::lockHolder(std::string_view lockFileDosName) {
  std::filesystem::path path;
  if (resolveDosName(lockFileDosName, path) != IoCondition::none) return 0;
  return DirectoryLock::holder(path);
}

}  // namespace platform
