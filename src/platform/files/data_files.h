#pragma once
// What the data files need of the host file system, by DOS-style names, and the real side: the
// host's own files as platform/files/files.h reaches them. Tests install a fake that fails on
// demand.

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/directory_lock.h"
#include "platform/files/files.h"

namespace platform {

class DataFiles {
 public:
  virtual ~DataFiles() = default;
  virtual IoCondition readTextLines(std::string_view dosName, std::vector<std::string>& lines) = 0;
  virtual IoCondition writeTextLines(std::string_view dosName,
                                     const std::vector<std::string>& lines) = 0;
  virtual IoCondition copyFile(std::string_view fromDosName, std::string_view toDosName) = 0;
  virtual IoCondition deleteFile(std::string_view dosName) = 0;
  virtual bool fileExists(std::string_view dosName) = 0;
  virtual bool nameTaken(std::string_view dosName) = 0;
  virtual bool leadToSameFile(std::string_view firstDosName, std::string_view secondDosName) = 0;
  virtual FileStamp fileStamp(std::string_view dosName) = 0;
  // The lock of the directory whose lock file has the DOS name: one attempt without waiting, the
  // release, and the process holding it (0 when unknown). After a refused attempt lockRefusal
  // says why.
  virtual LockAttempt tryLock(std::string_view lockFileDosName) = 0;
  virtual LockRefusal lockRefusal() const = 0;
  virtual void unlock() = 0;
  virtual int lockHolder(std::string_view lockFileDosName) = 0;
};

class HostFiles : public DataFiles {
 public:
  IoCondition readTextLines(std::string_view dosName, std::vector<std::string>& lines) override {
    return platform::readTextLines(dosName, lines);
  }
  IoCondition writeTextLines(std::string_view dosName,
                             const std::vector<std::string>& lines) override {
    return platform::writeTextLines(dosName, lines);
  }
  IoCondition copyFile(std::string_view fromDosName, std::string_view toDosName) override {
    return platform::copyFile(fromDosName, toDosName);
  }
  IoCondition deleteFile(std::string_view dosName) override {
    return platform::deleteFile(dosName);
  }
  bool fileExists(std::string_view dosName) override { return platform::fileExists(dosName); }
  bool nameTaken(std::string_view dosName) override { return platform::nameTaken(dosName); }
  bool leadToSameFile(std::string_view firstDosName, std::string_view secondDosName) override {
    return platform::leadToSameFile(firstDosName, secondDosName);
  }
  FileStamp fileStamp(std::string_view dosName) override { return platform::fileStamp(dosName); }
  LockAttempt tryLock(std::string_view lockFileDosName) override;
  LockRefusal lockRefusal() const override { return lock_.refusal(); }
  void unlock() override { lock_.release(); }
  int lockHolder(std::string_view lockFileDosName) override;

 private:
  DirectoryLock lock_;
};

// The data files in use: the host's own unless a test has installed its fake.
void installFiles(DataFiles& files);
// The host's files again, as at start-up.
void installHostFiles();
DataFiles& installedFiles();

}  // namespace platform
