/*
 * Turns the environment's settings into a channel and carries printouts to the place it names.
 * deliverPrintout has lookedUpChannel replace an unnamed or default destination by a named queue
 * or the text file, then goes by the kind: a PDF or web page replaces its file, a queue is sent a
 * PDF made in memory, and the rest leaves through printAsText in the channel's character set.
 * Failures come back as false or an empty optional with the reason in `failure`. The caller's
 * PrintServerMemory carries a silent server and a paused queue over from one call to the next.
 */
#include "platform/print_channel/printer_channel.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/files/environment_value.h"
#include "platform/files/write_all.h"
#include "platform/keys/ending_signal.h"
#include "platform/print_channel/pdf_file.h"
#include "platform/print_channel/printer_command.h"
#include "platform/print_channel/printing_module.h"
#include "platform/print_channel/printout_file.h"
#include "platform/text/alphabets.h"
#include "platform/text/cp437_text.h"
#include "platform/text/utf8.h"
#include "platform/web/web_page.h"

namespace platform {

namespace {

constexpr const char* defaultPrinterFile = "mazelograf-printout.txt";
constexpr std::string_view queuePrefix = "lp:";

// Letter case does not count, so "OUT.PDF" is a PDF too. The size test comes first, since for a
// path shorter than the suffix the pointer would fall before its start.
bool endsWith(std::string_view path, std::string_view suffix) {
  return path.size() >= suffix.size() && ::strncasecmp(path.data() + path.size() - suffix.size(),
                                                       suffix.data(), suffix.size()) == 0;
}

// The prefixes are tested before the endings, so "lp:report.pdf" is a queue and "|cat > x.pdf" a
// command. "lp:" alone leaves the destination empty, which lookedUpChannel takes as the default
// queue.
PrinterChannel channelFor(const std::string& printer) {
  if (printer.empty()) return {defaultPrinterFile, PrinterKind::systemDefault};
  if (printer.front() == '|') return {printer.substr(1), PrinterKind::command};
  if (printer.starts_with(queuePrefix))
    return {printer.substr(queuePrefix.size()), PrinterKind::queue};
  if (endsWith(printer, ".pdf")) return {printer, PrinterKind::pdfFile};
  if (endsWith(printer, ".html")) return {printer, PrinterKind::webPage};
  return {printer, PrinterKind::textFile};
}

bool appendToFile(const std::string& path, std::string_view bytes, std::string& failure) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) {
    failure = "Cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  if (!writeAll(fd, bytes)) {
    // Kept before close, which may set errno itself and so hide the reason of the failed write.
    const int writeError = errno;
    ::close(fd);
    failure = "Cannot write " + path + ": " + std::strerror(writeError);
    return false;
  }
  // Some file systems report a failed write only at close, so its result counts as well.
  if (::close(fd) != 0) {
    failure = "Cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// `lacking` names what holds the character: "this printout" or "this printout's alphabet".
std::string lackedCharacterFailure(char32_t c, std::string_view lacking) {
  std::string character;
  appendUtf8(character, c);
  return "MAZELOGRAF_PRINTER_CHARSET is cp437, and code page 437 lacks letters of " +
         std::string(lacking) + ", such as " + character + " (" + codePointName(c) +
         "); unset it to print in UTF-8";
}

// The characters' code page 437 bytes appended to `out`; false at the first it lacks, with the
// failure that names it.
bool appendInCp437(std::u32string_view characters, std::string& out, std::string& failure,
                   std::string_view lacking = "this printout") {
  for (const char32_t c : characters) {
    const std::optional<unsigned char> byte = byteOf(latinAlphabet, c);
    if (!byte) {
      failure = lackedCharacterFailure(c, lacking);
      return false;
    }
    out += static_cast<char>(*byte);
  }
  return true;
}

// Whether code page 437 has every letter of the printout's alphabet; false with the failure that
// names the first it lacks.
bool cp437HasAlphabet(const PrintJob& job, std::string& failure) {
  // The converted bytes are thrown away; only whether each letter has one matters.
  std::string ignored;
  return appendInCp437(job.alphabetLetters, ignored, failure, "this printout's alphabet");
}

// The text comes in code page 437 or in UTF-8, and the channel wants one or the other; it is
// converted only where the two differ. For UTF-8 text going out in code page 437 the whole
// alphabet is tested first, so a printout is refused for a letter its alphabet has even when its
// text does not use it.
bool printAsText(const PrinterChannel& channel, const PrintJob& job, std::string& failure) {
  const std::string text = channel.answerKey == KeyChoice::on ? job.text + job.keyText : job.text;
  std::string bytes;
  if (!job.textInUtf8) {
    bytes = printerBytes(text, channel.sendsCp437);
  } else if (!channel.sendsCp437) {
    bytes = text;
  } else if (!cp437HasAlphabet(job, failure) || !utf8PrinterBytesInCp437(text, bytes, failure)) {
    return false;
  }
  if (channel.kind == PrinterKind::command)
    return pipeToCommand(channel.destination, bytes, failure);
  return appendToFile(numberedPath(channel.destination, job.puzzleNumber), bytes, failure);
}

// Each line of a printout's bytes converted into `out`, its line ends as they are; a line of one
// byte alone, the form feed, stays as it is, whatever its code. False when a line could not be.
template <typename Convert>
bool convertLines(std::string_view bytes, std::string& out, Convert convert) {
  constexpr std::string_view lineEnd = "\r\n";
  while (!bytes.empty()) {
    const std::size_t end = bytes.find(lineEnd);
    const std::string_view line = bytes.substr(0, end);
    // An `end` of 1 means one byte before the line end: "\f\r\nAB" copies the form feed and its
    // line end, then converts "AB", which has no line end and so ends the loop.
    if (end == 1) {
      out += line;
    } else if (!convert(line, out)) {
      return false;
    }
    if (end == std::string_view::npos) break;
    out += lineEnd;
    bytes.remove_prefix(end + lineEnd.size());
  }
  return true;
}

KeyChoice keyChoiceFrom(const std::string& value) {
  if (value == "1") return KeyChoice::on;
  if (value == "0") return KeyChoice::off;
  return KeyChoice::unset;
}

}  // namespace

bool sendToQueue(const PrinterChannel& queue, const std::string& title, std::string_view pdf,
                 std::string& failure, PrintServerMemory& memory) {
  const PrintingModule* module = printingModule(failure);
  if (!module) return false;
  QueueDelivery delivery = module->sendPdfToQueue(queue.destination, title, pdf, queue.serverBound);
  failure = std::move(delivery.failure);
  // A pause counts only for a job that the queue took; deliveryNote reads it from here.
  memory.lastQueuePaused = delivery.taken && delivery.queuePaused;
  return delivery.taken;
}

std::optional<std::chrono::milliseconds> parseServerWait(std::string_view text) {
  long milliseconds = 0;
  int wholeDigits = 0;
  int decimals = 0;
  bool afterPoint = false;
  for (const char c : text) {
    if (c == '.' && !afterPoint) {
      // The counters advance only for digits, as the tests before them end the condition
      // otherwise; a second point fails as a character below '0'. At most four whole digits and
      // three decimals get through, so the number stays below ten million and fits a long.
      afterPoint = true;
    } else if (c < '0' || c > '9' || (afterPoint ? ++decimals > 3 : ++wholeDigits > 4)) {
      return std::nullopt;
    } else {
      milliseconds = milliseconds * 10 + (c - '0');
    }
  }
  if (wholeDigits == 0 || (afterPoint && decimals == 0)) return std::nullopt;
  // Fills up to three decimals, which makes the digits read so far milliseconds: "1.5" gives 15
  // with one decimal, then 150 and 1500. "0.05" becomes 50 and is refused below, where the range
  // is a tenth of a second to an hour.
  for (; decimals < 3; ++decimals) milliseconds *= 10;
  if (milliseconds < 100 || milliseconds > 3600 * 1000) return std::nullopt;
  return std::chrono::milliseconds(milliseconds);
}

// An unset choice counts as yes here, while printAsText adds the key only when it is on: without a
// setting, PDFs and web pages carry the answers and text printouts do not.
bool showsAnswers(const PrinterChannel& channel) { return channel.answerKey != KeyChoice::off; }

// A value that is not understood is no error: the setting then stays as if it had not been given.
// The character set is compared without regard to case, the layout exactly.
PrinterChannel printerChannelFromEnvironment() {
  PrinterChannel channel = channelFor(environmentValue("MAZELOGRAF_PRINTER"));
  channel.sendsCp437 =
      ::strcasecmp(environmentValue("MAZELOGRAF_PRINTER_CHARSET").c_str(), "cp437") == 0;
  channel.answerKey = keyChoiceFrom(environmentValue("MAZELOGRAF_ANSWER_KEY"));
  if (environmentValue("MAZELOGRAF_PDF_LAYOUT") == "worksheet")
    channel.layout = PdfLayout::worksheet;
  if (const auto wait = parseServerWait(environmentValue("MAZELOGRAF_PRINT_SERVER_WAIT")))
    channel.serverBound = *wait;
  return channel;
}

PdfChoices pdfChoicesOf(const PrinterChannel& channel) {
  return {showsAnswers(channel), channel.layout};
}

std::string printerBytes(std::string_view bytes, bool sendsCp437) {
  if (sendsCp437) return std::string(bytes);
  std::string converted;
  convertLines(bytes, converted, [](std::string_view line, std::string& out) {
    out += cp437TextToUtf8(line);
    return true;
  });
  return converted;
}

bool utf8PrinterBytesInCp437(std::string_view utf8, std::string& bytes, std::string& failure) {
  bytes.clear();
  return convertLines(utf8, bytes, [&failure](std::string_view line, std::string& out) {
    // A line that cannot be decoded becomes the replacement character, which code page 437 lacks,
    // so the conversion fails with a reason.
    return appendInCp437(decodeUtf8(line).value_or(U"\uFFFD"), out, failure);
  });
}

std::string numberedPath(std::string_view path, int number) {
  std::string numbered;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Each "%n" is replaced and there is no way to escape one: with number 12, "sheet%n.pdf" gives
    // "sheet12.pdf" and "%%n" gives "%12". A path without it stays the same for all puzzles.
    if (path.substr(i, 2) == "%n") {
      numbered += std::to_string(number);
      ++i;
    } else {
      numbered += path[i];
    }
  }
  return numbered;
}

