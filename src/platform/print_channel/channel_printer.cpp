#include "platform/print_channel/channel_printer.h"

#include "platform/print_channel/pdf_file.h"

namespace platform {

namespace {

bool holdsARunSet(const PrinterChannel& channel) {
  return (channel.kind == PrinterKind::pdfFile || channel.kind == PrinterKind::webPage) &&
         channel.destination.find("%n") == std::string::npos;
}

SetRenderer setRenderer(const PrinterChannel& channel) {
  const bool withAnswers = showsAnswers(channel);
  if (channel.kind == PrinterKind::webPage) {
    return [withAnswers](const std::vector<PrintJob>& jobs, std::string& page, std::string&) {
      std::vector<PagePuzzle> puzzles;
      for (const PrintJob& job : jobs) puzzles.push_back(job.page);
      page = reportedWebPage(puzzles, true, withAnswers);
      return true;
    };
  }
  return [choices = pdfChoicesOf(channel)](const std::vector<PrintJob>& jobs, std::string& pdf,
                                           std::string& failure) {
    return makeSetPdf(jobs, choices, pdf, failure);
  };
}

}  // namespace

ChannelPrinter::ChannelPrinter() : channel_(printerChannelFromEnvironment()) {
  if (holdsARunSet(channel_)) runSet_.emplace(channel_.destination, setRenderer(channel_));
}

bool ChannelPrinter::claim(std::string& failure) { return !runSet_ || runSet_->claim(failure); }

bool ChannelPrinter::print(const PrintJob& job, std::string& failure) {
  if (!claim(failure)) return false;
  const std::optional<PrinterChannel> target = lookedUpChannel(channel_, server_, failure);
  if (!target) return false;
  const bool delivered =
      runSet_ ? runSet_->write(&job, failure) : deliverPrintout(*target, job, failure, server_);
  if (delivered) {
    lastDestination_ = destinationText(*target, job.puzzleNumber);
    lastNote_ = deliveryNote(*target, server_);
  }
  return delivered;
}

bool ChannelPrinter::hold(const PrintJob& job) {
  if (!runSet_) return false;
  runSet_->hold(job);
  return true;
}

bool ChannelPrinter::deliverHeld(std::string& failure) {
  if (!runSet_ || !runSet_->holds()) return true;
  if (!runSet_->write(nullptr, failure)) return false;
  lastDestination_ = destinationText(channel_, 0);
  lastNote_.clear();
  return true;
}

}  // namespace platform
