#pragma once
// What the printing module offers, for the program that loads it and for the tests that link it.

#include "platform/print_channel/printing_module.h"

namespace platform {

const PrintingModule& linkedPrintingModule();

}  // namespace platform

// The module's entry, found by its name (printingModuleEntry) once the module is loaded.
extern "C" const platform::PrintingModule* mazelografPrintingModule();
