/*
 * Sets up subjects in memory and on disk for the tests and feeds typed keys to the code under
 * test. The catalogue helpers fill storageState from index 1 and write .RBK files on request, but
 * they neither write RUBNAMEN.QZ nor fill the WordList, so a test loads a subject before it calls
 * listedWords. The typeSlowly calls install the Typist as the keyboard and queue keys, which a
 * later run then reads.
 */
#include "subjects_fixture.h"

#include <cstdio>

#include "fakes/fake_backend.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/reset.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "subjects/picker.h"

void SubjectsTest::SetUp() {
  ScreenTest::SetUp();
  // Inserting into a long list polls once per word without drawing.
  fake.emptyPollLimit = 5000;
  resetStorageState();
}

void Typist::type(std::string_view keys) {
  for (char c : keys) keys_.push_back(static_cast<std::uint8_t>(c));
}

void Typist::type(std::u32string_view characters) {
  keys_.insert(keys_.end(), characters.begin(), characters.end());
}

// With a timeout of zero or more, 999 polls in a row come back empty and the 1000th gives the key;
// a negative timeout gets it at once. The count restarts after each key.
std::optional<platform::KeyPress> Typist::readKey(int timeoutMs) {
  if (keys_.empty()) return fake_.readKey(timeoutMs);
  if (timeoutMs >= 0 && ++emptyPolls_ < patience) return std::nullopt;
  emptyPolls_ = 0;
  const platform::KeyPress key{keys_.front(), false};
  keys_.pop_front();
  return key;
}

void SubjectsTest::typeSlowly(std::string_view keys) {
  platform::installKeyboard(typist);
  typist.type(keys);
}

void SubjectsTest::typeSlowly(std::u32string_view characters) {
  platform::installKeyboard(typist);
  typist.type(characters);
}

void SubjectsTest::restart() {
  TearDown();
  SetUp();
  fake.bellCount = 0;
}

void SubjectsTest::addToCatalogue(const std::string& name, const std::string& description,
                                  const std::vector<std::string>& words, bool writeWordFile) {
  ++storageState.subjectCount;
  storageState.SubjectCatalogue[storageState.subjectCount] = {
      name, description, static_cast<std::int16_t>(words.size())};
  if (writeWordFile) this->writeWordFile(name, words);
}

platform::AlphabetId SubjectsTest::addSubjectIn(std::string_view alphabetCode,
                                                const std::string& name,
                                                std::string_view description) {
  const platform::AlphabetId alphabet = *platform::alphabetCoded(alphabetCode);
  addToCatalogue(name, *platform::utf8ToText(alphabet, description));
  storageState.SubjectCatalogue[storageState.subjectCount].alphabet = alphabet;
  return alphabet;
}

void SubjectsTest::addNumberedSubjects(int count) {
  for (int i = 1; i <= count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "S%03d", i);
    // name + 1 skips the S, so S007 is described as SUBJECT 007.
    addToCatalogue(name, std::string("SUBJECT ") + (name + 1), {}, false);
  }
}

void SubjectsTest::writeWordFile(const std::string& name, const std::vector<std::string>& words) {
  writeDataFile(name + ".RBK", wordFileContent(words));
}

std::vector<std::string> SubjectsTest::listedWords(int subject) const {
  std::vector<std::string> words;
  for (int j = 1; j <= storageState.SubjectCatalogue[subject].wordCount; ++j)
    words.push_back(storageState.WordList[j].text.str());
  return words;
}

std::string SubjectsTest::wordFileContent(const std::vector<std::string>& words) {
  std::string content;
  for (const std::string& word : words) content += word + "\r\n0\r\n";
  return content;
}

std::vector<std::string> SubjectsTest::catalogueFileNames() const {
  const std::string content = readDataFile("RUBNAMEN.QZ");
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < content.size();) {
    const std::size_t end = content.find("\r\n", start);
    lines.push_back(content.substr(start, end - start));
    // A last line without an ending is taken whole, and start then moves to the end of the
    // content, which stops the loop.
    start = end == std::string::npos ? content.size() : end + 2;
  }
  std::vector<std::string> names;
  for (std::size_t i = 1; i < lines.size(); i += 3) names.push_back(lines[i]);
  return names;
}

bool SubjectsTest::isMarked(int column, int row) const {
  // The mask keeps the blink bit and the four foreground bits, so the background colour in bits 4
  // to 6 does not matter.
  return (fake.attributeAt(column, row) & 0x8F) == (settings.markedColours.foreground & 0x8F);
}
