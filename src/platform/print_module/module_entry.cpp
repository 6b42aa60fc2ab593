/*
 * Offers the PDF and queue functions as one table, shared by both entries.
 */
#include "platform/print_module/module_entry.h"

#include "platform/print_module/cups_queue.h"
#include "platform/print_module/pdf_document.h"

namespace platform {

const PrintingModule& linkedPrintingModule() {
  // Filled by position, so the order must match PrintingModule.
  static const PrintingModule offered{drawPdfSet, startPdfSet, defaultQueue, sendPdfToQueue};
  return offered;
}

}  // namespace platform

// C linkage keeps the name unmangled for lookup.
extern "C" const platform::PrintingModule* mazelografPrintingModule() {
  return &platform::linkedPrintingModule();
}
