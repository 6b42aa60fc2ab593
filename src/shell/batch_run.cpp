/*
 * Runs the program without a terminal, either to list the subjects or to print puzzles of one
 * subject. Both entry points start with startWithoutTerminal and then load the catalogue that the
 * lookups read. Failures of data files travel through shared state: reportAndSkip names the file
 * and raises fileSkipped, which the callers test after a load. Each puzzle is then made, announced
 * or refused by printOnePuzzle, and its false result becomes exit code 1.
 */
#include "shell/batch_run.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "generator/generate.h"
#include "generator/puzzle.h"
#include "platform/cp437_text.h"
#include "print/page_layout.h"
#include "print/printer_puzzle.h"
#include "settings/settings.h"
#include "shell/startup.h"
#include "shell/wiring.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/drive_path.h"
#include "storage/file_operation.h"
#include "storage/puzzle_numbers.h"
#include "storage/word_file.h"
#include "subjects/picker.h"

using platform::IoCondition;

namespace {

// One line on standard error, "mazelograf: " first.
void complain(const std::string& text) {
  // Announcements still in the buffer go out before the message, which keeps the two in order when
  // both streams share a terminal or a log.
  std::fflush(stdout);
  std::fprintf(stderr, "mazelograf: %s\n", text.c_str());
}

// Texts of the data files are code page 437; the terminal and the logs read UTF-8.
std::string shown(std::string_view cp437) { return platform::cp437TextToUtf8(cp437); }

// Without a default label a compiler that checks enumerators can point out a condition added
// later. generalFailure breaks out to the same text that a value outside the cases gets.
std::string reasonOf(IoCondition condition) {
  switch (condition) {
    case IoCondition::none:
      return "no error";
    case IoCondition::fileNotFound:
      return "no such file";
    case IoCondition::pathNotFound:
      return "no such directory";
    case IoCondition::tooManyOpenFiles:
      return "too many open files";
    case IoCondition::accessDenied:
      return "permission denied";
    case IoCondition::invalidDrive:
      return "not a valid drive";
    case IoCondition::diskReadError:
      return "read error";
    case IoCondition::diskWriteError:
      return "no space left on the disk";
    case IoCondition::invalidNumericFormat:
      return "its content is not in the file's format";
    case IoCondition::writeProtected:
      return "read-only file system";
    case IoCondition::driveNotReady:
      return "the drive stands for no directory";
    case IoCondition::generalFailure:
      break;
  }
  return "input/output error";
}

// The DOS name and, where it resolves, the host file it stands for.
std::string describeFile(std::string_view fileName) {
  std::string text = shown(fileName);
  std::filesystem::path host;
  // A name that does not resolve is shown alone, since there is no host path to add.
  if (platform::resolveDosName(fileName, host) == IoCondition::none) {
    text += " (" + std::filesystem::absolute(host).lexically_normal().string() + ")";
  }
  return text;
}

// The user's Esc in the disk error dialog, said on standard error.
void reportAndSkip(std::string_view fileName, FileAccess access) {
  const char* verb = access == FileAccess::reading ? "cannot read " : "cannot write ";
  complain(verb + describeFile(fileName) + ": " + reasonOf(ioError) + "; skipped");
  // The condition has gone into the message above, so it is cleared here; fileSkipped carries the
  // news of the failure on to the caller.
  ioError = IoCondition::none;
  fileSkipped = true;
}

void reportDataLoss() { complain("probable loss of data: the skipped file keeps its old content"); }

// Start-up up to the title window, with the drive and path taken as the dialog would offer them.
void startWithoutTerminal() {
  connectLayers();
  // Set before the settings and the setup are loaded, so that a failure there already gets its
  // answer on standard error.
  diskErrorAnswers = {reportAndSkip, reportDataLoss};
  findSettings();
  endPathWithBackslash();
  loadSetupOfDataDirectory();
}

std::string subjectName(int position) { return SubjectCatalogue[position].name.str(); }


// The position of the subject named (any case) or numbered `subject`; 0 when there is none.
int findSubject(std::string_view subject) {
  // Names are compared before the text is read as a number, so a subject whose name consists of
  // digits is found by that name first.
  const std::string wanted(subject);
  for (int i = 1; i <= subjectCount; ++i) {
    if (!subjectName(i).empty() && ::strcasecmp(subjectName(i).c_str(), wanted.c_str()) == 0) {
      return i;
    }
  }
  // position stays 0 when the text does not start with a number. Comparing rest with end refuses
  // trailing characters: "4" is taken as a position, "4a" is not.
  int position = 0;
  const char* end = subject.data() + subject.size();
  const auto [rest, error] = std::from_chars(subject.data(), end, position);
  const bool isPosition = error == std::errc() && rest == end && position >= 1;
  // The bound is tested before the name is looked up, so a number above subjectCount does not
  // index the catalogue. An entry with an empty name counts as no subject.
  return isPosition && position <= subjectCount && !subjectName(position).empty() ? position : 0;
}

std::string counted(int count, const char* thing) {
  // Only a count of exactly 1 goes without the "s": "1 word", but "0 words" and "2 words".
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

void announcePuzzle(int number, int subject) {
  const std::string line = "MAZELOGRAF nr " + std::to_string(number) + ": " +
                           shown(subjectName(subject)) + ", " +
                           counted(PuzzleGrid.hiddenWordCount, "word") + " hidden, " +
                           counted(PuzzleGrid.messageWordCount, "message word");
  std::puts(line.c_str());
  // Flushed for each puzzle, so that a reader of a pipe or a log sees the line as soon as the
  // puzzle is done.
  std::fflush(stdout);
}

std::string puzzleSize() {
  return std::to_string(settings.printerRows) + " x " + std::to_string(settings.printerColumns);
}

// One puzzle as the menu choice makes it once the picker has chosen `subject`; false after a
// failure, which has been named.
bool printOnePuzzle(int subject) {
  // Size, chosen subject and words are set up again for each copy, before makePrinterPuzzle runs.
  setPuzzleSize(settings.printerRows, settings.printerColumns);
  chosenSubject = static_cast<std::int16_t>(subject);
  loadWordFile(chosenSubject);
  // reportAndSkip has named the file by now; this adds what the failure means for the puzzle.
  if (fileSkipped) {
    complain("no puzzle made: the words of " + shown(subjectName(subject)) + " could not be read");
    return false;
  }
  // Taken before makePrinterPuzzle runs, so that the announcement shows the number as it stood
  // before the call, whatever the call does to the counter.
  const int number = printerPuzzleNumber;
  switch (makePrinterPuzzle()) {
    case PrinterPuzzleResult::printed:
      announcePuzzle(number, subject);
      return true;
    case PrinterPuzzleResult::numberNotSaved:
      // This puzzle is announced like a printed one, but the result is still false, so no further
      // copy is made after a number that could not be saved.
      announcePuzzle(number, subject);
      complain("the next printer puzzle number could not be saved");
      return false;
    case PrinterPuzzleResult::discarded:
      complain("puzzle discarded: a file it needed was skipped");
      return false;
    case PrinterPuzzleResult::tooFewLetters:
      complain("too few letters in subject " + shown(subjectName(subject)) + " for a " + puzzleSize() +
               " printer puzzle: change the configuration or choose a subject with more words");
      return false;
    case PrinterPuzzleResult::notDelivered:
      complain("the printout could not be delivered: " + printerFailure);
      return false;
  }
  // Reached only if the result is none of the enumerators above; it counts as a failure.
  return false;
}

std::string padded(std::string text, std::size_t width) {
  // Text that is already wide enough is returned whole, never cut, so a long entry pushes the rest
  // of its line to the right.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

void printListLine(const std::string& position, const std::string& name, const std::string& words,
                   const std::string& description, std::size_t positionWidth) {
  // The columns are padded while the text is still in code page 437, where one byte is one
  // character; after the conversion to UTF-8 a byte count could exceed the visible width. With a
  // position width of 2, position "3" and name "ABC" give a space, "3", two spaces, then "ABC" and
  // five spaces.
  const std::string line = rightAligned(position, positionWidth) + "  " + padded(name, 8) + "  " +
                           rightAligned(words, 5) + "  " + description;
  std::puts(shown(line).c_str());
}

}  // namespace

int listSubjects() {
  startWithoutTerminal();
  loadCatalogue();
  if (fileSkipped) return 1;
  // At least 2, the width of the heading "Nr"; a catalogue of 120 subjects makes it 3. The type is
  // spelled out because the literal 2 is an int and size() is not.
  const std::size_t positionWidth = std::max<std::size_t>(2, std::to_string(subjectCount).size());
  // The headings go through the same function as the entries, so they stand over their columns.
  printListLine("Nr", "Name", "Words", "Description", positionWidth);
  for (int i = 1; i <= subjectCount; ++i) {
    const Subject& entry = SubjectCatalogue[i];
    printListLine(std::to_string(i), entry.name.str(), std::to_string(entry.wordCount),
                  entry.description.str(), positionWidth);
  }
  return 0;
}

int printSubjectPuzzles(std::string_view subject, int copies) {
  startWithoutTerminal();
  loadCatalogue();
  // Loaded once before the loop, because printOnePuzzle reads printerPuzzleNumber for its
  // announcement.
  loadPuzzleNumbers();
  const int position = findSubject(subject);
  if (position == 0) {
    complain("no subject named or numbered " + std::string(subject) + " in the catalogue " +
             describeFile(dataFileName(settings.catalogueName + ".QZ")));
    return 1;
  }
  // The first failure ends the run, and copies announced before it stay announced. With copies
  // below 1 the loop does not run and the result is 0.
  for (int copy = 1; copy <= copies; ++copy) {
    if (!printOnePuzzle(position)) return 1;
  }
  return 0;
}
