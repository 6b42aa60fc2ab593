#pragma once
// Printouts drawn as one PDF document with cairo, on the system's paper size.

#include <memory>
#include <string>
#include <vector>

#include "platform/print_channel/pdf_file.h"
#include "platform/print_job/print_job.h"
#include "platform/print_job/set_document.h"

namespace platform {

// The set's PDF drawn into the sink as its printouts come: each job's pages (or worksheet) at
// once, their answer keys when asked at the end, as drawPdfSet lays them out; nullptr with the
// reason when the font is missing.
std::unique_ptr<SetDocument> startPdfSet(PdfChoices choices, SetSink& sink, std::string& failure);

// The pages of every job in order, then their answer keys when asked: a single key on a page of
// its own, more up to four a page, two by two, where the jobs can share a page. False with the
// reason when the PDF cannot be made.
bool drawPdfSet(const std::vector<PrintJob>& jobs, PdfChoices choices, std::string& pdf,
                std::string& failure);

}  // namespace platform
