/*
 * Offers the drawing and queue functions as one static table, given alike to the program that
 * loads the module and to code that links it.
 */
#include "platform/printing/module_entry.h"

#include "platform/printing/cups_queue.h"
#include "platform/printing/pdf_document.h"

namespace platform {

const PrintingModule& linkedPrintingModule() {
  static const PrintingModule offered{drawPdfSet, defaultQueue, sendPdfToQueue};
  return offered;
}

}  // namespace platform

extern "C" const platform::PrintingModule* mazelografPrintingModule() {
  return &platform::linkedPrintingModule();
}
