/*
 * Gathers the current page values; their order must follow PageSettings' fields.
 */
#include "print/page_settings.h"

#include "storage/storage_state.h"

PageSettings currentPageSettings() {
  return {settings.paperWidth, settings.paperLength, settings.formFeedCode, settings.framePieces,
          storageState.effectiveMaxWordLength};
}
