#pragma once
// Where printouts go. The real side, the printer channel named by the environment, is in
// platform/print_channel/; it loads the printing module of platform/print_module/, the one part
// of the platform that links the PDF and print-job libraries.

#include <string>

#include "platform/print_job/print_job.h"

namespace platform {

class Printer {
 public:
  virtual ~Printer() = default;
  // Makes the destination this run's before a puzzle number is taken for it, where a destination
  // belongs to one run at a time (a file that holds the run's printouts); false with the reason
  // when another run holds it.
  virtual bool claim(std::string&) { return true; }
  // Delivers one printout; on failure returns false and says why in failure.
  virtual bool print(const PrintJob& job, std::string& failure) = 0;
  // Where the last printout delivered went, in words for the user: a file's absolute path,
  // "queue NAME" or "command CMD"; empty where the printer cannot say.
  virtual std::string lastDestination() const { return {}; }
  // What the user should know of the last printout delivered beyond where it went, such as
  // "queue NAME is paused"; empty when nothing.
  virtual std::string lastNote() const { return {}; }
  // Where the destination gathers a run's printouts into one file or one print job, keeps the
  // printout to go out with the next delivery and says so; elsewhere keeps nothing, and the
  // caller prints it.
  virtual bool hold(const PrintJob&) { return false; }
  // Delivers the printouts held; true when none are. On failure they are dropped.
  virtual bool deliverHeld(std::string&) { return true; }
};

// The printer in use: the printer channel, or a test's fake.
void installPrinter(Printer& printer);
Printer& installedPrinter();

}  // namespace platform
