#include "platform/printer/channel_printer.h"

#include "platform/printer/pdf_file.h"

namespace platform {

namespace {

bool holdsARunSet(const PrinterChannel& channel) {
  return channel.kind == PrinterKind::pdfFile &&
         channel.destination.find("%n") == std::string::npos;
}

}  // namespace

ChannelPrinter::ChannelPrinter() : channel_(printerChannelFromEnvironment()) {
  if (!holdsARunSet(channel_)) return;
  const PdfChoices choices = pdfChoicesOf(channel_);
  runSet_.emplace(channel_.destination, [choices](const std::vector<PrintJob>& jobs,
                                                  std::string& pdf, std::string& failure) {
    return makeSetPdf(jobs, choices, pdf, failure);
  });
}

bool ChannelPrinter::print(const PrintJob& job, std::string& failure) {
  if (runSet_) return runSet_->write(&job, failure);
  return deliverPrintout(channel_, job, failure, server_);
}

bool ChannelPrinter::hold(const PrintJob& job) {
  if (!runSet_) return false;
  runSet_->hold(job);
  return true;
}

bool ChannelPrinter::deliverHeld(std::string& failure) {
  return !runSet_ || !runSet_->holds() || runSet_->write(nullptr, failure);
}

}  // namespace platform
