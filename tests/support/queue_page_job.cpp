/*
 * Builds a print job with fixed contents; its two drawing callbacks capture nothing, so they stay
 * usable after the function has returned.
 */
#include "support/queue_page_job.h"

platform::PrintJob queuePageJob() {
  platform::PrintJob job;
  job.puzzleNumber = 4;
  job.title = "MAZELOGRAF nr 4";
  job.text = "the text printout\r\n\x0C\r\n";
  job.drawPages = [](platform::PageCanvas& canvas) {
    canvas.startPage();
    canvas.drawText({72, 72}, 12, "Following words are hidden", 0);
  };
  job.drawKeyPage = [](platform::PageCanvas& canvas) {
    canvas.startPage();
    canvas.drawText({72, 72}, 12, "MAZELOGRAF nr 4: answer key", 0);
  };
  return job;
}
