#pragma once
// A ScreenTest with an empty catalogue, no subject loaded and helpers that build subjects in
// memory and on drive C:.

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "platform/keys/keyboard.h"
#include "platform/text/alphabets.h"
#include "support/screen_test.h"

// Hands its keys to the program one at a time, and only once the program has polled in vain for
// longer than any of its drawing takes: the program is then waiting, as for a person typing.
// Once these are used up, the fake keyboard answers.
class Typist : public platform::Keyboard {
 public:
  explicit Typist(platform::FakeBackend& fake) : fake_(fake) {}
  void type(std::string_view keys);
  // Characters as a terminal of another language types them.
  void type(std::u32string_view characters);

  std::optional<platform::KeyPress> readKey(int timeoutMs) override;
  void discardTypedKeys() override { fake_.discardTypedKeys(); }

 private:
  static constexpr int patience = 1000;
  platform::FakeBackend& fake_;
  std::deque<char32_t> keys_;
  int emptyPolls_ = 0;
};

class SubjectsTest : public ScreenTest {
 protected:
  void SetUp() override;
  // Types the keys as a person would: each one only when the program waits for it.
  void typeSlowly(std::string_view keys);
  void typeSlowly(std::u32string_view characters);
  // A fresh start for the next case of a table: new data directory, empty catalogue, no bells.
  void restart();

  // Appends a subject to the catalogue in memory (callers keep name order) and, unless told
  // otherwise, writes its word file with the words, all unused.
  void addToCatalogue(const std::string& name, const std::string& description,
                      const std::vector<std::string>& words = {}, bool writeWordFile = true);
  // Subjects "S001" to "Snnn" described "SUBJECT 001" and so on, without words or word files.
  void addNumberedSubjects(int count);
  // Appends a subject of another alphabet (by its code) without words, its description given in
  // UTF-8; returns its alphabet.
  platform::AlphabetId addSubjectIn(std::string_view alphabetCode, const std::string& name,
                                    std::string_view description);
  void writeWordFile(const std::string& name, const std::vector<std::string>& words);

  // Words 1 to wordCount of the subject as they stand in the WordList.
  std::vector<std::string> listedWords(int subject) const;
  // The content of a word file holding the words, all unused.
  static std::string wordFileContent(const std::vector<std::string>& words);
  // The names of the subjects in the catalogue file, in file order; empty when there is no file.
  std::vector<std::string> catalogueFileNames() const;

  Typist typist{fake};
  // True when the cell shows the marked colour, which blinks.
  bool isMarked(int column, int row) const;
};
