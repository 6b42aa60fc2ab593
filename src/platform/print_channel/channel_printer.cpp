/*
 * Takes printouts to their destination in one of three ways: gathered in a file that holds the
 * whole run, gathered for a queue in a PDF kept in memory, or delivered one by one. The
 * constructor settles from the environment whether there is a run file; hold() opens a queue set
 * when needed, and the next print() or deliverHeld() sends it and leaves none open. A delivery
 * that succeeds sets the destination and note reported afterwards; one that fails leaves those of
 * the delivery before.
 */
#include "platform/print_channel/channel_printer.h"

#include <unistd.h>

#include "platform/print_channel/pdf_file.h"
#include "platform/print_channel/printing_module.h"
#include "platform/web/web_page.h"

namespace platform {

namespace {

// With "%n" each puzzle gets a file of its own, so nothing is gathered: "class.pdf" holds the run,
// "class%n.pdf" does not.
bool holdsARunSet(const PrinterChannel& channel) {
  return (channel.kind == PrinterKind::pdfFile || channel.kind == PrinterKind::webPage) &&
         channel.destination.find("%n") == std::string::npos;
}

// The page of the run, which names each control character of a puzzle's texts on stderr as the
// puzzle goes in, where the channel names them.
class ReportedWebPage final : public SetDocument {
 public:
  ReportedWebPage(const PrinterChannel& channel, SetSink& sink)
      : channel_(channel), page_(startWebPage({true, showsAnswers(channel)}, sink)) {}
  void add(const PrintJob& job) override {
    reportControlCharacters(job.page, channel_);
    page_->add(job);
  }
  bool finish(std::string& failure) override { return page_->finish(failure); }

 private:
  PrinterChannel channel_;
  std::unique_ptr<SetDocument> page_;
};

SetDocumentStart setDocument(const PrinterChannel& channel) {
  if (channel.kind == PrinterKind::webPage) {
    return [channel](SetSink& sink, std::string&) {
      return std::make_unique<ReportedWebPage>(channel, sink);
    };
  }
  return [choices = pdfChoicesOf(channel)](SetSink& sink, std::string& failure) {
    const PrintingModule* module = printingModule(failure);
    return module ? module->startPdfSet(choices, sink, failure) : nullptr;
  };
}

}  // namespace

ChannelPrinter::ChannelPrinter(bool menusOnTerminal) : channel_(printerChannelFromEnvironment()) {
  // Set before the run set is made, because setDocument copies the channel and a later change
  // would not reach the page's notes.
  channel_.namesControlCharacters = !menusOnTerminal || ::isatty(STDERR_FILENO) == 0;
  if (holdsARunSet(channel_)) runSet_.emplace(channel_.destination, setDocument(channel_));
}

bool ChannelPrinter::claim(std::string& failure) { return !runSet_ || runSet_->claim(failure); }

bool ChannelPrinter::startQueueSet(const PrinterChannel& queue) {
  std::string failure;
  const PrintingModule* module = printingModule(failure);
  if (!module) return false;
  queueSet_ = std::make_unique<QueueSet>();
  queueSet_->queue = queue;
  queueSet_->document = module->startPdfSet(pdfChoicesOf(queue), queueSet_->pdf, failure);
  // A set without a document is dropped at once: addToQueueSet and deliverQueueSet use the
  // document unchecked whenever queueSet_ is set.
  if (!queueSet_->document) queueSet_.reset();
  return queueSet_ != nullptr;
}

void ChannelPrinter::addToQueueSet(const PrintJob& job) {
  if (queueSet_->count++ == 0) queueSet_->firstTitle = job.title;
  queueSet_->lastNumber = job.puzzleNumber;
  queueSet_->document->add(job);
}

bool ChannelPrinter::deliverQueueSet(const PrintJob* job, std::string& failure) {
  if (job) addToQueueSet(*job);
  // Taken out of the member first, so that each return below leaves no set open and the next
  // hold() begins a new one.
  const std::unique_ptr<QueueSet> set = std::move(queueSet_);
  if (!set->document->finish(failure)) return false;
  // A first title "Puzzle 3" and a last number 5 give "Puzzle 3 to 5"; a single printout keeps its
  // own title.
  const std::string title = set->count == 1
                                ? set->firstTitle
                                : set->firstTitle + " to " + std::to_string(set->lastNumber);
  if (!sendToQueue(set->queue, title, set->pdf.bytes(), failure, server_)) return false;
  lastDestination_ = destinationText(set->queue, set->lastNumber);
  lastNote_ = deliveryNote(set->queue, server_);
  return true;
}

bool ChannelPrinter::print(const PrintJob& job, std::string& failure) {
  if (queueSet_) return deliverQueueSet(&job, failure);
  if (!claim(failure)) return false;
  // Looked up here so that the destination text names what was really used; deliverPrintout looks
  // it up again, but a resolved target comes back unchanged.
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

// A held printout that could not be written is printed at once instead, which then fails with
// the reason; so is one for a queue that cannot be looked up now. The set of a queue goes to the
// queue its first printout found.
bool ChannelPrinter::hold(const PrintJob& job) {
  if (runSet_) return runSet_->hold(job);
  if (!queueSet_) {
    std::string notNow;
    const std::optional<PrinterChannel> target = lookedUpChannel(channel_, server_, notNow);
    if (!target || target->kind != PrinterKind::queue || !startQueueSet(*target)) return false;
  }
  addToQueueSet(job);
  return true;
}

bool ChannelPrinter::deliverHeld(std::string& failure) {
  if (queueSet_) return deliverQueueSet(nullptr, failure);
  if (!runSet_ || !runSet_->holds()) return true;
  if (!runSet_->write(nullptr, failure)) return false;
  // The number is not used: a run set's path has no "%n" to replace.
  lastDestination_ = destinationText(channel_, 0);
  lastNote_.clear();
  return true;
}

}  // namespace platform
