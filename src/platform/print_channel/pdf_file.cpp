/*
 * Passes requests for a PDF on to the printing module: one job counts as a set of one, and a
 * module that cannot be loaded ends the call with the reason.
 */
#include "platform/print_channel/pdf_file.h"

#include "platform/print_channel/printing_module.h"
#include "platform/print_channel/printout_file.h"

namespace platform {

bool makeSetPdf(const std::vector<PrintJob>& jobs, PdfChoices choices, std::string& pdf,
                std::string& failure) {
  const PrintingModule* module = printingModule(failure);
  return module && module->makeSetPdf(jobs, choices, pdf, failure);
}

bool makePdf(const PrintJob& job, PdfChoices choices, std::string& pdf, std::string& failure) {
  return makeSetPdf({job}, choices, pdf, failure);
}

bool writePdfFile(const std::string& path, const PrintJob& job, PdfChoices choices,
                  std::string& failure) {
  std::string pdf;
  // Nothing at the path is touched until the whole PDF was made.
  return makePdf(job, choices, pdf, failure) && replacePrintoutFile(path, pdf, failure);
}

}  // namespace platform