void reportControlCharacters(const PagePuzzle& puzzle, const PrinterChannel& channel) {
  if (!channel.namesControlCharacters) return;
  for (const std::string& note : controlCharacterNotes({&puzzle, 1}))
    std::fprintf(stderr, "mazelograf: web page: %s\n", note.c_str());
}

std::string reportedWebPage(std::span<const PagePuzzle> puzzles, const PrinterChannel& channel,
                            bool listsPuzzles) {
  for (const PagePuzzle& puzzle : puzzles) reportControlCharacters(puzzle, channel);
  return webPage(puzzles, {listsPuzzles, showsAnswers(channel)});
}

bool deliverPrintout(const PrinterChannel& channel, const PrintJob& job, std::string& failure,
                     PrintServerMemory& memory) {
  // Cleared first, so that a delivery that fails on the way to the queue does not keep the pause
  // of an earlier one.
  memory.lastQueuePaused = false;
  const std::optional<PrinterChannel> target = lookedUpChannel(channel, memory, failure);
  if (!target) return false;
  switch (target->kind) {
    case PrinterKind::pdfFile:
      return writePdfFile(numberedPath(target->destination, job.puzzleNumber), job,
                          pdfChoicesOf(*target), failure);
    case PrinterKind::webPage: {
      const std::string page = reportedWebPage({&job.page, 1}, *target, false);
      return replacePrintoutFile(numberedPath(target->destination, job.puzzleNumber), page,
                                 failure);
    }
    case PrinterKind::queue: {
      std::string pdf;
      return makePdf(job, pdfChoicesOf(*target), pdf, failure) &&
             sendToQueue(*target, job.title, pdf, failure, memory);
    }
    case PrinterKind::textFile:
    case PrinterKind::command:
    // Listed to complete the switch: lookedUpChannel has already made it a queue or the text file.
    case PrinterKind::systemDefault:
      break;
  }
  return printAsText(*target, job, failure);
}

