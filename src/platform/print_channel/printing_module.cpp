/*
 * Loads the printing library with dlopen at first need and keeps the function table it hands out.
 * Later calls to printingModule return the table held in printingModuleState without touching the
 * file system.
 */
#include "platform/print_channel/printing_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/files/program_files.h"

namespace platform {

PrintingModuleState printingModuleState;

namespace {

namespace fs = std::filesystem;

// Where the module may be: beside the program in a build, then the library directory of the
// prefix it was installed to.
std::vector<fs::path> placesOfTheModule() {
  return placesOfProgramFile(printingModuleFile, MAZELOGRAF_MODULE_DIR_FROM_BINARY);
}

using Entry = const PrintingModule* (*)();

const PrintingModule* loadFrom(const fs::path& file, std::string& failure) {
  // RTLD_NOW resolves the functions at once, so an unresolved one gives a reason here instead of
  // ending the program in the middle of a printout.
  void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    failure = "The printing module " + file.string() + " cannot be loaded: " + ::dlerror();
    return nullptr;
  }
  const auto entry = reinterpret_cast<Entry>(::dlsym(handle, printingModuleEntry));
  if (!entry) {
    failure = "The printing module " + file.string() + " is not one: " + ::dlerror();
    ::dlclose(handle);
    return nullptr;
  }
  return entry();
}

}  // namespace

const PrintingModule* printingModule(std::string& failure) {
  if (printingModuleState.loaded) return printingModuleState.loaded;
  const std::vector<fs::path> places = placesOfTheModule();
  for (const fs::path& place : places) {
    std::error_code error;
    if (!fs::exists(place, error)) continue;
    // The first file that exists decides: if it fails to load, later places are not tried. The
    // state then stays null, so the next call tries again.
    printingModuleState.loaded = loadFrom(place, failure);
    return printingModuleState.loaded;
  }
  failure = "The printing module " + std::string(printingModuleFile) +
            " is missing: it is neither at " + places.front().string() + " nor at " +
            places.back().string();
  return nullptr;
}

}  // namespace platform
