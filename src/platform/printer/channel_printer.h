#pragma once
// The real printer: the printer channel named by the environment when the program starts.

#include <string>

#include "platform/print_job.h"
#include "platform/printer.h"
#include "platform/printer/printer_channel.h"

namespace platform {

class ChannelPrinter final : public Printer {
 public:
  ChannelPrinter() : channel_(printerChannelFromEnvironment()) {}
  bool print(const PrintJob& job, std::string& failure) override {
    const PrinterChannel target = lookedUpChannel(channel_);
    if (!deliverPrintout(target, job, failure)) return false;
    lastDestination_ = destinationText(target, job.puzzleNumber);
    return true;
  }
  std::string lastDestination() const override { return lastDestination_; }

 private:
  PrinterChannel channel_;
  std::string lastDestination_;
};

}  // namespace platform
