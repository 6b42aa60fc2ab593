// The test programs link the printer's real side themselves; the printer channel takes it as the
// loaded printing module, so that PDFs and print queues work without the module's file.

#include "platform/print_channel/printing_module.h"
#include "platform/print_module/module_entry.h"

namespace {

const bool linked = [] {
  platform::printingModuleState.loaded = &platform::linkedPrintingModule();
  return true;
}();

}  // namespace
