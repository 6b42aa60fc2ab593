#pragma once
// The real printer: the printer channel named by the environment when the program starts.

#include <string>

#include "platform/printer/printer_channel.h"
#include "platform/printout/print_job.h"
#include "platform/printout/printer.h"

namespace platform {

class ChannelPrinter final : public Printer {
 public:
  ChannelPrinter() : channel_(printerChannelFromEnvironment()) {}
  bool print(const PrintJob& job, std::string& failure) override {
    return deliverPrintout(channel_, job, failure);
  }

 private:
  PrinterChannel channel_;
};

}  // namespace platform
