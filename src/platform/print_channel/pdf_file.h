#pragma once
// Printouts as one PDF document on the system's paper size, in memory or as a file, made by the
// printing module (which is loaded for it when it is not yet).

#include <string>
#include <vector>

#include "platform/print_job/print_job.h"

namespace platform {

// What a PDF holds besides the printout: its answer key or not, and the layout of its pages.
struct PdfChoices {
  bool withKey = true;
  PdfLayout layout = PdfLayout::printout;
};

// The job's pages, and its answer key page when asked, drawn into a PDF; false with the reason
// when it cannot be made (or the module cannot be loaded).
bool makePdf(const PrintJob& job, PdfChoices choices, std::string& pdf, std::string& failure);

// The pages of every job in order, then their answer keys when asked: a single key on a page of
// its own, more up to four a page, two by two, where the jobs can share a page.
bool makeSetPdf(const std::vector<PrintJob>& jobs, PdfChoices choices, std::string& pdf,
                std::string& failure);

// The PDF replaces the file at path whole: a reader sees the old document or the new one.
bool writePdfFile(const std::string& path, const PrintJob& job, PdfChoices choices,
                  std::string& failure);

}  // namespace platform
