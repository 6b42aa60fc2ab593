#pragma once
// A fresh temporary directory mapped as drive C:, with raw access to its host files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class TemporaryDrive : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path host(const std::string& relativePath) const {
    return directory / relativePath;
  }
  void writeHostFile(const std::string& relativePath, const std::string& content) const;
  std::string readHostFile(const std::string& relativePath) const;
  // The names in the drive's top directory, sorted.
  std::string listing() const;

  std::filesystem::path directory;
};
