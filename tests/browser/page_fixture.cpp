// For the browser test: makes printer puzzles as --print does, through the real printer channel,
// and writes the generator's table of each printed puzzle to a side file, one JSON line a puzzle:
// its number, its rows, each hidden word with its first and last cells, the message words. The
// test plays the page from this table; the page itself keeps the table encoded.
//   page_fixture TABLE_FILE --print SUBJECT [OPTIONS]

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/keys/keyboard.h"
#include "platform/print_channel/channel_printer.h"
#include "platform/print_job/printer.h"
#include "platform/random/clock.h"
#include "platform/screen/display.h"
#include "shell/batch_run.h"
#include "shell/command_line.h"

namespace {

std::string quoted(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      json += escaped;
      continue;
    }
    if (c == '"' || c == '\\') json += '\\';
    json += c;
  }
  return json + "\"";
}

std::string tableLine(const platform::PagePuzzle& page) {
  std::string line = "{\"number\":" + std::to_string(page.number) + ",\"rows\":[";
  for (std::size_t i = 0; i < page.rows.size(); ++i)
    line += (i > 0 ? "," : "") + quoted(page.rows[i]);
  line += "],\"words\":[";
  for (std::size_t i = 0; i < page.words.size(); ++i) {
    const platform::PageWord& word = page.words[i];
    line += std::string(i > 0 ? "," : "") + "{\"text\":" + quoted(word.text) + ",\"first\":[" +
            std::to_string(word.firstRow) + "," + std::to_string(word.firstColumn) +
            "],\"last\":[" + std::to_string(word.lastRow) + "," + std::to_string(word.lastColumn) +
            "]}";
  }
  line += "],\"message\":[";
  for (std::size_t i = 0; i < page.messageWords.size(); ++i)
    line += (i > 0 ? "," : "") + quoted(page.messageWords[i]);
  return line + "]}\n";
}

// The channel's printer, which also writes the table of each puzzle it delivered.
class TablePrinter final : public platform::Printer {
 public:
  explicit TablePrinter(const char* tablePath) : table_(tablePath) {}
  // A delivery takes the held printouts along.
  bool print(const platform::PrintJob& job, std::string& failure) override {
    std::vector<platform::PrintJob> jobs = takeHeld();
    jobs.push_back(job);
    return channel_.print(job, failure) && writeTable(jobs);
  }
  bool hold(const platform::PrintJob& job) override {
    if (!channel_.hold(job)) return false;
    held_.push_back(job);
    return true;
  }
  bool deliverHeld(std::string& failure) override {
    const std::vector<platform::PrintJob> jobs = takeHeld();
    return channel_.deliverHeld(failure) && writeTable(jobs);
  }

 private:
  std::vector<platform::PrintJob> takeHeld() {
    std::vector<platform::PrintJob> jobs;
    jobs.swap(held_);
    return jobs;
  }
  bool writeTable(const std::vector<platform::PrintJob>& jobs) {
    for (const platform::PrintJob& job : jobs) table_ << tableLine(job.page);
    return static_cast<bool>(table_.flush());
  }

  platform::ChannelPrinter channel_;
  std::vector<platform::PrintJob> held_;
  std::ofstream table_;
};

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line =
      parseCommandLine(std::vector<std::string_view>(argv + std::min(argc, 2), argv + argc));
  if (argc < 2 || line.kind != RunKind::print) {
    std::fputs("usage: page_fixture TABLE_FILE --print SUBJECT [OPTIONS]\n", stderr);
    return 2;
  }
  platform::HeadlessBackend headless;
  platform::SystemClock clock;
  TablePrinter printer(argv[1]);
  platform::installDisplay(headless);
  platform::installKeyboard(headless);
  platform::installClock(clock);
  platform::installPrinter(printer);
  platform::prepareDefaultDrive();
  return printSubjectPuzzles(line);
}
