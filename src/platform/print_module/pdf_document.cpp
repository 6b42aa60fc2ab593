/*
 * Draws a set of printouts into one cairo PDF while the jobs arrive. Starting a set checks the
 * font, then opens a canvas that writes into the caller's sink. Each added job draws its pages or
 * worksheet at once and leaves behind only the functions that draw its key, if keys are wanted.
 * Finishing sets the title, draws the kept keys and closes the canvas, in that order.
 */
#include "platform/print_module/pdf_document.h"

#include <algorithm>
#include <functional>

#include "platform/print_module/paper_size.h"
#include "platform/print_module/pdf_canvas.h"

namespace platform {

namespace {

constexpr std::size_t keysAPage = 4;
// 15 mm in points, at 72 points to the inch of 25.4 mm: about 42.5.
constexpr double keyMarginPoints = 15.0 * 72.0 / 25.4;
constexpr double keyGutterPoints = 18.0;

// Quarter `index` (0 to 3, by rows) of the page within its margins.
PageArea quarterOf(const PageCanvas& canvas, std::size_t index) {
  // On a page of 595 x 842 points a quarter is about 246 x 369.5. Index 3 is column 1, row 1, so
  // its corner lies at about (306.5, 430).
  const double width = (canvas.pageWidth() - 2 * keyMarginPoints - keyGutterPoints) / 2;
  const double height = (canvas.pageHeight() - 2 * keyMarginPoints - keyGutterPoints) / 2;
  const double column = static_cast<double>(index % 2);
  const double row = static_cast<double>(index / 2);
  return {keyMarginPoints + column * (width + keyGutterPoints),
          keyMarginPoints + row * (height + keyGutterPoints), width, height};
}

// What a printout's answer key needs at the end of the set, and no more: its pages are drawn. A
// single key goes on a page of its own; more, up to four a page, where every one can be drawn
// into an area.
struct KeyDrawing {
  // Called with no startPage before it, so it has to start its own page; inArea draws on a page
  // that drawKeys has started.
  std::function<void(PageCanvas&)> onItsPage;
  std::function<void(PageCanvas&, PageArea)> inArea;
};

// Copies the two functions out, since the job is only borrowed during add.
KeyDrawing keyOf(const PrintJob& job, PdfLayout layout) {
  if (layout == PdfLayout::worksheet) return {job.drawWorksheetKey, job.drawWorksheetKeyIn};
  return {job.drawKeyPage, job.drawKeyIn};
}

// One key without inArea puts all of them on pages of their own.
bool keysShareAPage(const std::vector<KeyDrawing>& keys) {
  return keys.size() > 1 &&
         std::all_of(keys.begin(), keys.end(), [](const KeyDrawing& key) { return !!key.inArea; });
}

void drawKeys(const std::vector<KeyDrawing>& keys, PageCanvas& canvas) {
  if (!keysShareAPage(keys)) {
    for (const KeyDrawing& key : keys) key.onItsPage(canvas);
    return;
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // With five keys a page starts at i = 0 and i = 4, and the fifth key takes the first quarter
    // of the second page.
    if (i % keysAPage == 0) canvas.startPage();
    keys[i].inArea(canvas, quarterOf(canvas, i % keysAPage));
  }
}

class PdfSetDocument final : public SetDocument {
 public:
  PdfSetDocument(PdfChoices choices, SetSink& sink, const PaperSize& paper)
      : choices_(choices), canvas_(paper.width, paper.height, sink) {}

  void add(const PrintJob& job) override {
    if (count_++ == 0) firstTitle_ = job.title;
    lastNumber_ = job.puzzleNumber;
    if (choices_.layout == PdfLayout::worksheet) {
      job.drawWorksheet(canvas_);
    } else {
      job.drawPages(canvas_);
    }
    if (choices_.withKey) keys_.push_back(keyOf(job, choices_.layout));
  }

  bool finish(std::string& failure) override {
    // A first title "Maze 12" and a last number 14 give "Maze 12 to 14"; a single job keeps its
    // own title.
    canvas_.setTitle(count_ == 1 ? firstTitle_
                                 : firstTitle_ + " to " + std::to_string(lastNumber_));
    drawKeys(keys_, canvas_);
    return canvas_.finish(failure);
  }

 private:
  PdfChoices choices_;
  PdfCanvas canvas_;
  std::vector<KeyDrawing> keys_;
  std::string firstTitle_;
  int lastNumber_ = 0;
  std::size_t count_ = 0;
};

}  // namespace

std::unique_ptr<SetDocument> startPdfSet(PdfChoices choices, SetSink& sink, std::string& failure) {
  if (!PdfCanvas::hasFont(failure)) return nullptr;
  return std::make_unique<PdfSetDocument>(choices, sink, systemPaperSize());
}

bool drawPdfSet(const std::vector<PrintJob>& jobs, PdfChoices choices, std::string& pdf,
                std::string& failure) {
  // Declared before the document, whose canvas keeps a reference to it, so that it is destroyed
  // after it.
  StringSink sink;
  const std::unique_ptr<SetDocument> document = startPdfSet(choices, sink, failure);
  if (!document) return false;
  for (const PrintJob& job : jobs) document->add(job);
  if (!document->finish(failure)) return false;
  // Reached only after finish succeeded, so a failure leaves the caller's string as it was.
  pdf = std::move(sink.bytes());
  return true;
}

}  // namespace platform
