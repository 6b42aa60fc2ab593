#include "platform/printer/paper_size.h"

#include <paper.h>

#include <cstdlib>

namespace platform {

// A name that libpaper does not know counts as no choice at all.
PaperSize systemPaperSize() {
  paperinit();
  char* chosen = systempapername();
  const struct paper* info = chosen ? paperinfo(chosen) : nullptr;
  if (!info) info = paperinfo(defaultpapername());
  const PaperSize size =
      info ? PaperSize{paperpswidth(info), paperpsheight(info)} : PaperSize{595.0, 842.0};
  std::free(chosen);
  paperdone();
  return size;
}

}  // namespace platform
