// --print: printer puzzles of one subject, each made as main-menu choice "2" makes it once the
// picker has chosen that subject.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "generator/generate.h"
#include "generator/puzzle.h"
#include "platform/keys/ending_signal.h"
#include "platform/print_job/printer.h"
#include "platform/terminal/terminal_session.h"
#include "platform/text/alphabets.h"
#include "print/page_layout.h"
#include "print/printer_puzzle.h"
#include "settings/settings.h"
#include "shell/batch_common.h"
#include "shell/batch_run.h"
#include "shell/grid_fit.h"
#include "shell/hiding_rules.h"
#include "storage/catalogue.h"
#include "storage/data_lock.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/puzzle_numbers.h"
#include "storage/storage_state.h"
#include "storage/used_flag_notes.h"
#include "storage/word_file.h"
#include "subjects/picker.h"

namespace {

std::string subjectName(int position) { return storageState.SubjectCatalogue[position].name.str(); }

std::string announcement(int number, int subject, PuzzleCounts counts) {
  return "MAZELOGRAF nr " + std::to_string(number) + ": " + shown(subjectName(subject)) + ", " +
         counted(counts.hiddenWords, "word") + " hidden, " +
         counted(counts.messageWords, "message word");
}

// The puzzles made so far whose printouts the printer has not delivered yet, as a file that holds
// the run's set is written once after the last; each is announced once it is delivered.
struct UndeliveredPuzzles {
  std::int16_t firstNumber = 0;
  std::vector<std::string> announcements;

