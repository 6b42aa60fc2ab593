#pragma once
// Where printouts go, as MAZELOGRAF_PRINTER names it:
//   a path ending in ".pdf" (any case)  a PDF file; without "%n" it holds the run's set of
//                                       printouts (see ChannelPrinter);
//   a path ending in ".html" (any case) a web page to play in a browser; without "%n" it holds
//                                       the run's set of printouts;
//   "lp:" or "lp:QUEUE"                 each printout a PDF job for the default CUPS destination
//                                       or the queue named (a run's class set one job, see
//                                       ChannelPrinter);
//   "|command"                          each printout one job piped to the command, as text;
//   any other path                      each printout appended to the file, as text;
//   unset or empty                      the default CUPS destination when a server has one,
//                                       else the text file mazelograf-printout.txt.
// In a path, "%n" stands for the puzzle number. MAZELOGRAF_PRINTER_CHARSET is "utf-8" (the
// default) or "cp437", for the text destinations; a printout in UTF-8 (a puzzle of another
// alphabet than latin) is refused there when its alphabet has a letter code page 437 lacks, or
// it holds another character that code page lacks.
// MAZELOGRAF_ANSWER_KEY "1" or "0" adds the answer key to each printout or leaves it out; unset,
// PDFs have it and texts do not. Web pages have a "Show the answers" button unless it is "0".
// MAZELOGRAF_PDF_LAYOUT "worksheet" lays PDF pages out for pupils; "printout", the default, as
// the text printout. MAZELOGRAF_PRINT_SERVER_WAIT is how long a print server may keep silent, in
// seconds (10 when unset).

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/print_channel/pdf_file.h"
#include "platform/print_job/print_job.h"

namespace platform {

enum class PrinterKind { textFile, command, pdfFile, webPage, queue, systemDefault };
enum class KeyChoice { unset, on, off };

constexpr std::chrono::milliseconds defaultServerBound = std::chrono::seconds(10);

// A wait as MAZELOGRAF_PRINT_SERVER_WAIT gives it: seconds from 0.1 to 3600, written as digits
// with at most three after a point, such as "30" or "0.5".
std::optional<std::chrono::milliseconds> parseServerWait(std::string_view text);

struct PrinterChannel {
  std::string destination;  // the path, the command without its "|", or the queue name
  PrinterKind kind = PrinterKind::systemDefault;
  bool sendsCp437 = false;  // text goes out as it stands instead of as UTF-8
  KeyChoice answerKey = KeyChoice::unset;
  PdfLayout layout = PdfLayout::printout;  // MAZELOGRAF_PDF_LAYOUT
  // How long a print server may keep silent: in connecting, and at each later wait for an answer.
  std::chrono::milliseconds serverBound = defaultServerBound;
  // Whether a web page's control characters are named on stderr: not where that would write
  // over the menus' screen.
  bool namesControlCharacters = true;
};

PrinterChannel printerChannelFromEnvironment();

// Whether printouts come with their answers: the answer key, the web page's "Show the answers".
bool showsAnswers(const PrinterChannel& channel);

// The bytes as the printer gets them: code page 437 bytes from 128 up become UTF-8 unless the
// channel sends code page 437; every byte below 128 (line ends and form feed too) is unchanged,
// and so is a line of one byte alone, the form feed, whatever its code.
std::string printerBytes(std::string_view bytes, bool sendsCp437);

// A UTF-8 printout's bytes in code page 437 for a channel that sends it, lines of one byte alone
// (the form feed) as they are; false when code page 437 lacks one of its characters, with the
// failure that names it.
bool utf8PrinterBytesInCp437(std::string_view utf8, std::string& bytes, std::string& failure);

// The path with every "%n" replaced by the number.
std::string numberedPath(std::string_view path, int number);

// What a run has learnt of the print server that might have a default destination: one that
// took the connection and did not answer is not asked again in this run. And whether the last
// printout delivered waits in a paused queue.
struct PrintServerMemory {
  bool silent = false;
  bool lastQueuePaused = false;
};

// What the channel's PDFs hold.
PdfChoices pdfChoicesOf(const PrinterChannel& channel);

// The web page of the puzzles; each control character of their texts, which the page shows as
// U+FFFD, is named on stderr where the channel names them.
std::string reportedWebPage(std::span<const PagePuzzle> puzzles, const PrinterChannel& channel,
                            bool listsPuzzles);
// Names those control characters of the puzzle on stderr where the channel names them.
void reportControlCharacters(const PagePuzzle& puzzle, const PrinterChannel& channel);

// Sends a PDF to the print queue of a looked-up channel as one job with that title. On failure
// returns false with the reason.
bool sendToQueue(const PrinterChannel& queue, const std::string& title, std::string_view pdf,
                 std::string& failure, PrintServerMemory& memory);

// Delivers one printout. On failure returns false with the reason, whole, in failure.
bool deliverPrintout(const PrinterChannel& channel, const PrintJob& job, std::string& failure,
                     PrintServerMemory& memory);
inline bool deliverPrintout(const PrinterChannel& channel, const PrintJob& job,
                            std::string& failure) {
  PrintServerMemory fresh;
  return deliverPrintout(channel, job, failure, fresh);
}

// The channel with the default destination looked up, as it stands now: the default queue, or
// the text file when the printer is unset and no server has one (or its server kept silent
// before). "lp:" without a default queue gives none, with the reason in failure; so does a lookup
// that found no queue once the program is to end.
std::optional<PrinterChannel> lookedUpChannel(const PrinterChannel& channel,
                                              PrintServerMemory& memory, std::string& failure);

// Where a printout of that number goes on a looked-up channel, as a user would name it: a file's
// absolute path (quoted for the shell where it needs it), "queue NAME" or "command CMD".
std::string destinationText(const PrinterChannel& channel, int puzzleNumber);

// What the user should know of the last printout delivered to the looked-up channel beyond
// where it went: "queue NAME is paused" when it waits there; else empty.
std::string deliveryNote(const PrinterChannel& channel, const PrintServerMemory& memory);

// The text as one word for a POSIX shell: as it stands when it holds only letters, digits and
// "/._-+,:@%=", else in single quotes.
std::string quotedForShell(std::string_view text);

}  // namespace platform
