#include "platform/print_module/pdf_document.h"

#include <algorithm>

#include "platform/print_module/paper_size.h"
#include "platform/print_module/pdf_canvas.h"

namespace platform {

namespace {

constexpr std::size_t keysAPage = 4;
constexpr double keyMarginPoints = 15.0 * 72.0 / 25.4;
constexpr double keyGutterPoints = 18.0;

std::string setTitle(const std::vector<PrintJob>& jobs) {
  if (jobs.size() == 1) return jobs.front().title;
  return jobs.front().title + " to " + std::to_string(jobs.back().puzzleNumber);
}

// Quarter `index` (0 to 3, by rows) of the page within its margins.
PageArea quarterOf(const PageCanvas& canvas, std::size_t index) {
  const double width = (canvas.pageWidth() - 2 * keyMarginPoints - keyGutterPoints) / 2;
  const double height = (canvas.pageHeight() - 2 * keyMarginPoints - keyGutterPoints) / 2;
  const double column = static_cast<double>(index % 2);
  const double row = static_cast<double>(index / 2);
  return {keyMarginPoints + column * (width + keyGutterPoints),
          keyMarginPoints + row * (height + keyGutterPoints), width, height};
}

bool keysShareAPage(const std::vector<PrintJob>& jobs) {
  return jobs.size() > 1 &&
         std::all_of(jobs.begin(), jobs.end(), [](const PrintJob& job) { return !!job.drawKeyIn; });
}

void drawKeys(const std::vector<PrintJob>& jobs, PageCanvas& canvas) {
  if (!keysShareAPage(jobs)) {
    for (const PrintJob& job : jobs) job.drawKeyPage(canvas);
    return;
  }
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (i % keysAPage == 0) canvas.startPage();
    jobs[i].drawKeyIn(canvas, quarterOf(canvas, i % keysAPage));
  }
}

void drawWorksheets(const std::vector<PrintJob>& jobs, bool withKey, PageCanvas& canvas) {
  for (const PrintJob& job : jobs) job.drawWorksheet(canvas);
  if (!withKey) return;
  for (const PrintJob& job : jobs) job.drawWorksheetKey(canvas);
}

}  // namespace

bool drawPdfSet(const std::vector<PrintJob>& jobs, PdfChoices choices, std::string& pdf,
                std::string& failure) {
  const PaperSize paper = systemPaperSize();
  PdfCanvas canvas(paper.width, paper.height, setTitle(jobs));
  if (!canvas.hasFont(failure)) return false;
  if (choices.layout == PdfLayout::worksheet) {
    drawWorksheets(jobs, choices.withKey, canvas);
  } else {
    for (const PrintJob& job : jobs) job.drawPages(canvas);
    if (choices.withKey) drawKeys(jobs, canvas);
  }
  return canvas.finish(pdf, failure);
}

}  // namespace platform
