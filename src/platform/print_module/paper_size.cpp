#include "platform/print_module/paper_size.h"

#include <paper.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace platform {

namespace {

// The size of the paper libpaper names as the system's choice; none for a name it does not know.
std::optional<PaperSize> chosenPaper() {
  char* chosen = systempapername();
  const struct paper* info = chosen ? paperinfo(chosen) : nullptr;
  std::free(chosen);
  if (!info) return std::nullopt;
  return PaperSize{paperpswidth(info), paperpsheight(info)};
}

// Libpaper hands back whatever PAPERSIZE holds, known or not: without it, the system's file
// (/etc/papersize, or the one PAPERCONF names) and then the library's default are asked.
std::optional<PaperSize> systemChoiceWithoutPapersize() {
  const char* set = std::getenv("PAPERSIZE");
  const std::optional<std::string> papersize = set ? std::optional<std::string>(set) : std::nullopt;
  ::unsetenv("PAPERSIZE");
  std::optional<PaperSize> size = chosenPaper();
  if (papersize) ::setenv("PAPERSIZE", papersize->c_str(), 1);
  return size;
}

}  // namespace

PaperSize systemPaperSize() {
  paperinit();
  std::optional<PaperSize> size = chosenPaper();
  if (!size) size = systemChoiceWithoutPapersize();
  if (!size) {
    const struct paper* fallback = paperinfo(defaultpapername());
    if (fallback) size = PaperSize{paperpswidth(fallback), paperpsheight(fallback)};
  }
  paperdone();
  return size.value_or(PaperSize{595.0, 842.0});
}

}  // namespace platform
