// A teacher's list of words to avoid, folded into each alphabet its lines fold to; the program's
// own list, for latin puzzles alone.

#include "shell/avoid_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/alphabets.h"
#include "support/temporary_directory.h"

namespace {

class AvoidListTest : public testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(directory); }

  // The list read from a file of these lines.
  AvoidList readLines(const std::string& text) {
    std::ofstream(directory / "avoid.txt", std::ios::binary) << text;
    return readAvoidList((directory / "avoid.txt").string());
  }

  // The words of the alphabet coded `code`, in UTF-8.
  static std::vector<std::string> wordsIn(const AvoidList& list, const std::string& code) {
    const platform::AlphabetId alphabet = *platform::alphabetCoded(code);
    std::vector<std::string> words;
    for (const std::string& word : list.words.of(alphabet).words())
      words.push_back(platform::textToUtf8(alphabet, word));
    return words;
  }

  std::filesystem::path directory = makeTemporaryDirectory("mazelograf-avoid");
};

TEST_F(AvoidListTest, ATeachersWordsFoldIntoEachAlphabetTheyFoldTo) {
  const AvoidList list = readLines("cat\nКот\nStraße\nΧαζός\n");
  ASSERT_EQ(list.fault, "");
  EXPECT_EQ(wordsIn(list, "latin"), (std::vector<std::string>{"CAT", "STRASSE"}));
  EXPECT_EQ(wordsIn(list, "de"), (std::vector<std::string>{"CAT", "STRASSE"}));
  EXPECT_EQ(wordsIn(list, "ru"), (std::vector<std::string>{"КОТ"}));
  EXPECT_EQ(wordsIn(list, "el"), (std::vector<std::string>{"ΧΑΖΟΣ"}));
}

TEST_F(AvoidListTest, ALineOfNoAlphabetOrTooShortInOneIsAFault) {
  struct Case {
    const char* what;
    const char* text;
    const char* fault;  // after the file's name
  };
  const Case cases[] = {
      {"letters of no alphabet", "cat\n漢字\n", " line 2: 漢 has no form in"},
      {"too short in its alphabet", "Кот\nДа\n",
       " line 2: ДА has fewer than 3 letters, too short a word to avoid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AvoidList list = readLines(c.text);
    const std::string expected = "--avoid: " + (directory / "avoid.txt").string() + c.fault;
    EXPECT_EQ(list.fault.substr(0, expected.size()), expected) << list.fault;
  }
}

}  // namespace