  void add(int number, std::string line) {
    if (announcements.empty()) firstNumber = static_cast<std::int16_t>(number);
    announcements.push_back(std::move(line));
  }
  void announceDelivered() {
    const std::string destination = platform::installedPrinter().lastDestination();
    const std::string note = platform::installedPrinter().lastNote();
    std::string where = destination.empty() ? "" : "; printed to " + destination;
    if (!note.empty()) where = "; queued; " + note;
    for (const std::string& line : announcements) std::puts((line + where).c_str());
    std::fflush(stdout);
    announcements.clear();
    // The words of printouts delivered stay used; only those of the ones after can come back.
    startNotingUsedFlags();
  }
  // The printer dropped the puzzles it held, and the last one if it failed with them: their
  // numbers are free again.
  // The numbers stay unused when another run has taken one since; the line says which it was.
  void giveBack() {
    const bool givenBack = announcements.empty() ||
                           firstNumber == storageState.printerPuzzleNumber ||
                           givePrinterPuzzleNumbersBack(firstNumber);
    if (announcements.size() > 1) {
      complain("the " + std::to_string(announcements.size()) +
               " puzzles of this run were not delivered; " +
               (givenBack ? "the next puzzle gets number " + std::to_string(firstNumber) + " again"
                          : "their numbers stay unused, as another run has taken numbers since"));
    }
    announcements.clear();
  }
};

// Before the run ends early, what the printer holds goes out.
void deliverHeldPuzzles(UndeliveredPuzzles& undelivered) {
  std::string failure;
  if (platform::installedPrinter().deliverHeld(failure)) {
    undelivered.announceDelivered();
    return;
  }
  complain("the printout could not be delivered: " + failure);
  undelivered.giveBack();
}

std::string puzzleSize(const PuzzleRequest& request) {
  return std::to_string(request.rows) + " x " + std::to_string(request.columns);
}

// "a 12 x 12", "an 8 x 8", "an 11 x 11".
std::string aPuzzleSize(const PuzzleRequest& request) {
  const int rows = request.rows;
  return (rows == 8 || rows == 11 || rows == 18 ? "an " : "a ") + puzzleSize(request);
}

GridSize printerSize(const PuzzleRequest& request) { return {request.rows, request.columns}; }

std::string sizeOption(GridSize size) {
  return std::to_string(size.rows) + "x" + std::to_string(size.columns);
}

int subjectLetters(int subject) {
  return eligibleLetters(storageState.SubjectCatalogue[subject].wordCount);
}

// What the run would need, and the largest grid of the shape asked that the subject does fill.
std::string tooFewLetters(const PuzzleRequest& request) {
  const int subject = request.subject;
  const std::string name = shown(subjectName(subject));
  const std::string needs =
      "too few letters in subject " + name + " for " + aPuzzleSize(request) +
      " printer puzzle: it needs " + std::to_string(lettersNeededFor(printerSize(request))) +
      " letters of words, " + name + " has " + std::to_string(subjectLetters(subject));
  const std::optional<GridSize> fits =
      largestFilledGrid(printerSize(request), subjectLetters(subject));
  if (!fits) return needs + "; it fills no grid of that shape: give it more words";
  return needs + "; the largest grid of that shape it fills is --size " + sizeOption(*fits) +
         " (--size fit makes it)";
}

// One puzzle as the menu choice makes it once the picker has chosen `subject`; false after a
// failure, which has been named.
bool printOnePuzzle(const PuzzleRequest& request, Delivery delivery,
                    UndeliveredPuzzles& undelivered) {
  const int subject = request.subject;
  if (loadWordFile(static_cast<std::int16_t>(subject)).fileSkipped) {
    complain("no puzzle made: the words of " + shown(subjectName(subject)) + " could not be read");
    return false;
  }
  const PrinterPuzzle made = makePrinterPuzzle(request, delivery);
  const PrinterPuzzleResult result = made.result;
  const int number = made.number;
  if (result == PrinterPuzzleResult::printed || result == PrinterPuzzleResult::held ||
      result == PrinterPuzzleResult::numberNotSaved || result == PrinterPuzzleResult::notDelivered)
    undelivered.add(number, announcement(number, subject, made.counts));
  switch (result) {
    case PrinterPuzzleResult::printed:
      undelivered.announceDelivered();
      return true;
    case PrinterPuzzleResult::held:
      return true;
    case PrinterPuzzleResult::numberNotSaved:
      deliverHeldPuzzles(undelivered);
      complain("the next printer puzzle number could not be saved");
      return false;
    case PrinterPuzzleResult::discarded:
      deliverHeldPuzzles(undelivered);
      // A lock given up has been named already; no file was skipped then.
      if (!lastLockTakeGivenUp()) complain("puzzle discarded: a file it needed was skipped");
      return false;
    case PrinterPuzzleResult::tooFewLetters:
      deliverHeldPuzzles(undelivered);
      complain(tooFewLetters(request));
      return false;
    case PrinterPuzzleResult::notDelivered:
      complain("the printout could not be delivered: " + made.printerFailure);
      undelivered.giveBack();
      return false;
    case PrinterPuzzleResult::notClaimed:  // only ever before the first puzzle
      complain(made.printerFailure);
      return false;
  }
  return false;
}

// The puzzles of the subject at `position`: the options of the line over the settings and the
// environment, and the words to avoid.
PuzzleRequest requestOf(const CommandLine& line, int position, const AvoidedWordLists& avoided) {
  PuzzleRequest request{settings.printerRows, settings.printerColumns, settings.emptyCellPercentage,
                        hidingRulesOfEnvironment(), static_cast<std::int16_t>(position)};
  request.rules.avoided = avoided;
  if (line.size) {
    request.rows = static_cast<std::int16_t>(line.size->rows);
    request.columns = static_cast<std::int16_t>(line.size->columns);
  }
  if (line.directions) request.rules.directions = *line.directions;
  if (line.eachWordOnce) request.rules.eachWordOnce = true;
  return request;
}

// The words that no line of the grid is long enough for are left out of every puzzle; fewer
// directions than all may leave the rows or the columns unused.
void nameWordsTooLong(const PuzzleRequest& request) {
  const int subject = request.subject;
  const GridSize size = printerSize(request);
  const int longest = longestLine(size, request.rules.directions);
  std::string words;
  for (int i = 1; i <= storageState.SubjectCatalogue[subject].wordCount; ++i) {
    const std::string word = storageState.WordList[i].text.str();
    const auto length = static_cast<int>(word.size());
    if (length > longest && length <= storageState.effectiveMaxWordLength)
      words += (words.empty() ? "" : ", ") +
               platform::textToUtf8(storageState.SubjectCatalogue[subject].alphabet, word);
  }
  if (words.empty()) return;
  const bool everyLine = longest == std::max(size.rows, size.columns);
  complain(
      everyLine
          ? "left out, longer than the " + puzzleSize(request) + " grid is wide or high: " + words
          : "left out, longer than the lines words may run along in the " + puzzleSize(request) +
                " grid (" + std::to_string(longest) + " cells): " + words);
}

// The words of the subject, read before the first puzzle; for --size fit the request's size
// becomes the largest grid of the settings' shape that they fill. False after a failure, which
// has been named.
bool prepareRun(PuzzleRequest& request, bool sizeFit) {
  const int subject = request.subject;
  if (loadWordFile(static_cast<std::int16_t>(subject)).fileSkipped) {
    complain("no puzzle made: the words of " + shown(subjectName(subject)) + " could not be read");
    return false;
  }
  if (sizeFit) {
    const std::optional<GridSize> fits =
        largestFilledGrid(printerSize(request), subjectLetters(subject));
    if (!fits) {
      complain(tooFewLetters(request));
      return false;
    }
    request.rows = static_cast<std::int16_t>(fits->rows);
    request.columns = static_cast<std::int16_t>(fits->columns);
  }
  if (subjectLetters(subject) >= lettersNeededFor(printerSize(request))) nameWordsTooLong(request);
  return true;
}

}  // namespace

int printSubjectPuzzles(const CommandLine& line, const AvoidedWordLists& avoided) {
  const std::string_view subject = line.subject;
  startWithoutTerminal();
  platform::catchEndingSignals();
  loadCatalogue();
  loadPuzzleNumbers();
  const int position = findSubjectOrSay(subject);
  if (position == 0) return 1;
  PuzzleRequest request = requestOf(line, position, avoided);
  if (!prepareRun(request, line.sizeFit)) return 1;
  UndeliveredPuzzles undelivered;
  startNotingUsedFlags();
  for (int copy = 1; copy <= line.copies; ++copy) {
    const Delivery delivery = copy < line.copies ? Delivery::withNext : Delivery::now;
    const bool printed = printOnePuzzle(request, delivery, undelivered);
    // As in the menus, an ending signal ends the run once the printout under way is delivered
    // or its number given back; the printouts held for the set file go unwritten, and the words
    // of every printout not delivered get back the used marks they had.
    if (const int signalNumber = platform::recordedEndingSignal(); signalNumber != 0) {
      undelivered.giveBack();
      giveUsedFlagsBack();
      return 128 + signalNumber;
    }
    if (!printed) return 1;
  }
  return standardOutputWritten() ? 0 : 1;
}
