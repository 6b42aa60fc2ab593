#pragma once
// The fixture of every test that draws or reads keys: a fake backend, a blank screen, no window
// open, standard settings, an empty key log, and drive C: mapped to a fresh temporary directory.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "fakes/fake_backend.h"

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the operation until it returns or the run ends (script used up, or the program ended).
  // Returns true when the operation returned by itself.
  bool run(const std::function<void()>& operation);
  // The RunEnded of the last run that did not return by itself.
  platform::RunEnded lastEnd;

  // Host path of a file in the directory of drive C:.
  std::filesystem::path dataFile(const std::string& name) const;
  std::string readDataFile(const std::string& name) const;
  void writeDataFile(const std::string& name, const std::string& content) const;
  // The names in the directory of drive C:, sorted, joined by blanks.
  std::string dataListing() const;

  void removeDataDirectory();

  // Closes every open window, down to an empty stack.
  static void closeAllWindows();
  // Colours as one attribute byte: foreground and blink in bits 0-3 and 7, background in 4-6.
  static void useAttribute(std::uint8_t attribute);
  // The attribute the next character written takes: writes one at the cursor and reads it back.
  static std::uint8_t attributeWritten();

  platform::FakeBackend fake;
  std::filesystem::path dataDirectory;
};
