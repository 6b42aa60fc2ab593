#include "platform/files/data_files.h"

namespace platform {
namespace {

HostFiles hostFiles;
DataFiles* installed = &hostFiles;

}  // namespace

void installFiles(DataFiles& files) { installed = &files; }

void installHostFiles() { installed = &hostFiles; }

DataFiles& installedFiles() { return *installed; }

}  // namespace platform
