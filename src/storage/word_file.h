#pragma once
// The words of one subject in memory, and the subject word files (name + ".RBK") that hold each
// word with its used flag.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/text/alphabets.h"
#include "platform/text/fixed_string.h"
#include "storage/catalogue.h"

using WordText = FixedString<19>;

struct WordEntry {
  WordText text;
  // Set for a word that has been hidden in a puzzle.
  bool used = false;
  bool operator==(const WordEntry&) const = default;
};

using WordTable = std::array<WordEntry, maxWordCount + 1>;  // slots 1 to 500

// The words of the loaded subject as its file held them when this run last read or wrote it, and
// which version of the file that was: a save applies only what this run changed since.
struct WordFileBase {
  SubjectNameText subject;
  std::vector<WordEntry> words;
  platform::FileStamp stamp;
  // A new subject: this run has neither read nor written its file.
  bool unwritten = false;
  friend bool operator==(const WordFileBase&, const WordFileBase&) = default;
};
// Turns the stored numbers 0 and 1 into flags.
inline constexpr std::array<bool, 2> flagValues = {false, true};

// Empties every slot of WordList: no text, not used.
void clearWordList();
// Reads subject i's word file into WordList, unless subject i is loaded already and its file is
// as this run last read or wrote it (or not written yet); the subject's wordCount becomes the
// number of words the file holds.
FileOutcome loadWordFile(std::int16_t subject);
// Saves the first wordCount slots of WordList as subject i's words. Under the data directory's
// lock the file is read again and gets what this run changed since it last read or wrote it
// (words added and deleted, used flags changed), over whatever another run changed meanwhile;
// WordList and the word count then hold the words saved.
FileOutcome saveWordFile(std::int16_t subject);
struct SavedWords {
  FileOutcome outcome;
  // Some of this run's new words no longer fit and were written to a backup beside the file.
  bool wordsSetAside = false;
};
SavedWords mergeWordFile(std::int16_t subject);
// A renamed subject's words written under its new name: at each attempt, under the lock, the words
// the word file of its old name holds then, with what this run changed since it last read that
// file. The old file is left as it is.
FileOutcome moveWordFile(std::int16_t subject, const SubjectNameText& oldName);
// True for the loaded subject while this run has neither read nor written its word file: a new
// subject, not in the catalogue file yet.
bool wordFileUnwritten(std::int16_t subject);
// A new subject, whose word file is still to be written, as the loaded one, without words.
void startNewSubjectWords(std::int16_t subject);

// The words of a file that was `since` when this run read it, is `onDisk` now, and that this run
// changed into `mine`: onDisk with this run's deletions, its used flags and its new words in
// their place; new words past the 500th go to setAside.
std::vector<WordEntry> mergeWordChanges(const std::vector<WordEntry>& since,
                                        const std::vector<WordEntry>& mine,
                                        const std::vector<WordEntry>& onDisk,
                                        std::vector<WordEntry>& setAside);

// True while subject i's word file is the one this run last read or wrote: no other run or
// program replaced it since.
bool wordFileAsLastSeen(std::int16_t subject);

// True when subject i's word file is on disk, as a regular file.
bool wordFileOnDisk(std::int16_t subject);

// Reads every word with its flag from the lines of a word file, up to 500, into slots 1 to
// wordCount of `words`: a last word without its flag line is not used, blank lines at the end
// are no words; wordsLeftOver tells of words past the 500th. A line that is no word of the
// alphabet (wordOfStored) is left out with its flag, and counted in wordsDropped when given.
// False, with `words` possibly half-changed, when a flag line holds no number.
bool readWordLines(const std::vector<std::string>& lines, WordTable& words, int& wordCount,
                   bool& wordsLeftOver, platform::AlphabetId alphabet = platform::latinAlphabet,
                   int* wordsDropped = nullptr);
// The lines of a word file of that alphabet for the first wordCount slots of WordList.
std::vector<std::string> wordLines(int wordCount, platform::AlphabetId alphabet);
