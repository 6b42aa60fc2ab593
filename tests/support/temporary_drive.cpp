/*
 * Maps drive C: to a fresh host directory for each test through an environment variable, and
 * removes both afterwards. The helpers go to the files by host path, so a test can prepare or
 * check them without the code under test.
 */
#include "support/temporary_drive.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/temporary_directory.h"

namespace fs = std::filesystem;

void TemporaryDrive::SetUp() {
  directory = makeTemporaryDirectory("mazelograf-drive");
  setenv("MAZELOGRAF_DRIVE_C", directory.c_str(), 1);
}

void TemporaryDrive::TearDown() {
  unsetenv("MAZELOGRAF_DRIVE_C");
  std::error_code ignored;
  // Without write and search permission for the owner, the entries of the directory could not be
  // removed.
  fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(directory, ignored);
}

void TemporaryDrive::writeHostFile(const std::string& relativePath,
                                   const std::string& content) const {
  // Missing parents are made first, so "A/B.TXT" can be written to an empty drive.
  fs::create_directories(host(relativePath).parent_path());
  std::ofstream(host(relativePath), std::ios::binary) << content;
}

std::string TemporaryDrive::readHostFile(const std::string& relativePath) const {
  std::ifstream in(host(relativePath), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string TemporaryDrive::listing() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename());
  // The iterator's order is unspecified; sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}