// Without a variable the default destination is looked for anew at each printout, so that a
// printer set up while the program runs is used from the next printout on.
std::optional<PrinterChannel> lookedUpChannel(const PrinterChannel& channel,
                                              PrintServerMemory& memory, std::string& failure) {
  // A queue asked for without a name must be found, or the printout fails; the system default may
  // fall back to the text file. Other channels come back unchanged, which makes a second lookup
  // harmless.
  const bool unnamedQueue = channel.kind == PrinterKind::queue && channel.destination.empty();
  if (!unnamedQueue && channel.kind != PrinterKind::systemDefault) return channel;
  PrinterChannel target = channel;
  target.kind = PrinterKind::queue;
  // Once a server was silent, the system default goes straight to the text file without waiting
  // for it again. An unnamed queue still asks each time, as it has no file to fall back on.
  if (unnamedQueue || !memory.silent) {
    const PrintingModule* module = printingModule(failure);
    // Without the module even the system default fails here; the text file is used only after a
    // lookup that found no queue, or once the server was silent.
    if (!module) return std::nullopt;
    const DefaultQueue queue = module->defaultQueue(channel.serverBound);
    // A lookup cut short because the program is to end found neither an absent default nor a
    // silent server: the printout under way is given up, not sent to the text file.
    if (queue.name.empty() && recordedEndingSignal() != 0) {
      failure = queue.failure;
      return std::nullopt;
    }
    memory.silent = memory.silent || (!unnamedQueue && queue.serverSilent);
    target.destination = queue.name;
    if (!queue.name.empty()) return target;
    if (unnamedQueue) {
      failure = "No default printer: " + queue.failure;
      return std::nullopt;
    }
  }
  target.destination = defaultPrinterFile;
  target.kind = PrinterKind::textFile;
  return target;
}

