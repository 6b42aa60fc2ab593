#pragma once
// Where printouts go, and the real side: the printer channel named by the environment.

#include <string>

#include "platform/print_job.h"
#include "platform/printer_channel.h"

namespace platform {

class Printer {
 public:
  virtual ~Printer() = default;
  // Delivers one printout; on failure returns false and says why in failure.
  virtual bool print(const PrintJob& job, std::string& failure) = 0;
};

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
