#pragma once
// The real printer: the printer channel named by the environment when the program starts. A PDF
// file or a web page without "%n" in its name holds the run's set of printouts. Printouts held
// for a print queue go to it with the next delivery as one job, the pupils' sheets before all
// the keys, so that a duplex printer never backs a sheet with its answers.

#include <memory>
#include <optional>
#include <string>

#include "platform/print_channel/printer_channel.h"
#include "platform/print_channel/run_set_file.h"
#include "platform/print_job/print_job.h"
#include "platform/print_job/printer.h"
#include "platform/print_job/set_document.h"

namespace platform {

class ChannelPrinter final : public Printer {
 public:
  // With the menus on the terminal, a note on stderr would write over their screen, unless
  // stderr goes elsewhere.
  explicit ChannelPrinter(bool menusOnTerminal = false);
  bool claim(std::string& failure) override;
  bool print(const PrintJob& job, std::string& failure) override;
  bool hold(const PrintJob& job) override;
  bool deliverHeld(std::string& failure) override;
  std::string lastDestination() const override { return lastDestination_; }
  std::string lastNote() const override { return lastNote_; }

 private:
  // A class set on its way to a print queue as one job, drawn as its printouts come.
  struct QueueSet {
    PrinterChannel queue;  // as looked up for its first printout
    StringSink pdf;
    std::unique_ptr<SetDocument> document;
    std::string firstTitle;
    int lastNumber = 0;
    int count = 0;
  };
  // Starts the set for its first printout; false when the PDF cannot be begun.
  bool startQueueSet(const PrinterChannel& queue);
  void addToQueueSet(const PrintJob& job);
  // Sends the queue set, with `job` last when given; false with the reason, the set dropped.
  bool deliverQueueSet(const PrintJob* job, std::string& failure);

  PrinterChannel channel_;
  PrintServerMemory server_;
  std::optional<RunSetFile> runSet_;
  std::unique_ptr<QueueSet> queueSet_;
  std::string lastDestination_;
  std::string lastNote_;
};

}  // namespace platform
