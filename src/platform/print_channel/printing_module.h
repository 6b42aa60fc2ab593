#pragma once
// The printer's real side, cairo, fontconfig, libpaper and libcups, lives in a module of its own
// that is loaded when a printout first needs it (a PDF, a print queue, or the lookup of the
// default queue), so that a run that prints nothing loads none of those libraries. The module is
// found beside the program (in a build) or in the program's library directory (installed).

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_channel/pdf_file.h"
#include "platform/print_job/print_job.h"
#include "platform/print_job/set_document.h"

namespace platform {

struct DefaultQueue {
  std::string name;           // empty when there is none
  bool serverSilent = false;  // the server took the connection but did not answer
  std::string failure;        // why there is none, naming the server
};

// How a PDF job fared at its queue.
struct QueueDelivery {
  bool taken = false;        // the server confirmed the whole document
  bool queuePaused = false;  // it waits in a queue that is paused (stopped)
  std::string failure;       // why it was not taken, naming the server or the queue
};

// What the module offers.
struct PrintingModule {
  // The pages of every job in order, then their answer keys when asked, as one PDF; false with
  // the reason when it cannot be made.
  bool (*makeSetPdf)(const std::vector<PrintJob>& jobs, PdfChoices choices, std::string& pdf,
                     std::string& failure);
  // A set's PDF drawn into the sink as its printouts come, the keys at the end; nullptr with the
  // reason when it cannot be made.
  std::unique_ptr<SetDocument> (*startPdfSet)(PdfChoices choices, SetSink& sink,
                                              std::string& failure);
  // The print server's default destination, given up when the server keeps silent for the bound.
  DefaultQueue (*defaultQueue)(std::chrono::milliseconds bound);
  // Sends the PDF as one job to the queue, each step given up when it makes no progress for the
  // bound.
  QueueDelivery (*sendPdfToQueue)(const std::string& queue, const std::string& title,
                                  std::string_view pdf, std::chrono::milliseconds bound);
};

inline constexpr const char* printingModuleFile = "mazelograf-printing.so";
// The module's one exported function, which gives its PrintingModule.
inline constexpr const char* printingModuleEntry = "mazelografPrintingModule";

struct PrintingModuleState {
  const PrintingModule* loaded = nullptr;  // stays once loaded; tests put a linked one here
};
extern PrintingModuleState printingModuleState;

// The module, loaded on the first call; nullptr when it cannot be loaded, with the reason, which
// names the module's file, in failure.
const PrintingModule* printingModule(std::string& failure);

}  // namespace platform
