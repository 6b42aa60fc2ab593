// --import and --export: a subject's words brought in from a plain word list and out to one, the
// words added as the word list editor adds them and saved as it saves them.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/files/input_file.h"
#include "platform/print_channel/printer_channel.h"
#include "platform/text/alphabets.h"
#include "shell/batch_common.h"
#include "shell/batch_run.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage/subject_save.h"
#include "storage/word_file.h"
#include "subjects/maintenance.h"
#include "subjects/word_import.h"
#include "subjects/word_list_text.h"

namespace {

constexpr int namedLinesAtMost = 20;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string fileShown(const std::string& wordFile) {
  return wordFile == "-" ? "standard input" : wordFile;
}

// The lines of the list named on standard error in their order, each in one line, up to 20; the
// rest are counted, so that a long list cannot bury the terminal.
class LineMessages {
 public:
  void say(int lineNumber, std::string_view line, const std::string& what) {
    if (named_ == namedLinesAtMost) {
      ++unnamed_;
      return;
    }
    ++named_;
    complain("line " + std::to_string(lineNumber) + ": " + inQuotes(shownText(line)) + " " + what);
  }
  void countTheRest() const {
    if (unnamed_ > 0)
      complain("and " + counted(unnamed_, "more line") + " changed or dropped, not named");
  }

 private:
  int named_ = 0;
  int unnamed_ = 0;
};

// Why a text cannot be read; a file with bytes that no UTF-8 has is most likely Latin-1 or
// Windows-1252, so that case says how to read or convert it.
void refuseText(const WordListText& list, const CommandLine& line) {
  const std::string file = fileShown(line.wordFile);
  complain(file + " is not " + list.encoding + " text: line " + std::to_string(list.badLine) +
           " is not; nothing imported");
  if (!line.fromEncoding.empty() || list.encoding != "UTF-8") return;
  const std::string converted =
      line.wordFile == "-" ? "" : " " + platform::quotedForShell(line.wordFile);
  complain(
      "if it is Latin-1 or Windows-1252 text, give --from-encoding windows-1252, or convert "
      "it with: iconv -f windows-1252 -t utf-8" +
      converted);
}

// The alphabet as a message names it: "ru (Russian)".
std::string alphabetDescribed(platform::AlphabetId alphabet) {
  const platform::Alphabet& named = platform::alphabetOf(alphabet);
  return std::string(named.code) + " (" + std::string(named.name) + ")";
}

// The subject of that name, loaded, or a new one in the alphabet the command line names; 0 after
// a failure, which has been named. A data directory without a catalogue gets its first subject,
// as the add-subject menu gives it. A subject keeps its alphabet: one named that differs refuses
// the run before anything changes.
std::int16_t subjectToFill(const CommandLine& line) {
  if (!noCatalogueYet() && loadCatalogue().fileSkipped) return 0;
  const NameSearch search = findSubjectName(line.subject, noSubject);
  if (search.taken) {
    const platform::AlphabetId alphabet = storageState.SubjectCatalogue[search.position].alphabet;
    if (line.alphabet && *line.alphabet != alphabet) {
      complain(line.subject + " is written in the alphabet " + alphabetDescribed(alphabet) +
               ", not in " + alphabetDescribed(*line.alphabet) + "; nothing imported");
      return 0;
    }
    if (loadWordFile(search.position).fileSkipped) return 0;
    if (line.description)
      complain("--description ignored: " + line.subject + " keeps its description " +
               inQuotes(platform::textToUtf8(
                   alphabet, storageState.SubjectCatalogue[search.position].description.view())));
    return search.position;
  }
  if (storageState.subjectCount >= maxSubjectCount) {
    const auto trimmed = [](std::string_view text) {
      return std::string(text.substr(1, text.size() - 2));
    };
    complain(trimmed(maximumSubjectsText[0]) + " " + trimmed(maximumSubjectsText[1]));
    return 0;
  }
  return insertNewSubject(line.subject, line.description.value_or(line.subject),
                          line.alphabet.value_or(platform::latinAlphabet));
}

// The words of the list added in line order as the editor adds them, each change and drop named.
struct ListFill {
  std::int16_t subject = 0;
  platform::AlphabetId alphabet = platform::latinAlphabet;
  std::set<std::string> had;   // the subject's words before
  std::set<std::string> seen;  // the list's words so far that the subject holds
  int usable = 0;              // lines that hold a word
  int added = 0;
  LineMessages messages;