std::string destinationText(const PrinterChannel& channel, int puzzleNumber) {
  switch (channel.kind) {
    case PrinterKind::queue:
      return "queue " + channel.destination;
    case PrinterKind::command:
      return "command " + channel.destination;
    case PrinterKind::pdfFile:
    case PrinterKind::webPage:
    case PrinterKind::textFile:
    case PrinterKind::systemDefault:
      break;
  }
  const std::filesystem::path path = numberedPath(channel.destination, puzzleNumber);
  // The path is made absolute from the current directory and quoted for a shell: "a b.txt" in /tmp
  // gives '/tmp/a b.txt', quotes included.
  return quotedForShell(std::filesystem::absolute(path).lexically_normal().string());
}

std::string deliveryNote(const PrinterChannel& channel, const PrintServerMemory& memory) {
  if (channel.kind != PrinterKind::queue || !memory.lastQueuePaused) return "";
  return "queue " + channel.destination + " is paused";
}

std::string quotedForShell(std::string_view text) {
  const auto plain = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("/._-+,:@%=").find(c) != std::string_view::npos;
  };
  if (!text.empty() && std::ranges::all_of(text, plain)) return std::string(text);
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote in the text closes them, adds an
  // escaped quote and opens them again: it's becomes 'it'\''s'. An empty text gives '', which a
  // shell still takes as an argument.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace platform
