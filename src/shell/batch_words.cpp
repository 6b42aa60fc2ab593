// --import and --export: a subject's words brought in from a plain word list and out to one, the
// words added as the word list editor adds them and saved as it saves them.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/files/input_file.h"
#include "shell/batch_common.h"
#include "shell/batch_run.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/storage_state.h"
#include "storage/word_file.h"
#include "subjects/maintenance.h"
#include "subjects/word_editor.h"
#include "subjects/word_import.h"
#include "subjects/word_list_edit.h"

namespace {

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string fileShown(const std::string& wordFile) {
  return wordFile == "-" ? "standard input" : wordFile;
}

// A line of the file as a word, with where it stood.
struct ListWord {
  int lineNumber;
  std::string_view line;
  ImportedWord word;
};

void sayOf(const ListWord& entry, const std::string& what) {
  complain("line " + std::to_string(entry.lineNumber) + ": " + inQuotes(entry.line) + " " + what);
}

// The words of the lines, each change and each drop named; none when no line holds a word.
std::vector<ListWord> wordsOfLines(const std::vector<std::string_view>& lines) {
  std::vector<ListWord> words;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ListWord entry{static_cast<int>(i) + 1, lines[i], importedWord(lines[i])};
    if (entry.word.drop == LineDrop::blank) continue;
    if (entry.word.drop != LineDrop::none) {
      sayOf(entry, "dropped: " + dropReason(entry.word));
      continue;
    }
    if (!entry.word.changes.empty()) {
      std::string changes;
      for (const std::string& change : entry.word.changes)
        changes += (changes.empty() ? "" : ", ") + change;
      sayOf(entry, "becomes " + entry.word.word + " (" + changes + ")");
    }
    words.push_back(std::move(entry));
  }
  return words;
}

// The subject of that name, loaded, or a new one; 0 after a failure, which has been named. A data
// directory without a catalogue gets its first subject, as the add-subject menu gives it.
std::int16_t subjectToFill(const CommandLine& line) {
  if (!noCatalogueYet() && loadCatalogue().fileSkipped) return 0;
  const NameSearch search = findSubjectName(line.subject, noSubject);
  if (search.taken) {
    if (loadWordFile(search.position).fileSkipped) return 0;
    if (line.description)
      complain("--description ignored: " + line.subject + " keeps its description " +
               inQuotes(shown(storageState.SubjectCatalogue[search.position].description.str())));
    return search.position;
  }
  if (storageState.subjectCount >= maxSubjectCount) {
    const auto trimmed = [](std::string_view text) {
      return std::string(text.substr(1, text.size() - 2));
    };
    complain(trimmed(maximumSubjectsText[0]) + " " + trimmed(maximumSubjectsText[1]));
    return 0;
  }
  return insertNewSubject(line.subject, line.description.value_or(line.subject));
}

// Adds the words in file order as the editor adds them; returns how many it added.
int addWords(std::int16_t subject, const std::vector<ListWord>& words) {
  std::set<std::string> had, taken;
  for (int i = 1; i <= storageState.SubjectCatalogue[subject].wordCount; ++i)
    had.insert(storageState.WordList[i].text.str());
  std::vector<int> takenAt;
  int added = 0;
  for (const ListWord& entry : words) {
    const std::string& word = entry.word.word;
    if (!taken.insert(word).second) {
      sayOf(entry, "dropped: " + word + " is in the list before");
    } else if (had.contains(word)) {
      sayOf(entry, "dropped: " + word + " is in the subject already");
    } else if (storageState.SubjectCatalogue[subject].wordCount >= maxWordCount) {
      sayOf(entry, "dropped: the subject holds 500 words, as many as it can");
    } else {
      insertWord(subject, WordText(word));
      ++added;
    }
  }
  return added;
}

}  // namespace

int importWords(const CommandLine& line) {
  std::string failure;
  const std::optional<std::string> content = platform::readInputFile(line.wordFile, failure);
  if (!content) {
    complain("cannot read " + fileShown(line.wordFile) + ": " + failure);
    return 1;
  }
  const std::vector<std::string_view> lines = wordListLines(*content);
  if (const int bad = firstLineNotUtf8(lines)) {
    complain(fileShown(line.wordFile) + " is not UTF-8 text: line " + std::to_string(bad) +
             " is not; nothing imported");
    return 1;
  }
  const std::vector<ListWord> words = wordsOfLines(lines);
  if (words.empty()) {
    complain("no word to import in " + fileShown(line.wordFile) + "; nothing changed");
    return 1;
  }
  startWithoutTerminal();
  const std::int16_t subject = subjectToFill(line);
  if (subject == 0) return 1;
  const int added = addWords(subject, words);
  if (added > 0 && !saveEditedWords(subject, reportDataLoss)) return 1;
  std::printf("%s: %d words added, %d in all\n", line.subject.c_str(), added,
              storageState.SubjectCatalogue[subject].wordCount);
  return standardOutputWritten() ? 0 : 1;
}

int exportWords(std::string_view subject) {
  startWithoutTerminal();
  if (loadCatalogue().fileSkipped) return 1;
  const int position = findSubjectOrSay(subject);
  if (position == 0) return 1;
  if (loadWordFile(static_cast<std::int16_t>(position)).fileSkipped) return 1;
  for (int i = 1; i <= storageState.SubjectCatalogue[position].wordCount; ++i)
    std::puts(shown(storageState.WordList[i].text.view()).c_str());
  return standardOutputWritten() ? 0 : 1;
}