  // Empty when the word was added; else why it was dropped.
  std::string add(const std::string& word) {
    const std::string shownWord = platform::textToUtf8(alphabet, word);
    if (seen.contains(word)) return shownWord + " is in the list before";
    if (had.contains(word)) {
      seen.insert(word);
      return shownWord + " is in the subject already";
    }
    if (storageState.SubjectCatalogue[subject].wordCount >= maxWordCount)
      return "the subject holds 500 words, as many as it can";
    seen.insert(word);
    insertLoadedWord(subject, WordText(word));
    ++added;
    return {};
  }

  void takeLine(int lineNumber, std::string_view line) {
    const ImportedWord entry = importedWord(line, alphabet);
    if (entry.drop == LineDrop::blank) return;
    if (entry.drop != LineDrop::none) {
      messages.say(lineNumber, line, "dropped: " + dropReason(entry));
      return;
    }
    ++usable;
    if (const std::string dropped = add(entry.word); !dropped.empty()) {
      messages.say(lineNumber, line, "dropped: " + dropped);
    } else if (!entry.changes.empty()) {
      std::string changes;
      for (const std::string& change : entry.changes)
        changes += (changes.empty() ? "" : ", ") + change;
      messages.say(lineNumber, line, "becomes " + wordShown(entry) + " (" + changes + ")");
    }
  }
};

ListFill fillFromLines(std::int16_t subject, const std::vector<std::string_view>& lines) {
  ListFill fill;
  fill.subject = subject;
  fill.alphabet = storageState.SubjectCatalogue[subject].alphabet;
  for (int i = 1; i <= storageState.SubjectCatalogue[subject].wordCount; ++i)
    fill.had.insert(storageState.WordList[i].text.str());
  for (std::size_t i = 0; i < lines.size(); ++i) fill.takeLine(static_cast<int>(i) + 1, lines[i]);
  fill.messages.countTheRest();
  return fill;
}

}  // namespace

int importWords(const CommandLine& line) {
  std::string failure;
  const std::optional<std::string> content = platform::readInputFile(line.wordFile, failure);
  if (!content) {
    complain("cannot read " + fileShown(line.wordFile) + ": " + failure);
    return 1;
  }
  const WordListText list = readWordListText(*content, line.fromEncoding);
  if (list.badLine > 0) {
    refuseText(list, line);
    return 1;
  }
  if (list.toldByNuls)
    complain(fileShown(line.wordFile) + " is read as " + list.encoding + " text, by its NUL bytes");
  startWithoutTerminal();
  const std::int16_t subject = subjectToFill(line);
  if (subject == 0) return 1;
  const ListFill fill = fillFromLines(subject, wordListLines(list.text));
  if (fill.usable == 0) {
    complain("no word to import in " + fileShown(line.wordFile) + "; nothing changed");
    return 1;
  }
  if (fill.added > 0 && !saveSubjectWords(subject, reportDataLoss)) return 1;
  // The save reads the catalogue again, where another run may have moved the subject.
  const std::int16_t saved = fill.added > 0 ? storageState.loadedSubject : subject;
  std::printf("%s: %s added, %d in all\n", line.subject.c_str(),
              counted(fill.added, "word").c_str(), storageState.SubjectCatalogue[saved].wordCount);
  return standardOutputWritten() ? 0 : 1;
}

int exportWords(std::string_view subject) {
  startWithoutTerminal();
  if (loadCatalogue().fileSkipped) return 1;
  const int position = findSubjectOrSay(subject);
  if (position == 0) return 1;
  if (loadWordFile(static_cast<std::int16_t>(position)).fileSkipped) return 1;
  const Subject& exported = storageState.SubjectCatalogue[position];
  for (int i = 1; i <= exported.wordCount; ++i)
    std::puts(
        platform::textToUtf8(exported.alphabet, storageState.WordList[i].text.view()).c_str());
  return standardOutputWritten() ? 0 : 1;
}
