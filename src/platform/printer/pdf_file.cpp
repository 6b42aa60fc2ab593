/*
 * Draws one printout as a PDF in memory and only then replaces the file at the path, so a drawing
 * that fails leaves the file alone. Both steps report through the same failure text.
 */
#include "platform/printer/pdf_file.h"

#include "platform/files/atomic_file.h"
#include "platform/printer/paper_size.h"
#include "platform/printer/pdf_canvas.h"

namespace platform {

namespace {

// Conditions without a case of their own fall to the general input/output text, so there is always
// something to print.
const char* conditionText(IoCondition condition) {
  switch (condition) {
    case IoCondition::fileNotFound:
    case IoCondition::pathNotFound:
      return "No such file or directory";
    case IoCondition::accessDenied:
      return "Permission denied";
    case IoCondition::writeProtected:
      return "Read-only file system";
    case IoCondition::diskWriteError:
      return "No space left on device";
    case IoCondition::tooManyOpenFiles:
      return "Too many open files";
    default:
      return "Input/output error";
  }
}

}  // namespace

bool makePdf(const PrintJob& job, bool withKey, std::string& pdf, std::string& failure) {
  const PaperSize paper = systemPaperSize();
  PdfCanvas canvas(paper.width, paper.height, job.title);
  job.drawPages(canvas);
  if (withKey) job.drawKeyPage(canvas);
  return canvas.finish(pdf, failure);
}

bool writePdfFile(const std::string& path, const PrintJob& job, bool withKey,
                  std::string& failure) {
  std::string pdf;
  if (!makePdf(job, withKey, pdf, failure)) return false;
  const IoCondition condition = replaceFile(path, pdf);
  if (condition == IoCondition::none) return true;
  // For example "Cannot write out.pdf: Permission denied"; when makePdf fails, its own reason
  // stands instead.
  failure = "Cannot write " + path + ": " + conditionText(condition);
  return false;
}

}  // namespace platform
