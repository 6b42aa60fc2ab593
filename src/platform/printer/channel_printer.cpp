/*
 * Sends printouts one by one to the channel or, when a PDF or web page has one fixed file, gathers
 * them in a run set. The constructor decides this once, and print, hold and deliverHeld then go by
 * whether runSet_ exists.
 */
#include "platform/printer/channel_printer.h"

#include "platform/printer/pdf_file.h"
#include "platform/web/web_page.h"

namespace platform {

namespace {

bool holdsARunSet(const PrinterChannel& channel) {
  // With %n the file name varies by puzzle, so there is no common file to gather a set in.
  return (channel.kind == PrinterKind::pdfFile || channel.kind == PrinterKind::webPage) &&
         channel.destination.find("%n") == std::string::npos;
}

SetRenderer setRenderer(const PrinterChannel& channel) {
  const bool withAnswers = showsAnswers(channel);
  if (channel.kind == PrinterKind::webPage) {
    return [withAnswers](const std::vector<PrintJob>& jobs, std::string& page, std::string&) {
      std::vector<PagePuzzle> puzzles;
      for (const PrintJob& job : jobs) puzzles.push_back(job.page);
      page = webPage(puzzles, {true, withAnswers});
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

bool ChannelPrinter::print(const PrintJob& job, std::string& failure) {
  // Renders the whole file again: the jobs already written, those held, then this one.
  if (runSet_) return runSet_->write(&job, failure);
  return deliverPrintout(channel_, job, failure, server_);
}

bool ChannelPrinter::hold(const PrintJob& job) {
  if (!runSet_) return false;
  runSet_->hold(job);
  return true;
}

bool ChannelPrinter::deliverHeld(std::string& failure) {
  // With no run set or nothing held this succeeds without touching the file; the null job adds
  // nothing to those held.
  return !runSet_ || !runSet_->holds() || runSet_->write(nullptr, failure);
}

}  // namespace platform
